/*
 * Drives the codex list and the window of a single codex entry. The list is rebuilt from the model
 * at opening and on each change signal. The entry window is filled once from the TujianData in its
 * parameters, which entry_ keeps for the later handlers. A claim goes out as a request from
 * onLingqu, and the reward window waits for the reply in onOptMessage.
 */
#include "view/tujian/MDI_Tujian.h"

#include <vector>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "models/CardCountModel.h"
#include "models/RewardsPackData.h"
#include "models/TujianData.h"
#include "models/TujianModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "util/ResourceConst.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/JiangliMc.h"
#include "view/tujian/TujianItems.h"
#include "view/tujian/TujianWindow.h"
#include "xmldata/tables/CardTables.h"

namespace view {

void MDI_Tujian::declareInjections(lightmvc::InjectDecl<MDI_Tujian>& d) {
    d.field("tujianWindow", &MDI_Tujian::tujianWindow)
        .field("tujianModel", &MDI_Tujian::tujianModel)
        .field("cardCountModel", &MDI_Tujian::cardCountModel);
}

void MDI_Tujian::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!tujianWindow || !tujianModel) return;
    // The list needs its cell class before refresh hands it rows.
    tujianWindow->_scroll->initItemClass(Item_TujianWindow::cellClass());
    addSignalListener(tujianModel->tujianArrayChange_SN, &MDI_Tujian::refresh);
    // The card counts are optional: without that model the list still follows the claims.
    if (cardCountModel) addSignalListener(cardCountModel->voArrayChange_SN, &MDI_Tujian::refresh);
    // The signals report later changes, so the first fill has to be made by hand.
    refresh();
}

void MDI_Tujian::refresh() {
    if (!tujianWindow || !tujianModel) return;
    // Each change hands over a complete new row list instead of patching single rows, so no record
    // of the earlier rows is needed.
    std::vector<std::any> rows;
    for (const auto& entry : tujianModel->tujianDataArray()) rows.emplace_back(entry);
    tujianWindow->_scroll->setData(rows);
}

void MDI_TujianXiangqing::declareInjections(lightmvc::InjectDecl<MDI_TujianXiangqing>& d) {
    d.field("tujianXiangxingWindow", &MDI_TujianXiangqing::tujianXiangxingWindow);
}

// Money and cash rows carry an amount and no id; card, mount and skill rows carry an id and 0 as
// the amount; an item needs both above 0. With reward_money 500, item id 12 with number 0 and card
// id 7, the result is {R_money, 0, 500} and {R_card, 7, 0}.
models::RewardRows MDI_TujianXiangqing::rewardsOf(const xmldata::Node_tujian& row) {
    models::RewardRows out;
    if (row.reward_money > 0) out.push_back({util::ResourceConst::R_money, 0, row.reward_money});
    if (row.reward_cash > 0) out.push_back({util::ResourceConst::R_cash, 0, row.reward_cash});
    if (row.reward_item_ids > 0 && row.reward_item_nums > 0)
        out.push_back({util::ResourceConst::R_item, row.reward_item_ids, row.reward_item_nums});
    if (row.reward_card_ids > 0) out.push_back({util::ResourceConst::R_card, row.reward_card_ids, 0});
    if (row.reward_pet_ids > 0) out.push_back({util::ResourceConst::R_pet, row.reward_pet_ids, 0});
    if (row.reward_skill_ids > 0) out.push_back({util::ResourceConst::R_skill, row.reward_skill_ids, 0});
    return out;
}

void MDI_TujianXiangqing::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = tujianXiangxingWindow;
    if (!window) return;
    // entry_ shares the entry with the parameters, so the click and reply handlers need not read
    // them again.
    if (const auto* held = window->_params.as<std::shared_ptr<models::TujianData>>()) entry_ = *held;
    // Without an entry or its row the window stays unfilled and no listener is added.
    if (!entry_ || !entry_->tujianXml) return;
    const auto& row = *entry_->tujianXml;
    window->_fnt_name->setText(row.name);
    // With 3 of 5 needed kinds owned this reads "3/5".
    window->_fnt_num->setText(std::to_string(entry_->areadyHadKinds()) + "/" +
                              std::to_string(entry_->needCardTotalKinds));

    // One page per needed kind, and its marks.
    auto pages = std::make_shared<ui::ScrollController::ItemQueue>();
    for (const auto kind : entry_->needCardIdArray) {
        auto cell = ui::newView<Item_TujianXiangqing>();
        cell->setData(kind);
        pages->push(cell);
    }
    // The marks are counted by needCardTotalKinds, the pages come from needCardIdArray. onPage
    // uses a page's index as the mark's index, so the two have to agree.
    window->_marks->setBaseData(ui::Mark_PageScroll::kMarkClass, entry_->needCardTotalKinds);
    // Added before the pages go in, so a selection reported while they are filled would already be
    // heard.
    addViewListener(*window->_pages, core::QorEvent::TAB_SELECT, &MDI_TujianXiangqing::onPage);
    window->_pages->initItems(pages);
    // The first mark is set directly, so it does not depend on an event from the filling.
    window->_marks->changeToMark(0);

    // Up to three reward cells, then the box and the claim button.
    const models::RewardRows rewards = rewardsOf(row);
    for (std::size_t i = 0; i < TujianXiangxingWindow::RewardCells; ++i) {
        // Two rewards fill cells 0 and 1, and the remaining cell is emptied. Rewards beyond the
        // last cell get no icon here, though the pack in onOptMessage still carries them.
        if (i >= rewards.size()) {
            window->_pos_jiangli[i]->fillWithObject(nullptr);
            continue;
        }
        auto icon = std::make_shared<JiangliMc>();
        icon->load(rewards[i]);
        window->_pos_jiangli[i]->fillWithObject(icon, false);
    }
    window->_mc_jiangli->setVisible(!entry_->isAreadyLingqu());
    // The look is set once, at opening; onLingqu therefore counts again at the tap.
    window->_btn_lingqujiangli->setIsEnabled(entry_->couldLingqu());
    // Every tap is heard, whatever the button's look.
    auto& claim = *window->_btn_lingqujiangli->container();
    addViewListener(claim, core::QorEvent::BUTTON_CLICK, &MDI_TujianXiangqing::onLingqu);
    addViewListener(claim, core::QorEvent::BUTTON_CLICK_DISABLE, &MDI_TujianXiangqing::onLingquDisabled);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_TujianXiangqing::onOptMessage);
}

void MDI_TujianXiangqing::destroy() {
    // The handlers test entry_ for null, so clearing it first turns a late event into no action.
    entry_.reset();
    Mediator::destroy();
}

void MDI_TujianXiangqing::onPage(rt::Event& event) {
    // The pointer form of any_cast gives null for data of another type instead of throwing.
    const auto* data = std::any_cast<ui::TabSelectData>(&event.data);
    if (data && tujianXiangxingWindow) tujianXiangxingWindow->_marks->changeToMark(data->index);
}

void MDI_TujianXiangqing::onLingquDisabled(rt::Event& event) {
    // Takes the same path as an enabled click, so a tap on the greyed button gets the tip when
    // kinds are missing.
    onLingqu(event);
}

void MDI_TujianXiangqing::onLingqu(rt::Event&) {
    if (!entry_ || !entry_->tujianXml) return;
    // With 4 of 5 kinds the tip appears and nothing is sent; with 5 of 5 the request goes out. The
    // window stays open until the reply.
    if (entry_->areadyHadKinds() < entry_->needCardTotalKinds) {
        global::Util::flow(NotReadyTip);
        return;
    }
    net::C2SEmitter::getTujianReward(entry_->tujianXml->id);
}

void MDI_TujianXiangqing::onOptMessage(const std::string& handler, std::int32_t code) {
    // The signal also carries other requests' replies, so the handler name is tested along with
    // the code. Any code but 1 leaves the window as it is.
    if (handler != net::C2SEmitter::REQ_LingquTujianHandler || code != 1 || !entry_ || !entry_->tujianXml)
        return;
    const auto& row = *entry_->tujianXml;
    // The pack is filled from the entry's row, not from the reply. Unlike rewardsOf it takes over
    // each field, zeros included.
    auto pack = std::make_shared<models::RewardsPackData>();
    pack->bonus_money = row.reward_money;
    pack->bouns_cash = row.reward_cash;
    pack->bouns_item_id = row.reward_item_ids;
    pack->bouns_item_num = row.reward_item_nums;
    pack->bouns_kapai_id = row.reward_card_ids;
    pack->bouns_pet_id = row.reward_pet_ids;
    pack->bouns_skill_id = row.reward_skill_ids;
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams({{ui::WindowParams::DATA, pack}}))
        ->open();
    // Closing comes last: row is reached through entry_, which destroy lets go.
    if (tujianXiangxingWindow) tujianXiangxingWindow->close();
}

}  // namespace view
