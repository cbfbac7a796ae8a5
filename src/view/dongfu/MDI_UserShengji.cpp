/*
 * Drives the level-up window from the user model's current level. Opening it binds the tap, fills
 * the texts through updateShow and starts the slide-in; a later level-up comes back through the
 * installed refresh link and runs updateShow alone. The timeline and the weak list of moved rows
 * belong together: slideIn fills both, and clearTimeline empties both on completion or on destroy.
 * A tap chooses the follow-up by level and then closes the window. The installer at the end gives
 * shared views their way in without depending on this class.
 */
#include "view/dongfu/MDI_UserShengji.h"

#include <string>

#include "core/QorEvent.h"
#include "gamevo/UserVO.h"
#include "global/PlayerGuideManager.h"
#include "lightmvc/Context.h"
#include "models/UserModel.h"
#include "runtime/MovieClip.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "ui/FontField.h"
#include "ui/WindowManager.h"
#include "view/common/CommonControlFun.h"
#include "view/common/FeatureLinks.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/LibaoWindow.h"
#include "view/dongfu/ShengjiWindow.h"
#include "view/dongfu/TiliWindow.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

namespace {

// A level with no row in the table counts as a cap of 0, so a text can always be written.
int friendCap(int level) {
    const auto row = xmldata::XMLDataManager::getLevelById(level);
    return row ? row->friend_ : 0;
}

}  // namespace

void MDI_UserShengji::declareInjections(lightmvc::InjectDecl<MDI_UserShengji>& d) {
    d.field("view", &MDI_UserShengji::view).field("userModel", &MDI_UserShengji::userModel);
}

void MDI_UserShengji::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    addViewListener(*view, ShengjiWindow::TAPPED, &MDI_UserShengji::onTapped);
    updateShow();
    slideIn();
}

void MDI_UserShengji::updateShow() {
    if (!view || !userModel || !userModel->userVo) return;
    userModel->resetUserLevelChange();
    const int level = static_cast<int>(userModel->userVo->userLevel());
    const int vip = static_cast<int>(userModel->userVo->vipLevel());
    // Level 1 has nothing below it, so both columns then show level 1; at level 10 the left column
    // shows 9.
    const int previous = level > 1 ? level - 1 : level;
    view->_fnt_lv->setText(std::to_string(previous));
    view->_fnt_lv_up->setText(std::to_string(level));
    // The old figure has to be computed for the level below, with today's VIP level; the new one
    // is what the model holds now.
    view->_fnt_chika->setText(std::to_string(models::UserModel::computeChikashu(previous, vip)));
    view->_fnt_chika_up->setText(std::to_string(userModel->chikashu()));
    view->_fnt_friend->setText(std::to_string(friendCap(previous)));
    view->_fnt_friend_up->setText(std::to_string(friendCap(level)));
    view->_fnt_tili->setText(std::to_string(xmldata::ConstReader::intValue("lvup_tili")));
    view->_fnt_yongqi->setText(std::to_string(xmldata::ConstReader::intValue("lvup_yongqi")));
    // The comparison is strict: with an unlock level of 20 the fifth row stays hidden at 20 and
    // shows from 21.
    view->row(5)->setVisible(level > xmldata::ConstReader::intValue("shilian_unlock_level"));
}

void MDI_UserShengji::slideIn() {
    // The callback captures this mediator, so the timeline must not outlive it; destroy sees to
    // that.
    timeline_ = rt::Timeline::create({false, false, {}, {}, [this] { clearTimeline(); }});
    for (int i = 1; i <= ShengjiWindow::RowCount; ++i) {
        rt::MovieClip* row = view->row(i).get();
        slid_.push_back(view->row(i));
        // The resting place is read before the row is moved, because the tween has to end there.
        const double home = row->x();
        row->setX(home + SlideDistance);
        // Starts are staggered from 0: row 1 at 0 s, row 2 at 0.2 s, row 5 at 0.8 s, which ends at
        // 1.5 s.
        timeline_->add(rt::Tween::to(row, SlideSeconds, {{"x", home}}), SlideStagger * (i - 1));
    }
}

void MDI_UserShengji::clearTimeline() {
    // The member is emptied by the move below, so a second call, or one made from inside kill,
    // returns here.
    if (!timeline_) return;
    // Held to the end of this call: the timeline may be the one completing.
    const std::shared_ptr<rt::Timeline> held = std::move(timeline_);
    held->kill();
    // The rows are held weakly, since the window may have let go of them first; those still alive
    // have their own tweens stopped as well.
    for (const auto& weak : slid_)
        if (const auto row = weak.lock()) rt::Tween::killTweensOf(static_cast<rt::DisplayObject*>(row.get()));
    slid_.clear();
}

void MDI_UserShengji::onTapped(core::QorEvent&) {
    if (!view || !userModel || !userModel->userVo) return;
    const int level = static_cast<int>(userModel->userVo->userLevel());
    if (level == xmldata::ConstReader::intValue("jiban_yindao_level"))
        CommonControlFun::showJibanSendCard();
    else
        CommonControlFun::showLevelUpGuide();
    global::PlayerGuideManager::getInstance().createFadeButtonClick("closeShengjiWindow");
    // Closing destroys this mediator: nothing of it is read after.
    view->close();
}

// The slide-in goes first, while the members its callback reaches are still whole.
void MDI_UserShengji::destroy() {
    clearTimeline();
    Mediator::destroy();
}

// None of these functions captures anything: each looks up the window or the mediator when called,
// so they stay valid across openings and closings.
void installDongfuLinks() {
    FeatureLinks& links = FeatureLinks::instance();
    links.levelUpWindowOpen = [] {
        return ui::WindowManager::getCurrentOpenedWindowByClass<ShengjiWindow>() != nullptr;
    };
    links.openLevelUpWindow = [] { ui::WindowManager::getWindowByClass<ShengjiWindow>()->open(); };
    links.refreshLevelUpWindow = [] {
        // With no mediator bound there is nothing to refresh, and the call does nothing.
        if (auto* mediator = lightmvc::Context::getInjectInstance<MDI_UserShengji>()) mediator->updateShow();
    };
    // The stamina and war-flag windows that the stage window, the arena and
    // the plunder open by name; the gift-pack contents window of the claims.
    WindowLinks::add<TiliWindow>("TiliWindow");
    WindowLinks::add<QizhiWindow>("QizhiWindow");
    WindowLinks::add<LibaoWindow>("LibaoWindow");
}

}  // namespace view
