// The lookups both guides' pointing tables share: the open main scene or
// window of a class, and the tab bar's buttons. Each gives null while what it
// looks for is not on the stage, so a tick then changes nothing.
#pragma once

#include <memory>
#include <string>

#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"

namespace rt {
class DisplayObject;
}

namespace tutorial::lookup {

// The main scene of that name, while it is the one open.
template <class S>
std::shared_ptr<S> openScene(const std::string& name) {
    ui::WindowManager_New& scenes = ui::WindowManager_New::getInstance();
    if (!scenes.getWindowLabel(name)) return nullptr;
    return std::dynamic_pointer_cast<S>(scenes.getCurrentWindowOpened(name));
}

template <class W>
std::shared_ptr<W> openWindow() {
    return ui::WindowManager::getCurrentOpenedWindowByClass<W>();
}

enum class Tab { Qiyu, Meiren, Dongfu };

std::shared_ptr<rt::DisplayObject> tabButton(Tab tab);

}  // namespace tutorial::lookup
