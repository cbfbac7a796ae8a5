// Shared view operations that read models and open feature windows. It
// derives from the UI framework's class of the same name, so feature code
// sees one class of the name.
#pragma once

#include "ui/CommonControlFun.h"

namespace view {

class CommonControlFun : public ui::CommonControlFun {
public:
    CommonControlFun() = delete;

    // When the map model asks for the map-cleared hint: clears the flag,
    // then shows the alert "通关提示". OK moves the open encounter map scene
    // to the new map and then shows a due level-up window; cancel shows only
    // the level-up window.
    static void showTongguanAlert();

    // The event data on the device are outdated: the top dialog says so
    // with its cancel button disabled, and either button leaves the game
    // for the login road (ViewControl::reEnterGame). Counted as the
    // framework's prompt is.
    static void reLoadGame();
};

}  // namespace view
