/*
 * Plays story lines one by one, counting in state_ how many of a line's three endings have come:
 * the old portrait gone, the new one in its slot, the text typed. At 2 the line is complete, and a
 * tap or a delayed call leaves it through autoStepComplete, which hands the portrait over to
 * previous_ and fires stepComplete_SN. The next fillStory then fades that portrait out while the
 * new one enters. A tap before that forces all three endings at once. Listeners may drop the
 * screen during a dispatch, so the handlers that can lead there hold a shared pointer to it.
 */
#include "story/StoryView.h"

#include <utility>

#include "core/QorEvent.h"
#include "global/Util.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DelayedCall.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "story/StoryManager.h"
#include "story/StoryMcImag.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "xmldata/XMLDataManager.h"

namespace story {

StoryView::StoryView() = default;

std::shared_ptr<StoryView> StoryView::create() {
    // The object must belong to a shared_ptr because the click handlers call shared_from_this;
    // make_shared cannot reach the private constructor.
    std::shared_ptr<StoryView> view(new StoryView());
    view->init();
    return view;
}

StoryView::~StoryView() {
    if (!destroyed_) destory();
}

void StoryView::init() {
    display_ = rt::ClipLibrary::create(ART_CLASS);
    pos_left_ = ui::artChild(*display_, "Pos_StoryRoleLeft");
    pos_right_ = ui::artChild(*display_, "Pos_StoryRoleRight");
    fnt_copy_name_ = ui::FontField::create(ui::artChild<rt::TextField>(*display_, "fnt_copy_name"));
    fnt_map_name_ = ui::FontField::create(ui::artChild<rt::TextField>(*display_, "fnt_map_name"));
    fnt_zhangjie_ = ui::FontField::create(ui::artChild<rt::TextField>(*display_, "fnt_zhangjie"));
    btn_tiaoguo_ = ui::Button::create(ui::artChild<rt::MovieClip>(*display_, "btn_tiaoguo"));
    mc_bg_ = ui::artChild(*display_, "mc_bg");
    display_->addEventListener(rt::MouseEvent::CLICK, this, &StoryView::onTap);
    btn_tiaoguo_->addEventListener(core::QorEvent::BUTTON_CLICK, this, &StoryView::onSkip);
    rt::Tween::to(mc_bg_, BigTime, {{"scaleX", BigScale}, {"scaleY", BigScale}});
}

const std::shared_ptr<rt::DisplayObject>& StoryView::slotOf(std::int32_t position) const {
    return position == 1 ? pos_left_ : pos_right_;
}

void StoryView::fillStory(std::shared_ptr<const xmldata::Node_story> row) {
    if (destroyed_ || !row) return;
    row_ = std::move(row);
    // Three endings each add one: -1 + 3 = 2. They may come in any order, since fade, slide and
    // typing all start together.
    state_ = -1;

    if (previous_) {
        previous_->removeCom_SN.addOnce(this, &StoryView::onPreviousRemoved);
        previous_->startRemove();
    } else {
        // With no portrait to fade out, its ending counts as done: the count starts at 0 and needs
        // only the slide and the text.
        ++state_;
    }

    current_ = std::make_shared<StoryMcImag>(row_);
    current_->fillImag(row_->Pic);
    const auto& slot = slotOf(row_->Position);
    // Outward is left for the left slot and right for the other: with slots at x 100 and 500 the
    // portraits start at -50 and 650.
    const double outward = row_->Position == 1 ? -OffsetX : OffsetX;
    auto portrait = current_->display();
    portrait->setX(slot->x() + outward);
    portrait->setY(slot->y());
    if (auto* parent = slot->parent()) parent->addChild(portrait);
    current_->enterCom_SN.addOnce(this, &StoryView::onEntered);
    current_->startEnter(slot->x());

    const int mapId = xmldata::stageMapId(row_->copy_id);
    const auto stage = xmldata::XMLDataManager::getCopyById(row_->copy_id);
    const auto map = xmldata::XMLDataManager::getMapById(mapId);
    fnt_copy_name_->setText(stage ? stage->name : std::string());
    fnt_map_name_->setText(map ? map->name : std::string());
    fnt_zhangjie_->setText(global::Util::getLanguage("章节", mapId));

    current_->textMovieCom_SN.addOnce(this, &StoryView::onTyped);
    current_->startTextMovie();
}

void StoryView::onPreviousRemoved() {
    dropPrevious();
    ++state_;
}

void StoryView::onEntered() {
    const auto& slot = slotOf(row_->Position);
    current_->display()->setX(slot->x());
    current_->display()->setY(slot->y());
    ++state_;
}

void StoryView::onTyped() {
    ++state_;
    scheduleAutoNext();
}

void StoryView::dropPrevious() {
    // previous_ is emptied first, while the local pointer keeps the portrait alive until it is off
    // its parent and destroyed. destory also clears removeCom_SN, so a portrait dropped by a tap
    // no longer reaches onPreviousRemoved and cannot raise state_ past 2.
    const std::shared_ptr<StoryMcImag> gone = std::exchange(previous_, nullptr);
    if (!gone) return;
    if (auto* parent = gone->display()->parent()) parent->removeChild(*gone->display());
    gone->destory();
}

void StoryView::scheduleAutoNext() {
    // The view owns the calls in autoCalls_, so a strong pointer in the callback would form a
    // cycle and keep the screen alive until the call is gone.
    std::weak_ptr<StoryView> weak = weak_from_this();
    autoCalls_.push_back(rt::DelayedCall::create(AutoNext, [weak] {
        if (auto self = weak.lock()) self->autoStepComplete();
    }));
}

void StoryView::cancelAutoNext() {
    // More than one call can be pending: a short line may finish typing before its slide ends, and
    // a tap in between schedules another. Leaving the line kills them all, so none cuts the next
    // line short.
    for (const auto& call : autoCalls_)
        if (call) call->kill();
    autoCalls_.clear();
}

void StoryView::onTap(rt::MouseEvent& event) {
    // The skip button's own press is not a tap on the screen.
    if (btn_tiaoguo_ && btn_tiaoguo_->holdsTarget(event)) return;
    auto self = shared_from_this();
    if (state_ >= 2) {
        autoStepComplete();
        return;
    }
    dropPrevious();
    if (current_) {
        // Stopping the tweens leaves the portrait wherever the slide had brought it, so position,
        // alpha and text are set to their final values by hand.
        current_->stopMovies();
        const auto& slot = slotOf(row_->Position);
        current_->display()->setX(slot->x());
        current_->display()->setY(slot->y());
        current_->display()->setAlpha(1);
        current_->showAllText();
        current_->enterCom_SN.remove(this, &StoryView::onEntered);
        current_->textMovieCom_SN.remove(this, &StoryView::onTyped);
    }
    state_ = 2;
    scheduleAutoNext();
}

void StoryView::autoStepComplete() {
    if (state_ < 2) return;
    auto self = shared_from_this();
    cancelAutoNext();
    previous_ = std::exchange(current_, nullptr);
    // The reset and the handover to previous_ come before the dispatch because a listener may call
    // fillStory inside it; resetting afterwards would overwrite the count that the new line has
    // begun.
    state_ = 0;
    stepComplete_SN.dispatch();
}

void StoryView::onSkip(rt::Event&) {
    auto self = shared_from_this();  // the skip destroys this screen inside the click
    // The skip ends the whole story through the manager; stepComplete_SN would report only that
    // one line was left.
    StoryManager::instance().forceToStopStory();
}

std::string StoryView::copyName() const {
    return fnt_copy_name_ ? fnt_copy_name_->text() : std::string();
}
std::string StoryView::mapName() const {
    return fnt_map_name_ ? fnt_map_name_->text() : std::string();
}
std::string StoryView::chapterText() const {
    return fnt_zhangjie_ ? fnt_zhangjie_->text() : std::string();
}

void StoryView::destory() {
    if (destroyed_) return;
    // Set first, so a repeated call returns at once and fillStory ignores later rows.
    destroyed_ = true;
    cancelAutoNext();
    stepComplete_SN.removeAll();
    if (mc_bg_) rt::Tween::killTweensOf(mc_bg_);
    if (display_) display_->removeEventListener(rt::MouseEvent::CLICK, this, &StoryView::onTap);
    for (auto* portrait : {&current_, &previous_})
        if (*portrait) (*portrait)->destory();
    current_.reset();
    previous_.reset();
    if (btn_tiaoguo_) btn_tiaoguo_->destory();
    for (auto* field : {&fnt_copy_name_, &fnt_map_name_, &fnt_zhangjie_})
        if (*field) (*field)->destory();
    if (display_) display_->removeChildren();
}

}  // namespace story
