/*
 * Creates the layers first, since the scene manager is then given the window layer they provide;
 * the popup registry starts last.
 */
#include "ui/DisplayStack.h"

#include "ui/LayerController.h"
#include "ui/WindowLayer.h"
#include "ui/WindowManager.h"
#include "ui/WindowManager_New.h"

namespace ui {

void initDisplayStack(rt::DisplayObjectContainer& root) {
    LayerController::instance().init(root);
    WindowManager_New::getInstance().setLayer(LayerController::instance().newWindowLayer());
    WindowManager::init();
}

}  // namespace ui
