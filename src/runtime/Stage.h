// The root of the display tree: the screen it fills (full-screen size), the
// design canvas scaled onto it (show-all by default), frame rate and focus.
#pragma once

#include <memory>
#include <string>

#include "runtime/DisplayObjectContainer.h"

namespace rt {

struct StageScaleMode {
    static inline const std::string SHOW_ALL = "showAll";
    static inline const std::string NO_SCALE = "noScale";
    static inline const std::string EXACT_FIT = "exactFit";
    static inline const std::string NO_BORDER = "noBorder";
};

// Any combination of "T"/"B" and "L"/"R"; "" centres both ways.
struct StageAlign {
    static inline const std::string CENTER = "";
    static inline const std::string TOP = "T";
    static inline const std::string BOTTOM = "B";
    static inline const std::string LEFT = "L";
    static inline const std::string RIGHT = "R";
    static inline const std::string TOP_LEFT = "TL";
};

struct StageDisplayState {
    static inline const std::string NORMAL = "normal";
    static inline const std::string FULL_SCREEN = "fullScreen";
    static inline const std::string FULL_SCREEN_INTERACTIVE = "fullScreenInteractive";
};

struct StageQuality {
    static inline const std::string LOW = "low";
    static inline const std::string MEDIUM = "medium";
    static inline const std::string HIGH = "high";
    static inline const std::string BEST = "best";
};

class Stage : public DisplayObjectContainer {
public:
    Stage(int screenWidth, int screenHeight, int designWidth = 640, int designHeight = 960);

    // The screen in device pixels (a setting of the executable).
    int fullScreenWidth() const { return screenWidth_; }
    int fullScreenHeight() const { return screenHeight_; }
    // Changes the screen size and dispatches RESIZE on the stage.
    void setScreenSize(int width, int height);
    // The design canvas in any scaling mode, the screen without scaling.
    double stageWidth() const;
    double stageHeight() const;
    int designWidth() const { return designWidth_; }
    int designHeight() const { return designHeight_; }

    const std::string& scaleMode() const { return scaleMode_; }
    void setScaleMode(const std::string& mode) { assign(scaleMode_, mode); }
    const std::string& align() const { return align_; }
    void setAlign(const std::string& align) { assign(align_, align); }
    const std::string& displayState() const { return displayState_; }
    void setDisplayState(const std::string& state) { displayState_ = state; }
    // Kept for the game to read back; drawing is always anti-aliased.
    const std::string& quality() const { return quality_; }
    void setQuality(const std::string& quality) { quality_ = quality; }
    // Frames per second; a change applies from the next frame on.
    double frameRate() const { return frameRate_; }
    void setFrameRate(double fps);
    // Colour of the screen around and under the content (0xRRGGBB).
    std::uint32_t color() const { return color_; }
    void setColor(std::uint32_t rgb) { assign(color_, rgb & 0xFFFFFF); }

    // The object with keyboard focus (nullptr: the stage). Moving it
    // dispatches FOCUS_OUT on the old holder, then FOCUS_IN on the new one.
    std::shared_ptr<DisplayObject> focus() const { return focus_.lock(); }
    void setFocus(const std::shared_ptr<DisplayObject>& object);

    // The soft keyboard stand-in: raising it records its height and
    // dispatches SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE on the stage;
    // lowering it (when raised) dispatches SOFT_KEYBOARD_DEACTIVATE.
    void raiseSoftKeyboard(double height);
    void lowerSoftKeyboard();
    // The raised keyboard's height; 0 while none is raised.
    double softKeyboardHeight() const { return softKeyboardHeight_; }

    // Stage (design) coordinates to screen pixels, and back.
    Matrix screenMatrix() const;
    Point screenToStage(Point screen) const;

    // The object that takes a pointer event at a stage point: the topmost
    // interactive object under it whose input is enabled along its path, or
    // the stage itself.
    std::shared_ptr<DisplayObject> hitTarget(Point stagePoint);

private:
    // Returns whether anything drawn is hit; sets `target` when an enabled
    // interactive object takes it.
    bool findTarget(const std::shared_ptr<DisplayObject>& node, Point inParent,
                    std::shared_ptr<DisplayObject>& target) const;

    int screenWidth_, screenHeight_, designWidth_, designHeight_;
    std::string scaleMode_ = StageScaleMode::SHOW_ALL;
    std::string align_ = StageAlign::CENTER;
    std::string displayState_ = StageDisplayState::NORMAL;
    std::string quality_ = StageQuality::HIGH;
    double frameRate_ = 30;
    std::uint32_t color_ = 0x000000;
    std::weak_ptr<DisplayObject> focus_;
    double softKeyboardHeight_ = 0;
    bool softKeyboardRaised_ = false;
};

}  // namespace rt
