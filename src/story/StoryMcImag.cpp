/*
 * Builds a speaker's portrait from one story row and drives its tweens: the slide and the fade act
 * on the clip, the typewriter on this object's own textIndex property. The tween finds that
 * property through tweenProperty and writes it through setTextIndex, which redraws the text as a
 * longer prefix of the line. The tween callbacks hold a bare `this`, so the tweens must be stopped
 * before the object goes; destory does that, and the destructor calls it when nobody has. A null
 * row gives empty texts and the right-hand clip.
 */
#include "story/StoryMcImag.h"

#include <algorithm>
#include <utility>

#include "lightmvc/Context.h"
#include "lightmvc/ILogger.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "xmldata/XMLDataManager.h"

namespace story {

namespace {

// In UTF-8 the bytes after a character's first one have the top bits 10, so counting all other
// bytes counts code points.
bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The first `count` code points of a UTF-8 text.
std::string firstCharacters(std::string_view text, int count) {
    // `end` passes a lead byte and then its continuation bytes, so a cut never splits a character:
    // of "a章" (1 + 3 bytes) a count of 1 gives 1 byte, 2 gives 4, and a larger count still gives
    // the whole text.
    std::size_t end = 0;
    int seen = 0;
    while (end < text.size() && seen < count) {
        ++end;
        while (end < text.size() && isContinuation(static_cast<unsigned char>(text[end]))) ++end;
        ++seen;
    }
    return std::string(text.substr(0, end));
}

}  // namespace

int StoryMcImag::characterCount(std::string_view text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return !isContinuation(static_cast<unsigned char>(c)); }));
}

StoryMcImag::StoryMcImag(std::shared_ptr<const xmldata::Node_story> row) : row_(std::move(row)) {
    display_ = rt::ClipLibrary::create(row_ && row_->Position == 1 ? LEFT_CLASS : RIGHT_CLASS);
    pos_1_ = ui::artChild(*display_, "pos_1");
    mc_biaoqing_ = ui::artChild<rt::MovieClip>(*display_, "mc_biaoqing");
    fnt_story_ = ui::artChild<rt::TextField>(*display_, "fnt_story");
    fnt_name_ = ui::artChild<rt::TextField>(*display_, "fnt_name");
    bg_talk_ = ui::artChild(*display_, "bg_talk");

    const std::string emotion = row_ ? row_->emotion : std::string();
    const auto& labels = mc_biaoqing_->currentLabels();
    const bool known =
        std::any_of(labels.begin(), labels.end(), [&](const rt::FrameLabel& l) { return l.name == emotion; });
    if (known) {
        mc_biaoqing_->gotoAndStop(emotion);
    } else {
        // A table naming an emotion the art lacks keeps the first face.
        mc_biaoqing_->gotoAndStop(1);
        lightmvc::Context::getInsance().logger().warn("story emotion without a frame label: \"" + emotion +
                                                      "\"");
    }
    bg_talk_->setVisible(false);
    fnt_story_->setVisible(false);
    fnt_story_->setText("");
    fnt_name_->setText(row_ ? row_->Name : std::string());
}

StoryMcImag::~StoryMcImag() {
    if (!destroyed_) destory();
}

void StoryMcImag::fillImag(const std::string& name) {
    auto data = rt::ClipLibrary::bitmapData(name);
    // The size check also keeps the scale below from dividing by zero.
    if (!data || data->width() <= 0 || data->height() <= 0 || !pos_1_) return;
    picture_ = std::make_shared<rt::Bitmap>(data, true);
    // The smaller ratio keeps the proportions: a 400x400 picture in a 200x300 placeholder gets
    // min(0.5, 0.75) = 0.5, is drawn 200 high and starts 300 - 200 = 100 below the placeholder's
    // top.
    const double scale = std::min(pos_1_->width() / data->width(), pos_1_->height() / data->height());
    picture_->setScaleX(scale);
    picture_->setScaleY(scale);
    picture_->setX(pos_1_->x());
    picture_->setY(pos_1_->y() + pos_1_->height() - data->height() * scale);
    // Inserting at the placeholder's own index moves the placeholder one place up, over the
    // picture.
    if (auto* parent = pos_1_->parent()) parent->addChildAt(picture_, parent->getChildIndex(*pos_1_));
}

void StoryMcImag::startEnter(double x) {
    mc_biaoqing_->setVisible(true);
    // The slide and the fade share display_ as target, so starting one ends the other.
    rt::Tween::killTweensOf(display_);
    rt::Tween::to(display_, NewEnterTime, {{"x", x}}, {.onComplete = [this] { enterCom_SN.dispatch(); }});
}

void StoryMcImag::startRemove() {
    bg_talk_->setVisible(false);
    fnt_story_->setVisible(false);
    rt::Tween::killTweensOf(display_);
    rt::Tween::to(display_, LastDisapearTime, {{"alpha", 0}},
                  {.onComplete = [this] { removeCom_SN.dispatch(); }});
}

void StoryMcImag::startTextMovie() {
    bg_talk_->setVisible(true);
    fnt_story_->setVisible(true);
    fnt_story_->setText("");
    const std::string line = row_ ? row_->dialog : std::string();
    const int length = characterCount(line);
    textIndex_ = 0;
    if (textTween_) textTween_->kill();
    // 30 characters take 30 / 15 = 2 seconds. The value is truncated, so aiming at 31 lets the
    // index reach 30 before the last instant; 31 itself does no harm, as firstCharacters stops at
    // the end of the text.
    textTween_ = rt::Tween::to(this, length / FontsRate, {{"textIndex", length + 1.0}},
                               {.rounding = rt::TweenRounding::truncate, .onComplete = [this] {
                                    showAllText();
                                    textMovieCom_SN.dispatch();
                                }});
}

void StoryMcImag::setTextIndex(int index) {
    textIndex_ = index;
    // Plain text: the downloaded table's line is never read as markup.
    fnt_story_->setText(firstCharacters(row_ ? row_->dialog : std::string(), std::max(0, index)));
}

void StoryMcImag::showAllText() {
    fnt_story_->setVisible(true);
    fnt_story_->setText(row_ ? row_->dialog : std::string());
}

std::string StoryMcImag::shownText() const {
    return fnt_story_ ? fnt_story_->text() : std::string();
}

void StoryMcImag::stopMovies() {
    if (textTween_) textTween_->kill();
    textTween_.reset();
    rt::Tween::killTweensOf(this);
    if (display_) rt::Tween::killTweensOf(display_);
}

void StoryMcImag::destory() {
    if (destroyed_) return;
    destroyed_ = true;
    // Tweens stop before the signals are cleared. display_ loses its children but not its place on
    // its parent; StoryView::dropPrevious removes it there before calling this.
    stopMovies();
    removeCom_SN.removeAll();
    enterCom_SN.removeAll();
    textMovieCom_SN.removeAll();
    picture_.reset();
    pos_1_.reset();
    if (display_) display_->removeChildren();
}

rt::TweenProperty StoryMcImag::tweenProperty(std::string_view name) {
    if (name == "textIndex")
        return rt::TweenProperty::of(this, &StoryMcImag::textIndex, &StoryMcImag::setTextIndex);
    return {};
}

}  // namespace story
