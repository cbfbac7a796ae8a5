/*
 * Finds a button of the tab bar through the UI layer. The result is null while the layer or its
 * bar does not exist, and for a value that the switch does not name.
 */
#include "tutorial/ScreenLookups.h"

#include "ui/Button.h"
#include "ui/LayerController.h"
#include "ui/TabBarScene.h"
#include "ui/UiLayer.h"

namespace tutorial::lookup {

std::shared_ptr<rt::DisplayObject> tabButton(Tab tab) {
    const auto& layer = ui::LayerController::instance().uiLayer();
    if (!layer || !layer->tab_bar()) return nullptr;
    const ui::TabBarScene& tabs = *layer->tab_bar();
    switch (tab) {
        case Tab::Qiyu:
            return tabs.btn_qiyu();
        case Tab::Meiren:
            return tabs.btn_meiren();
        case Tab::Dongfu:
            return tabs.btn_dongfu();
    }
    return nullptr;
}

}  // namespace tutorial::lookup
