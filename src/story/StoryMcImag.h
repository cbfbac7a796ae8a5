// One speaker's portrait on the story screen, with the speech bubble whose
// line types itself out: slides in to its slot, fades out when the next
// line comes, and reports each of the three ends by a signal.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "runtime/Signal.h"
#include "runtime/Tweenable.h"

namespace rt {
class Bitmap;
class DisplayObject;
class MovieClip;
class TextField;
class Tween;
}  // namespace rt
namespace xmldata {
struct Node_story;
}

namespace story {

class StoryMcImag : public rt::Tweenable {
public:
    static constexpr double LastDisapearTime = 0.5 / 3;
    static constexpr double NewEnterTime = 0.75 / 3;
    static constexpr double FontsRate = 15;

    static constexpr const char* LEFT_CLASS = "StoryRoleLeft";
    static constexpr const char* RIGHT_CLASS = "StoryRoleRight";

    // On `StoryRoleLeft` for `Position` 1, else `StoryRoleRight`: the emotion
    // clip stopped on the row's `emotion` label (frame 1, logged, when the
    // clip has no such label), the bubble and the text hidden, the name shown.
    explicit StoryMcImag(std::shared_ptr<const xmldata::Node_story> row);
    ~StoryMcImag() override;
    StoryMcImag(const StoryMcImag&) = delete;
    StoryMcImag& operator=(const StoryMcImag&) = delete;

    const std::shared_ptr<rt::MovieClip>& display() const { return display_; }

    // The picture of the name, anchored at its bottom-left corner, scaled to
    // fit the placeholder, at the placeholder's left and bottom, just below
    // it; nothing for a name the art library lacks.
    void fillImag(const std::string& name);
    // Shows the emotion clip and moves to x over NewEnterTime, then enterCom_SN.
    void startEnter(double x);
    // Hides the bubble and the text and fades out, then removeCom_SN.
    void startRemove();
    // Shows the bubble and types the line out at FontsRate characters a
    // second, then shows it whole and fires textMovieCom_SN.
    void startTextMovie();
    // Shows the whole line.
    void showAllText();
    // Stops the slide, the fade and the typewriter; no signal fires for them.
    void stopMovies();

    // How many characters of the line are shown.
    int textIndex() const { return textIndex_; }
    void setTextIndex(int index);

    // Stops its tweens, removes the listeners of its signals and its children.
    void destory();

    rt::TweenProperty tweenProperty(std::string_view name) override;

    // The line's characters (code points) and the text shown.
    static int characterCount(std::string_view text);
    std::string shownText() const;
    const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }
    const std::shared_ptr<rt::MovieClip>& emotionClip() const { return mc_biaoqing_; }
    const std::shared_ptr<rt::DisplayObject>& bubble() const { return bg_talk_; }

    rt::Signal<> removeCom_SN;
    rt::Signal<> enterCom_SN;
    rt::Signal<> textMovieCom_SN;

private:
    std::shared_ptr<const xmldata::Node_story> row_;
    std::shared_ptr<rt::MovieClip> display_;
    std::shared_ptr<rt::DisplayObject> pos_1_;
    std::shared_ptr<rt::MovieClip> mc_biaoqing_;
    std::shared_ptr<rt::TextField> fnt_story_;
    std::shared_ptr<rt::TextField> fnt_name_;
    std::shared_ptr<rt::DisplayObject> bg_talk_;
    std::shared_ptr<rt::Bitmap> picture_;
    std::shared_ptr<rt::Tween> textTween_;
    int textIndex_ = 0;
    bool destroyed_ = false;
};

}  // namespace story
