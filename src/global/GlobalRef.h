// The stage, the game root, the top layer, the design and screen sizes, the
// frame rate and the application's active state with its two signals.
#pragma once

#include <memory>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Signal.h"
#include "runtime/Stage.h"

namespace global {

class GlobalRef {
public:
    GlobalRef() = delete;

    static inline std::shared_ptr<rt::DisplayObjectContainer> root;      // the game root
    static inline std::shared_ptr<rt::DisplayObjectContainer> topLayer;  // above the game root
    static inline double width = 640;                                    // design width
    static inline double height = 960;                                   // design height
    static inline double scale = 1;        // min(stageWidth / 640, stageHeight / 960)
    static inline double stageWidth = 0;   // full-screen width in device pixels
    static inline double stageHeight = 0;  // full-screen height in device pixels
    // The rate at which a count of clip frames becomes seconds.
    static constexpr double FPS = 24;
    static inline bool activateState = true;

    static inline rt::Signal<> App_Activate_SN;
    static inline rt::Signal<> APP_Deactivate_SN;

    // The stage, or nullptr before it is set (or after it is gone).
    static rt::Stage* stage();
    // Stores the stage, marks the application active, hooks the stage's
    // activate and deactivate events (once, however often it is set) and
    // applies the frame rate.
    static void setStage(rt::Stage& stage);

    static int frameRate() { return _frameRate; }
    // Stores the rate and applies it to the stage when one is set.
    static void setFrameRate(int rate);

    // Unhooks the stage and goes back to the start values: a fresh process.
    static void reset();

private:
    static void onActivate(rt::Event& e);
    static void onDeactivate(rt::Event& e);

    static inline std::weak_ptr<rt::Stage> stage_;
    static inline int _frameRate = 30;
};

}  // namespace global
