/*
 * Runs a skill upgrade from picking the fodder to playing the result. The window's mediator hands
 * its fodder set and a callback to the choice window, gets the edited set back through that
 * callback, and sends the main skill's id with the fodder ids to the skill model. The model's
 * change signal, recognised as the reply by the sent flag, starts a tween, the flashes and a
 * delayed redraw. Input stays off until that redraw, or until a failure message cuts the play
 * short. The choice mediator edits its own set, so the upgrade window sees nothing before the
 * confirm.
 */
#include "view/jineng/MDI_SkillQianghua.h"

#include <algorithm>
#include <cmath>

#include "core/AnimateManager.h"
#include "core/AnimateOptions.h"
#include "core/McAnimate.h"
#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/SkillVO.h"
#include "global/Util.h"
#include "models/SkillModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/DelayedCall.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "runtime/TweenTarget.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "view/common/ItemMc.h"
#include "view/common/Util.h"
#include "view/jineng/SkillItems.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

constexpr double ExpPerSecond = 10;
constexpr double MinTweenSeconds = 1;
// Has to stay below RedrawSeconds (2.1), because the redraw kills a tween that is still running.
constexpr double MaxTweenSeconds = 2;

// Climbs to the topmost ancestor and measures there, so that objects from different containers get
// bounds in one coordinate space.
rt::Rectangle stageBounds(const rt::DisplayObject& object) {
    const rt::DisplayObject* root = &object;
    while (root->parent()) root = root->parent();
    return object.getBounds(root);
}

// Builds a new icon on each call, so the icon that flies away is a different object from the one
// standing in the frame.
std::shared_ptr<ItemMc> iconOf(const models::SkillData& skill) {
    auto icon = std::make_shared<ItemMc>();
    icon->loadData(*skill.skillXml);
    return icon;
}

// Compares record ids rather than pointers, so a skill still matches when the set holds another
// object for the same record.
bool holds(const models::SkillData::Set& set, const models::SkillData& skill) {
    return std::any_of(set.begin(), set.end(),
                       [&](const auto& member) { return member->skillVo->id() == skill.skillVo->id(); });
}

}  // namespace

double MDI_SkillQianghua::tweenSeconds(double from, double to) {
    // A gain of 15 points takes 1.5 s; a gain of 4 is raised to 1 s and one of 300 is cut to 2 s.
    // A target below the start also gives 1 s.
    return std::clamp((to - from) / ExpPerSecond, MinTweenSeconds, MaxTweenSeconds);
}

void MDI_SkillQianghua::declareInjections(lightmvc::InjectDecl<MDI_SkillQianghua>& d) {
    d.field("skillQianghuaWindow", &MDI_SkillQianghua::skillQianghuaWindow)
        .field("skillModel", &MDI_SkillQianghua::skillModel)
        .field("userModel", &MDI_SkillQianghua::userModel);
}

void MDI_SkillQianghua::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = skillQianghuaWindow;
    if (!window || !skillModel) return;
    // Without an integer parameter mainId_ stays 0, and the lookup below runs with that.
    if (const auto* id = window->_params.as<std::int32_t>()) mainId_ = *id;
    main_ = skillModel->getSkillDataById(mainId_);
    addViewListener(*window->_btn_shengji->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_SkillQianghua::onShengji);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_SkillQianghua::onClose);
    // The frames share one handler that ignores which was tapped, since the choice window edits
    // the set as a whole.
    for (const auto& frame : window->_mc_tunshi)
        addViewListener(*frame, core::QORTouchEvent::TOUCH_TAP, &MDI_SkillQianghua::onFrame);
    addSignalListener(skillModel->modelUpdata_SN, &MDI_SkillQianghua::onSkillsChanged);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_SkillQianghua::onOptMessage);
    redraw();
}

// The play is stopped first because the tween, the flash callbacks and the delayed call all reach
// this object through a raw pointer, and the callbacks also read fodder_.
void MDI_SkillQianghua::destroy() {
    stopPlaying();
    main_.reset();
    fodder_.clear();
    Mediator::destroy();
}

// Called by redraw and by the tween on its way to the new total. The value is stored before the
// window check and keeps its fraction, so a later tween starts exactly where this one stood; only
// the display truncates, showing 149.7 as 149.
void MDI_SkillQianghua::setSkillExp(double value) {
    skillExp_ = value;
    auto* window = skillQianghuaWindow;
    if (!window || !window->_prg_exp) return;
    const models::SkillLevelExp at = models::SkillData::getLevelOnTotalExp(static_cast<std::int64_t>(value));
    window->_fnt_lvnum->setText(std::to_string(at.level));
    // A need of 0 (past the top) is a full bar without text.
    window->_prg_exp->setDevider(at.need);
    window->_prg_exp->setProgress(at.exp);
}

// Drops the fodder set, so a caller that still needs it must read it before this. Without a main
// skill its texts and bar keep their contents, while the frames and totals are still reset.
void MDI_SkillQianghua::redraw() {
    auto* window = skillQianghuaWindow;
    if (!window || !skillModel) return;
    fodder_.clear();
    if (main_) {
        showMainSkill();
        setSkillExp(main_->totalExp());
    }
    // A flash that was stopped early does not reach the callback that hides its clip, so the clips
    // are put back here.
    for (const auto& clip : window->_mc_shanguang) {
        clip->gotoAndStop(1);
        clip->setVisible(false);
    }
    showFodder();
}

// Leaves the level number and the bar to setSkillExp, so the texts can follow a changed record
// while the tween is still moving the bar.
void MDI_SkillQianghua::showMainSkill() {
    auto* window = skillQianghuaWindow;
    if (!window || !skillModel || !main_) return;
    const auto& row = *main_->skillXml;
    const std::int32_t level = main_->skillVo->level();
    window->_fnt_name->setText(row.name);
    window->_fnt_lv->setText(main_->skillLevelXml->desc);
    window->_fnt_desc1->setText(skillModel->getSkillDescByXidAndLevel(row.id, level));
    window->_fnt_desc2->setText(skillModel->getSkillDescByXidAndLevel(row.id, level + 1));
    window->_pos_zhuangbei->fillWithObject(iconOf(*main_), false);
}

// Fills the frames from index 0 without gaps: with two skills, frames 0 and 1 get icons and frames
// 2 to 4 are emptied and show their add clip. The totals are computed from the same set, so they
// agree with the icons.
void MDI_SkillQianghua::showFodder() {
    auto* window = skillQianghuaWindow;
    if (!window) return;
    for (std::size_t i = 0; i < SkillQianghuaWindow::Frames; ++i) {
        const bool filled = i < fodder_.size();
        if (filled)
            window->_pos_cost[i]->fillWithObject(iconOf(*fodder_[i]), false);
        else
            window->_pos_cost[i]->fillWithObject(nullptr);
        window->_mc_add[i]->setVisible(!filled);
    }
    window->_fnt_exp->setText(std::to_string(models::SkillModel::computeTunshiTotalExp(fodder_)));
    window->_fnt_cost->setText(std::to_string(models::SkillData::calcalTunshiCost(fodder_)));
}

// Replaces the set instead of merging into it. Entries past the last frame are dropped, which
// keeps each index of fodder_ a valid frame index.
void MDI_SkillQianghua::onTunshiChosen(const models::SkillData::Set& chosen) {
    fodder_ = chosen;
    if (fodder_.size() > SkillQianghuaWindow::Frames) fodder_.resize(SkillQianghuaWindow::Frames);
    showFodder();
}

void MDI_SkillQianghua::openChoice() {
    // The choice window keeps the callback and may outlast this mediator. With a weak pointer a
    // late confirm does nothing, and the callback does not keep the mediator alive.
    std::weak_ptr<MDI_SkillQianghua> weak = std::static_pointer_cast<MDI_SkillQianghua>(shared_from_this());
    ChooseSkillTunshiWindow::openFor(
        mainId_,
        [weak](const models::SkillData::Set& chosen) {
            if (const auto self = weak.lock()) self->onTunshiChosen(chosen);
        },
        fodder_);
}

void MDI_SkillQianghua::onFrame(rt::Event&) {
    if (input_) openChoice();
}

void MDI_SkillQianghua::onClose(rt::Event&) {
    // During the play the button is ignored; it works again once the redraw or a failure turns
    // input on.
    if (input_ && skillQianghuaWindow) skillQianghuaWindow->close();
}

// The checks run in a fixed order, top level, empty set, then money, and the first that fails
// shows its text and sends nothing. An empty set also opens the choice.
void MDI_SkillQianghua::onShengji(rt::Event&) {
    if (!input_ || !main_ || !skillModel) return;
    if (main_->skillVo->level() >= skillModel->getMaxSkillLevel()) {
        global::Util::flow(TopLevelTip);
        return;
    }
    if (fodder_.empty()) {
        global::Util::flow(NoFodderTip);
        openChoice();
        return;
    }
    if (userModel && !userModel->couldUseMoneyBuy(models::SkillData::calcalTunshiCost(fodder_))) {
        global::Util::flow(MoneyShortTip);
        return;
    }
    // Kept as plain numbers because main_ is looked up anew when the reply comes, and the old
    // values are needed there to pick the text.
    rememberedLevel_ = main_->skillVo->level();
    rememberedExp_ = main_->skillVo->exp();
    std::vector<std::int32_t> ids;
    for (const auto& skill : fodder_) ids.push_back(skill->skillVo->id());
    // Set before the call, so that a change signal raised from inside upgradeSkill already counts
    // as the reply.
    sent_ = true;
    skillModel->upgradeSkill(mainId_, ids);
}

void MDI_SkillQianghua::onSkillsChanged() {
    if (!skillModel) return;
    if (!sent_) {
        // A change the window did not cause: the main skill is looked up
        // again and its texts follow it; the play belongs to its own upgrade.
        if (auto found = skillModel->getSkillDataById(mainId_)) {
            main_ = std::move(found);
            showMainSkill();
            // While the upgrade plays, the bar belongs to the tween; setting it here would make it
            // jump.
            if (input_) setSkillExp(main_->totalExp());
        }
        return;
    }
    sent_ = false;
    main_ = skillModel->getSkillDataById(mainId_);
    // A main skill gone: the display stays as it is and the upgrade does nothing.
    if (!main_) return;
    input_ = false;
    // Ends any earlier play, whose pending redraw would otherwise cut this one short.
    stopPlaying();
    const double target = main_->totalExp();
    rt::TweenVars vars;
    // The property name must be the same in the target and in the goal values. The tween starts
    // from the total now shown, which is also what the duration is computed from.
    tween_ = rt::Tween::to(
        rt::TweenTarget(this, {{"skillExp", rt::TweenProperty::of(this, &MDI_SkillQianghua::skillExp,
                                                                  &MDI_SkillQianghua::setSkillExp)}}),
        tweenSeconds(skillExp_, target), {{"skillExp", target}}, vars);
    const auto& name = main_->skillXml->name;
    const std::int32_t level = main_->skillVo->level();
    // Going from level 3 to 4 shows the level text. Staying at level 3 while exp goes from 20 to
    // 45 reports 25, a difference taken only when both values belong to the same level.
    if (level != rememberedLevel_)
        global::Util::flow(LevelUpTip, name, level);
    else
        global::Util::flow(ExpAddedTip, name, main_->skillVo->exp() - rememberedExp_);
    // fodder_ is left filled during the play, because the flash callbacks take their icons from
    // it.
    const auto count = std::min<std::size_t>(fodder_.size(), SkillQianghuaWindow::Frames);
    for (std::size_t i = 0; i < count; ++i) flash(static_cast<int>(i));
    // At 2.1 s the tween (2 s at most) and the flashes (1 s) have had time to finish.
    redrawCall_ = rt::DelayedCall::create(RedrawSeconds, this, &MDI_SkillQianghua::onRedrawDue);
}

void MDI_SkillQianghua::flash(int frame) {
    auto* window = skillQianghuaWindow;
    if (!window) return;
    const auto& clip = window->_mc_shanguang[static_cast<std::size_t>(frame)];
    clip->setVisible(true);
    core::AnimateOptions options;
    options.onComplete = [this, frame](core::_AnimateBase&) {
        auto* view = skillQianghuaWindow;
        const auto f = static_cast<std::size_t>(frame);
        // A window already torn down (a clear of every animation) has nothing to show.
        if (!view || !view->_mc_shanguang[f]) return;
        view->_mc_shanguang[f]->setVisible(false);
        // Checked again because a confirm in a choice window can replace the set with a shorter
        // one while the flash runs.
        if (f >= fodder_.size()) return;
        // The frame's icon flies to the main icon and leaves the frame empty.
        Util::fly(iconOf(*fodder_[f]), stageBounds(*view->_pos_cost[f]), stageBounds(*view->_pos_zhuangbei));
        // Emptied after the flight has taken the frame's bounds. The entry in fodder_ stays until
        // the redraw.
        view->_pos_cost[f]->fillWithObject(nullptr);
    };
    auto animation = std::make_shared<core::McAnimate>(clip, FlashMs, std::move(options));
    // Held so that stopPlaying can take this window's own animations out of the shared manager and
    // leave others running.
    flashes_.push_back(animation);
    core::AnimateManager::push(animation);
}

void MDI_SkillQianghua::onRedrawDue() {
    // The handle is dropped first, so stopPlaying does not kill the call that is running right
    // now.
    redrawCall_.reset();
    stopPlaying();
    input_ = true;
    redraw();
}

// Can be called with nothing running. It does not touch input_, so a caller that ends a play has
// to turn input on itself.
void MDI_SkillQianghua::stopPlaying() {
    if (tween_) tween_->kill();
    tween_.reset();
    if (redrawCall_) redrawCall_->kill();
    redrawCall_.reset();
    for (const auto& animation : flashes_) {
        core::AnimateManager::remove(animation.get(), true);
        animation->destory();
    }
    flashes_.clear();
}

void MDI_SkillQianghua::onOptMessage(const std::string& handler, std::int32_t code) {
    if (handler != net::C2SEmitter::REQ_SkillUpgradeHandler) return;
    // An error keeps the set and the input.
    sent_ = false;
    // Other codes only clear the flag, so that a later unrelated change is not played as an
    // upgrade.
    if (code != models::SkillModel::ErrorCode_SKILL_UPGRADE_FAILED || !skillModel) return;
    // The change's play, if it started, ends here: the new total shows at once.
    stopPlaying();
    main_ = skillModel->getSkillDataById(mainId_);
    global::Util::flow(FailedTip);
    input_ = true;
    redraw();
}

// ---- fodder choice

void MDI_ChooseSkillTunshi::declareInjections(lightmvc::InjectDecl<MDI_ChooseSkillTunshi>& d) {
    d.field("chooseSkillTunshiWindow", &MDI_ChooseSkillTunshi::chooseSkillTunshiWindow)
        .field("skillModel", &MDI_ChooseSkillTunshi::skillModel);
}

void MDI_ChooseSkillTunshi::initialize(const std::any& data) {
    Mediator::initialize(data);
    auto* window = chooseSkillTunshiWindow;
    if (!window || !skillModel) return;
    const auto& params = window->_params;
    const auto* mainId = params.get<std::int32_t>(ChooseSkillTunshiWindow::MAIN_ID);
    if (const auto* callBack = params.get<SkillTunshiCallBack>(ChooseSkillTunshiWindow::CALL_BACK))
        callBack_ = *callBack;
    if (const auto* chosen = params.get<models::SkillData::Set>(ChooseSkillTunshiWindow::AREADY_CHOOSE))
        chosen_ = *chosen;
    for (const auto& skill : skillModel->getSkillsArray()) {
        // Armed skills and the main skill itself are kept out of the offer.
        if (skill->isArmed() || (mainId && skill->skillVo->id() == *mainId)) continue;
        offered_.push_back(skill);
    }
    // Sorts by row id, then by level: id 12 at level 3 gives 1203 and comes before id 13 at level
    // 1 with 1301. This holds while levels stay below 100. Equal keys keep the model's order
    // through the stable sort.
    const auto key = [](const models::SkillData& s) {
        return static_cast<std::int64_t>(s.skillXml->id) * 100 + s.skillVo->level();
    };
    std::stable_sort(offered_.begin(), offered_.end(),
                     [&](const auto& a, const auto& b) { return key(*a) < key(*b); });
    window->_scroll->initItemClass(Item_SkillTunshi::cellClass());
    addViewListener(*window->_btn_queding->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ChooseSkillTunshi::onQueding);
    refresh();
}

void MDI_ChooseSkillTunshi::destroy() {
    callBack_ = nullptr;
    chosen_.clear();
    offered_.clear();
    Mediator::destroy();
}

bool MDI_ChooseSkillTunshi::isChooseFun(const models::SkillData& skill) const {
    return holds(chosen_, skill);
}

bool MDI_ChooseSkillTunshi::couldSelect() const {
    return chosen_.size() < MaxChoose;
}

void MDI_ChooseSkillTunshi::onChooseFunc(const std::shared_ptr<models::SkillData>& skill) {
    if (!skill) return;
    const std::int32_t id = skill->skillVo->id();
    // Tested before the limit, so a chosen skill can be taken out even when the set is full.
    if (isChooseFun(*skill)) {
        std::erase_if(chosen_, [id](const auto& member) { return member->skillVo->id() == id; });
    } else if (couldSelect()) {
        chosen_.push_back(skill);
    } else {
        global::Util::flow(FullTip);
        return;
    }
    refresh();
}

void MDI_ChooseSkillTunshi::refresh() {
    auto* window = chooseSkillTunshiWindow;
    if (!window) return;
    window->_fnt_exp->setText(std::to_string(models::SkillModel::computeTunshiTotalExp(chosen_)));
    window->_fnt_cost->setText(std::to_string(models::SkillData::calcalTunshiCost(chosen_)));
    // Each row travels as a shared pointer inside std::any, the type the row casts back to. The
    // whole list is sent again after a toggle because rows ask this mediator for their selected
    // state when they are drawn.
    std::vector<std::any> rows(offered_.begin(), offered_.end());
    window->_scroll->setData(rows);
}

void MDI_ChooseSkillTunshi::onQueding(rt::Event&) {
    // The window may go with the call; both are held here.
    const SkillTunshiCallBack callBack = callBack_;
    const models::SkillData::Set chosen = chosen_;
    if (callBack) callBack(chosen);
    // The member is read again after the callback, not kept from before it.
    if (chooseSkillTunshiWindow) chooseSkillTunshiWindow->close();
}

}  // namespace view
