/*
 * Answers each call from the live display tree and window managers and keeps nothing, so callers
 * ask again after a scene change and check the pointers for null.
 */
#include "view/dongfu/GrowthFlights.h"

#include "runtime/DisplayObject.h"
#include "ui/LayerController.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"
#include "ui/WindowManager_New.h"
#include "view/dongfu/Wnd_DongfuScene.h"

namespace view::growth {

rt::Rectangle stageBounds(const rt::DisplayObject& object) {
    // Climbs to the ancestor without a parent; a detached object is its own root and gets its
    // bounds in its own space.
    const rt::DisplayObject* root = &object;
    while (root->parent()) root = root->parent();
    return object.getBounds(root);
}

std::shared_ptr<Wnd_DongfuScene> openHome() {
    auto& scenes = ui::WindowManager_New::getInstance();
    return std::dynamic_pointer_cast<Wnd_DongfuScene>(
        scenes.getCurrentWindowOpened(ui::WindowManager_New::DongfuSceneWindow));
}

bool encounterMapOpen() {
    return ui::WindowManager_New::getInstance().getWindowLabel(ui::WindowManager_New::QiyuSceneWindow);
}

std::shared_ptr<ui::Button> tabBarHome() {
    const auto& layer = ui::LayerController::instance().uiLayer();
    return layer && layer->tab_bar() ? layer->tab_bar()->btn_dongfu() : nullptr;
}

}  // namespace view::growth
