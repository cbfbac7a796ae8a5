/*
 * Draws a level header, today's reward cells and the list of VIP levels, and runs the reward
 * claim. The player record is looked up afresh for each drawing and is not listened to: the header
 * is drawn once on opening, the rewards again when the claim's reply arrives. A claim goes from
 * onLingqu, which checks and sends, to onMessage, which redraws the cells and opens the window
 * naming the rewards. The bar's tween works through this object, so destroy has to stop it first.
 */
#include "view/jishi/MDI_Vip.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "models/RewardRow.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/Tween.h"
#include "runtime/TweenProperty.h"
#include "runtime/TweenTarget.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "util/ResourceConst.h"
#include "util/SwitchManager.h"
#include "view/common/JiangliMc.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/jishi/ChongzhiJiangliWindow.h"
#include "view/jishi/VipWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

namespace {

using util::ResourceConst;
using xmldata::XMLDataManager;

// A difference of wire values held to the 32-bit range.
int held(std::int64_t value) {
    // Clamping keeps the sign and order of large values: 3000000000 becomes 2147483647, where a
    // bare cast would typically give -1294967296.
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

// May be null; the callers then go on with level 0.
std::shared_ptr<gamevo::UserVO> player() {
    return gamevo::GameVOManager::getInstance().user();
}

}  // namespace

void MDI_Vip::declareInjections(lightmvc::InjectDecl<MDI_Vip>& d) {
    d.field("view", &MDI_Vip::view).field("userModel", &MDI_Vip::userModel);
}

void MDI_Vip::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view->_btn_close->container(), core::QorEvent::BUTTON_CLICK, &MDI_Vip::onClose);
    addViewListener(*view->_btn_jihua->container(), core::QorEvent::BUTTON_CLICK, &MDI_Vip::onJihua);
    // The same handler takes the click on the enabled and on the disabled button, so a player who
    // can't claim yet is still told why.
    addViewListener(*view->_btn_lingqu->container(), core::QorEvent::BUTTON_CLICK, &MDI_Vip::onLingqu);
    addViewListener(*view->_btn_lingqu->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                    &MDI_Vip::onLingqu);
    addViewListener(*view->_btn_licai->container(), core::QorEvent::BUTTON_CLICK, &MDI_Vip::onLicai);
    addSignalListener(net::S2CHanlder::instance().message_SN, &MDI_Vip::onMessage);
    drawHeader();
    drawRewards();
    view->_scroll->initClass(ui::GridItemMaxClass::of<VipItem>());
    std::vector<std::any> rows;
    // std::any gives a value back only as the exact type put in, so the rows are stored as
    // shared_ptr<const Node_vip>, and the reader has to cast to that same type.
    for (const auto& row : *XMLDataManager::Node_vipArray)
        rows.emplace_back(std::shared_ptr<const xmldata::Node_vip>(row));
    view->_scroll->setData(rows);
    view->_btn_licai->setVisible(util::SwitchManager::getInstance().Switch_LicaiJihua);
}

// The tween holds a bare this and would go on calling setBarProgress, so it is killed before
// anything else goes. The list follows, while view is still tested and used, and the base teardown
// comes last.
void MDI_Vip::destroy() {
    if (barTween_) barTween_->kill();
    barTween_.reset();
    if (view && view->_scroll) view->_scroll->destory();
    Mediator::destroy();
}

// Getter of the tweened "progress" property, paired with setBarProgress. Both put up with a
// missing view or bar, because the tween calls them over time.
int MDI_Vip::barProgress() const {
    return view && view->_prg_vip_lv ? view->_prg_vip_lv->progress() : 0;
}

void MDI_Vip::setBarProgress(int value) {
    if (view && view->_prg_vip_lv) view->_prg_vip_lv->setProgress(value);
}

void MDI_Vip::drawHeader() {
    const auto user = player();
    const std::int32_t level = user ? user->vipLevel() : 0;
    const std::int64_t exp = user ? user->vipExp() : 0;
    view->_pos_vip_lv->fillWithBitmapByClassName("vip" + std::to_string(level));
    // The bar measures the way to the next level, so the row of level + 1 is needed. The highest
    // level has none and gets an empty bar with no text and no tween.
    const auto next = XMLDataManager::getVipById(level + 1);
    // Cleared first, as both the early return and a missing amount of 0 or less leave the text
    // unset.
    view->_fnt_desc->setText("");
    if (!next) {
        view->_prg_vip_lv->setDevider(0);
        view->_prg_vip_lv->setProgress(0);
        return;
    }
    // With a cash_limit of 1000 and 300 points, the bar is scaled to 1000, set to 0 and tweened to
    // 300, and the text names the missing 700. The reset comes before the tween, which starts from
    // the current progress.
    view->_prg_vip_lv->setDevider(next->cash_limit);
    view->_prg_vip_lv->setProgress(0);
    rt::TweenVars vars;
    // The setter takes an int, so steps between are cut to whole numbers: 299.7 shows as 299.
    vars.rounding = rt::TweenRounding::truncate;
    barTween_ =
        rt::Tween::to(rt::TweenTarget(this, {{"progress", rt::TweenProperty::of(this, &MDI_Vip::barProgress,
                                                                                &MDI_Vip::setBarProgress)}}),
                      BarSeconds, {{"progress", static_cast<double>(held(exp))}}, vars);
    // Worked out in 64 bits and narrowed by held only for the text, so a large vipExp can't
    // overflow the subtraction.
    const std::int64_t missing = static_cast<std::int64_t>(next->cash_limit) - exp;
    if (missing > 0) view->_fnt_desc->setText(global::Util::getLanguage(MoreText, held(missing), next->id));
}

void MDI_Vip::drawRewards() {
    const auto user = player();
    const std::int32_t level = user ? user->vipLevel() : 0;
    const auto row = XMLDataManager::getVipById(xmldata::vipRewardLevel(level));
    // Without a reward row the cells all show the level's own badge instead of rewards.
    if (!row) {
        for (auto& cell : view->_pos_jiangli) cell->fillWithBitmapByClassName("vip" + std::to_string(level));
    } else {
        const auto fill = [this](int cell, const models::RewardRow& reward) {
            auto icon = std::make_shared<JiangliMc>();
            icon->load(reward);
            view->_pos_jiangli[cell]->fillWithObject(icon, false);
        };
        // Each reward has a fixed cell: money 0, first item 1, second item 2. One that is 0 or
        // less leaves its cell untouched, and the others don't shift.
        if (row->reward_money > 0) fill(0, {ResourceConst::R_money, 0, row->reward_money});
        if (row->reward_item1 > 0) fill(1, {ResourceConst::R_item, row->reward_item1, row->reward_item_num1});
        if (row->reward_item2 > 0) fill(2, {ResourceConst::R_item, row->reward_item2, row->reward_item_num2});
    }
    // Asked again on each drawing, so the button follows the model after a claim. Without a model
    // it stays disabled.
    const bool could = userModel ? userModel->couldGetVipReward().success : false;
    view->_btn_lingqu->setIsEnabled(could);
}

void MDI_Vip::openRecharge() {
    Util::openChongzhiWinodow();
    if (view) view->close();
}

void MDI_Vip::onClose(rt::Event&) {
    if (view) view->close();
}

void MDI_Vip::onJihua(rt::Event&) {
    WindowLinks::open("GrowthPlanWindow");
    if (view) view->close();
}

void MDI_Vip::onLingqu(rt::Event&) {
    if (!userModel) return;
    // Checked again here because this also runs for the disabled button. A failed check sends
    // nothing and shows its reason if it has one.
    const models::JudgeResult check = userModel->couldGetVipReward();
    if (!check.success) {
        if (check.desc) global::Util::flow(*check.desc);
        return;
    }
    net::C2SEmitter::getVipDalyReward();
}

void MDI_Vip::onLicai(rt::Event&) {
    global::Util::flow(LicaiText);
}

void MDI_Vip::onMessage(const std::string& handler) {
    // Replies to other requests arrive on the same signal and are dropped here.
    if (handler != net::C2SEmitter::REQ_GetVipRewardHandler || !view) return;
    drawRewards();
    const auto user = player();
    const std::int32_t level = user ? user->vipLevel() : 0;
    const auto row = XMLDataManager::getVipById(xmldata::vipRewardLevel(level));
    ui::WindowParams::Object payload{{"desc", global::Util::getLanguage(RewardText, level)}};
    // Without a row the window gets only the text. Otherwise ids and amounts travel as two comma
    // lists matched by position: items 101 and 102 with amounts 2 and 5 give "101,102" and "2,5".
    // An absent second item stays in as 0, which keeps the lists the same length.
    if (row) {
        payload["bonus_money"] = row->reward_money;
        payload["bouns_item_id"] =
            std::to_string(row->reward_item1) + "," + std::to_string(row->reward_item2);
        payload["bouns_item_num"] =
            std::to_string(row->reward_item_num1) + "," + std::to_string(row->reward_item_num2);
    }
    // payload is moved into the parameters and must not be read after this.
    ui::WindowManager::getWindowByClass<HuodeTisiWindow>(ui::WindowParams(std::move(payload)))->open();
}

}  // namespace view
