/*
 * Passes the opener's params to the chooser window's list and carries the choice back to the
 * opener's callback. The params stay in the window and are read through the window pointer, which
 * the methods run after initialize test first. Both a choice and the close button end in the
 * window's close.
 */
#include "ui/MDI_CommonKapaiChoose.h"

#include <vector>

#include "core/QorEvent.h"
#include "ui/Button.h"
#include "ui/IGridItemMax.h"
#include "ui/ScrollControllerMax.h"

namespace ui {

void MDI_CommonKapaiChoose::initialize(const std::any&) {
    addViewListener(*window->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_CommonKapaiChoose::onClose);
    const WindowParams& params = window->_params;
    if (const auto* cls = params.get<GridItemMaxClass>(CommonChooseKapaiWindow::ITEM_CLASS))
        window->scroller()->initClass(*cls);
    // Rows given without an item class are ignored.
    if (const auto* rows = params.get<std::vector<std::any>>(CommonChooseKapaiWindow::DATA_ARRAY))
        if (params.has(CommonChooseKapaiWindow::ITEM_CLASS)) window->scroller()->setData(*rows);
}

void MDI_CommonKapaiChoose::excutCallBack(const std::any& chosen) {
    if (!window) return;
    // Held: the callback may close the window, which destroys this mediator.
    const auto self = shared_from_this();
    // Copied because callBack and extra point into it and must outlive a window that the callback
    // closes.
    const WindowParams params = window->_params;
    if (const auto* callBack =
            params.get<CommonChooseKapaiWindow::Callback>(CommonChooseKapaiWindow::CALL_BACK);
        callBack && *callBack) {
        // A choice A with extra arguments B and C calls back with A, B, C.
        CommonChooseKapaiWindow::Args args{chosen};
        if (const auto* extra = params.get<std::vector<std::any>>(CommonChooseKapaiWindow::CALL_ARGS))
            args.insert(args.end(), extra->begin(), extra->end());
        (*callBack)(args);
    }
    // Tested again, since the pointer may have been cleared during the callback.
    if (window) window->close();
}

void MDI_CommonKapaiChoose::onClose(rt::Event&) {
    if (window) window->close();
}

void MDI_CommonKapaiChoose::destroy() {
    lightmvc::Mediator::destroy();
}

std::any MDI_CommonKapaiChoose::getParamsByAttr(const std::string& name) const {
    if (!window || !window->_params.isObject() || !window->_params.has(name)) return {};
    if (const auto* object = window->_params.as<WindowParams::Object>()) {
        const auto it = object->find(name);
        if (it != object->end()) return it->second;
    }
    return {};
}

}  // namespace ui
