/*
 * Maps each exact window class to its latest window and signals when that record changes. Windows
 * enter through record and leave through closeWND as they close, or when the whole map is cleared.
 */
#include "ui/WindowManager.h"

#include <vector>

#include "ui/_WindowBase.h"

namespace ui {

std::map<std::type_index, std::shared_ptr<_WindowBase>>& WindowManager::currentOpenWndDic() {
    static std::map<std::type_index, std::shared_ptr<_WindowBase>> record;
    return record;
}

void WindowManager::init() {}

void WindowManager::record(std::type_index type, std::shared_ptr<_WindowBase> window) {
    // An earlier window of the class is not closed here; it only loses its record.
    currentOpenWndDic()[type] = std::move(window);
    windowOp_SN.dispatch();
}

std::shared_ptr<_WindowBase> WindowManager::recorded(std::type_index type) {
    auto it = currentOpenWndDic().find(type);
    return it == currentOpenWndDic().end() ? nullptr : it->second;
}

void WindowManager::closeRecorded(std::type_index type) {
    // The local pointer keeps the window alive while its closing erases the record.
    if (const std::shared_ptr<_WindowBase> window = recorded(type)) window->close();
}

void WindowManager::open(const std::shared_ptr<_WindowBase>& window) {
    window->open();
}

bool WindowManager::hasWindowOpen() {
    return !currentOpenWndDic().empty();
}

std::vector<std::type_index> WindowManager::openWindowClasses() {
    std::vector<std::type_index> classes;
    for (const auto& entry : currentOpenWndDic()) classes.push_back(entry.first);
    return classes;
}

void WindowManager::closeWND(_WindowBase& window) {
    // The lookup uses the window's dynamic class, matching the typeid(W) it was recorded under.
    auto it = currentOpenWndDic().find(typeid(window));
    if (it != currentOpenWndDic().end() && it->second.get() == &window) currentOpenWndDic().erase(it);
    windowOp_SN.dispatch();
}

void WindowManager::closeAllWindow() {
    // Closing a window can erase map entries, so the loop walks a copy, which also keeps the
    // windows alive.
    std::vector<std::pair<std::type_index, std::shared_ptr<_WindowBase>>> at(currentOpenWndDic().begin(),
                                                                             currentOpenWndDic().end());
    for (const auto& [type, window] : at)
        if (recorded(type) == window) window->close();
    // Also drops whatever the closes left behind or newly recorded.
    currentOpenWndDic().clear();
    windowOp_SN.dispatch();
}

void WindowManager::reset() {
    currentOpenWndDic().clear();
    currentAlert = nullptr;
    windowOp_SN.removeAll();
}

}  // namespace ui
