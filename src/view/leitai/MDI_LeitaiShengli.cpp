/*
 * Turns the result of a won battle into the numbers and reward cells of the victory screen, then
 * handles the click that leaves it. initialize reads the window's parameters through
 * LeitaiResultKind, picks one of four reward sources and writes to the view once at the end. Only
 * the type is kept for later, because onTap needs it to decide on the adventure prompts. Sharing
 * and those prompts go through LeitaiResultLinks, whose callbacks may be unset.
 */
#include "view/leitai/MDI_LeitaiShengli.h"

#include <vector>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MaoxianVO.h"
#include "lightmvc/Context.h"
#include "models/LueduoModel.h"
#include "models/RewardRow.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ScrollControllerMax.h"
#include "util/ResourceConst.h"
#include "view/common/JiangliMc.h"
#include "view/common/Util.h"
#include "view/leitai/LeitaiResultKind.h"
#include "view/leitai/LeitaiResultLinks.h"
#include "view/leitai/LeitaiShengliWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using util::ResourceConst;

// The reward of an adventure victory by the record's box type; another type
// gives a row without a key, an empty cell.
models::RewardRow maoxianVictoryRow(const xmldata::Node_copy_maoxian& row, int boxType, int itemXid) {
    // Cash carries its amount in the third field with id 0, a card carries its id with amount 0,
    // and an item has both. For box type 3 the record's item wins over the table's: itemXid 501
    // gives item 501, itemXid 0 falls back to drop_item.
    switch (boxType) {
        case 1:
            return {ResourceConst::R_cash, 0, row.drop_cash};
        case 2:
            return {ResourceConst::R_card, row.drop_card, 0};
        case 3:
            return {ResourceConst::R_item, itemXid > 0 ? itemXid : row.drop_item, 1};
        default:
            return {};
    }
}

}  // namespace

void MDI_LeitaiShengli::declareInjections(lightmvc::InjectDecl<MDI_LeitaiShengli>& d) {
    d.field("view", &MDI_LeitaiShengli::view);
}

void MDI_LeitaiShengli::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    // The cell class is registered before setData further down hands over the rows.
    view->scroller()->initClass(ui::GridItemMaxClass::of<JiangliMc>());
    addViewListener(*view->art(), rt::MouseEvent::CLICK, &MDI_LeitaiShengli::onTap);
    addViewListener(*view->shareButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_LeitaiShengli::onShare);

    const LeitaiResultKind kind(view->_params);
    // kind is local to this call, so the type is copied for onTap.
    type = kind.type;
    int exp = 0;
    int money = 0;
    std::vector<models::RewardRow> rows;
    bool showStrip = true;
    // The kinds are tested in order and the last branch takes whatever is left, which is read as a
    // plunder. That branch sets no experience or money, so both show 0.
    if (kind.rank) {
        exp = kind.rank->reward_exp;
        money = kind.rank->reward_money;
        rows.push_back({ResourceConst::R_item, kind.rank->reward_item, kind.rank->reward_item_num});
    } else if (kind.maoxian) {
        const auto& row = *kind.maoxian;
        // A middle stage without a progress record reads as all types 0.
        const auto record = gamevo::GameVOManager::getInstance().getMaoxianVOBytag(row.tag);
        const int jiangliType = record ? static_cast<int>(record->jiangliType()) : 0;
        const int boxType = record ? static_cast<int>(record->boxType()) : 0;
        const int itemXid = record ? static_cast<int>(record->itemXid()) : 0;
        const xmldata::MaoxianReward reward = xmldata::maoxianReward(row, jiangliType, boxType);
        exp = reward.exp;
        money = reward.money;
        rows.push_back(maoxianVictoryRow(row, boxType, itemXid));
    } else if (kind.monv) {
        const auto& row = *kind.monv;
        money = row.reward_money;
        // An id of 0 means no drop. With drop_item1 = 0 and drop_item2 = 40 the strip shows a
        // single cell; with both 0 it is hidden.
        if (row.drop_item1 > 0) rows.push_back({ResourceConst::R_item, row.drop_item1, row.drop_item1_num});
        if (row.drop_item2 > 0) rows.push_back({ResourceConst::R_item, row.drop_item2, row.drop_item2_num});
        showStrip = row.drop_item1 != 0 || row.drop_item2 != 0;
    } else {
        const auto* plunder = lightmvc::Context::getInjectInstance<models::LueduoModel>();
        // The id 0 used when there is no model is not displayed, since showStrip is then false and
        // setData is skipped.
        rows.push_back({ResourceConst::R_item, plunder ? plunder->cacheLueduoItemId : 0, 1});
        showStrip = plunder && plunder->hasLuoduoSuccess;
    }
    view->expText()->setText(std::to_string(exp));
    view->moneyText()->setText(std::to_string(money));
    view->rewardStrip()->setVisible(showStrip);
    if (showStrip) view->scroller()->setData(std::vector<std::any>(rows.begin(), rows.end()));
    view->victoryClip()->gotoAndPlay(1);
    // An unset callback counts as sharing not allowed, so the button is hidden.
    const auto& couldShare = LeitaiResultLinks::instance().couldShare;
    view->shareButton()->setVisible(couldShare && couldShare());
}

void MDI_LeitaiShengli::onTap(rt::MouseEvent& event) {
    if (!view) return;
    // The listener sits on the whole art, so a click on the share button can arrive here as well;
    // it must not close the window.
    if (view->shareButton()->holdsTarget(event)) return;
    // Closing unbinds and destroys this mediator: nothing of it is read after.
    const bool adventure = type == LeitaiResultKind::Maoxian;
    view->close();
    if (adventure) {
        const LeitaiResultLinks& links = LeitaiResultLinks::instance();
        if (links.maoxianDaguanPrompt) links.maoxianDaguanPrompt();
        if (links.maoxianExitPrompt) links.maoxianExitPrompt();
    }
    Util::showLevelUpWindow();
}

void MDI_LeitaiShengli::onShare(rt::Event&) {
    if (const auto& share = LeitaiResultLinks::instance().shareVictory) share();
}

}  // namespace view
