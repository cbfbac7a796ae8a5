// A sprite with a timeline: numbered frames (from 1) with labels, children
// that exist on a span of frames (so the look changes with the frame), and a
// playhead that the runtime moves one frame per stage frame while playing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Sprite.h"

namespace rt {

struct FrameLabel {
    std::string name;
    int frame = 1;
};

// Properties a timeline child takes from a given frame on (unset: unchanged).
struct TimelineState {
    std::optional<double> x, y, scaleX, scaleY, rotation, alpha;
    std::optional<bool> visible;
};

class MovieClip : public Sprite {
public:
    MovieClip() = default;
    ~MovieClip() override;

    int currentFrame() const { return currentFrame_; }
    int totalFrames() const { return totalFrames_; }
    bool isPlaying() const { return playing_; }

    // Label of the frame shown, or "" when that frame has none.
    std::string currentFrameLabel() const;
    // Label of the frame shown or of the nearest labelled frame before it; "" if none.
    std::string currentLabel() const;
    const std::vector<FrameLabel>& currentLabels() const { return labels_; }

    // Frame numbers are clamped to [1, totalFrames]. An unknown label throws
    // std::invalid_argument naming it.
    void gotoAndStop(int frame);
    void gotoAndStop(const std::string& label);
    void gotoAndPlay(int frame);
    void gotoAndPlay(const std::string& label);
    void play() { playing_ = true; }
    void stop() { playing_ = false; }
    void nextFrame();
    void prevFrame();

    // Building the timeline (the clip library does this from its descriptions).
    void setTotalFrames(int frames);
    void addFrameLabel(int frame, std::string name);
    // The child exists on frames [firstFrame, lastFrame]; children keep the
    // order in which they were added, below children added by code. A
    // timeline child that code removes is no longer managed by the timeline.
    void addTimelineChild(std::shared_ptr<DisplayObject> child, int firstFrame, int lastFrame);
    void setTimelineState(const DisplayObject& child, int frame, const TimelineState& state);
    // Runs whenever the playhead enters the frame (by playing or by a goto);
    // an editor's "stop()" on a frame is a script calling stop().
    void addFrameScript(int frame, std::function<void()> script);

    // One playhead step; the runtime calls it once per stage frame on every
    // playing clip on the stage. The last frame wraps to the first.
    void advanceFrame();

protected:
    void childRemoved(DisplayObject& child) override;

private:
    struct TimelineChild {
        std::shared_ptr<DisplayObject> object;
        int first = 1;
        int last = 1;
        bool released = false;
        std::vector<std::pair<int, TimelineState>> states;
    };

    int resolve(const std::string& label) const;
    void show(int frame);
    void applyTimeline();
    int insertIndexFor(std::size_t order) const;

    int currentFrame_ = 1;
    int totalFrames_ = 1;
    bool playing_ = false;
    const DisplayObject* timelineEditing_ = nullptr;
    std::vector<FrameLabel> labels_;
    std::vector<TimelineChild> timeline_;
    std::vector<std::pair<int, std::function<void()>>> scripts_;
};

}  // namespace rt
