// The story screen: a slowly zooming background, the stage, map and chapter
// names, the speakers' portraits and the skip button. It plays one line at a
// time; a tap completes the line or, once it is complete, leaves it, and a
// complete line is left by itself after AutoNext seconds.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Signal.h"

namespace rt {
class DelayedCall;
class DisplayObject;
class MouseEvent;
class MovieClip;
class Event;
}  // namespace rt
namespace ui {
class Button;
class FontField;
}  // namespace ui
namespace xmldata {
struct Node_story;
}

namespace story {

class StoryMcImag;

class StoryView : public std::enable_shared_from_this<StoryView> {
public:
    static constexpr double AutoNext = 3;
    static constexpr double BigTime = 2;
    static constexpr double BigScale = 1.5;
    static constexpr double OffsetX = 150;
    static constexpr const char* ART_CLASS = "WindowStory";

    // The screen on a new `WindowStory` clip, listening for taps and for its
    // skip button, its background zooming.
    static std::shared_ptr<StoryView> create();
    ~StoryView();
    StoryView(const StoryView&) = delete;
    StoryView& operator=(const StoryView&) = delete;

    const std::shared_ptr<rt::MovieClip>& display() const { return display_; }

    // Plays the line: the previous portrait fades out while the new one
    // slides in from OffsetX outside its slot and types the line out.
    void fillStory(std::shared_ptr<const xmldata::Node_story> row);
    // Stops everything, destroys the portraits and the wrappers.
    void destory();

    // -1 to 2: 2 when the previous portrait is gone, the new one in place
    // and its line fully shown.
    int state() const { return state_; }
    const std::shared_ptr<StoryMcImag>& current() const { return current_; }
    const std::shared_ptr<StoryMcImag>& previous() const { return previous_; }
    const std::shared_ptr<ui::Button>& skipButton() const { return btn_tiaoguo_; }
    std::string copyName() const;
    std::string mapName() const;
    std::string chapterText() const;

    // Fired when the screen leaves a line.
    rt::Signal<> stepComplete_SN;

private:
    StoryView();
    void init();
    void onTap(rt::MouseEvent& event);
    void onSkip(rt::Event& event);
    void onPreviousRemoved();
    void onEntered();
    void onTyped();
    void scheduleAutoNext();
    void cancelAutoNext();
    // Leaves the line when it is complete; a stale call does nothing.
    void autoStepComplete();
    void dropPrevious();
    // The slot of a `Position`: 1 left, else right.
    const std::shared_ptr<rt::DisplayObject>& slotOf(std::int32_t position) const;

    std::shared_ptr<rt::MovieClip> display_;
    std::shared_ptr<rt::DisplayObject> pos_left_;
    std::shared_ptr<rt::DisplayObject> pos_right_;
    std::shared_ptr<ui::FontField> fnt_copy_name_;
    std::shared_ptr<ui::FontField> fnt_map_name_;
    std::shared_ptr<ui::FontField> fnt_zhangjie_;
    std::shared_ptr<ui::Button> btn_tiaoguo_;
    std::shared_ptr<rt::DisplayObject> mc_bg_;

    std::shared_ptr<StoryMcImag> current_;
    std::shared_ptr<StoryMcImag> previous_;
    std::shared_ptr<const xmldata::Node_story> row_;
    std::vector<std::shared_ptr<rt::DelayedCall>> autoCalls_;
    int state_ = 0;
    bool destroyed_ = false;
};

}  // namespace story
