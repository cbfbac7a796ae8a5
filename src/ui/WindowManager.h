// The popup-window registry: every request makes a new window, recorded per
// exact class as the open window of that class until a window of the class
// closes. Features ask it whether a class is open, open a class only once,
// and close one class or all. It keeps no window alive beyond its record.
#pragma once

#include <map>
#include <memory>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "runtime/Signal.h"
#include "ui/WindowParams.h"

namespace ui {

class _WindowBase;

class WindowManager {
public:
    WindowManager() = delete;

    // Fires on every change of the record.
    static inline rt::Signal<> windowOp_SN;
    // The alert being shown, or null; only the alert window writes it (a
    // window clears it when it is destructed while named here).
    static inline _WindowBase* currentAlert = nullptr;

    // The start-up hook; the registry needs nothing from it.
    static void init();

    // A new window of the class with the params, recorded under its class
    // (replacing an earlier record), after which the signal fires; the caller
    // opens it. A throwing constructor records nothing.
    template <class W>
    static std::shared_ptr<W> getWindowByClass(WindowParams params = {}) {
        static_assert(std::is_base_of_v<_WindowBase, W>, "a popup window derives from _WindowBase");
        auto window = std::make_shared<W>(std::move(params));
        record(typeid(W), window);
        return window;
    }
    // getWindowByClass and open, when no window of the class is recorded.
    template <class W>
    static void openOnlyWinodw(WindowParams params = {}) {
        if (!recorded(typeid(W))) open(getWindowByClass<W>(std::move(params)));
    }
    template <class W>
    static std::shared_ptr<W> getCurrentOpenedWindowByClass() {
        return std::static_pointer_cast<W>(recorded(typeid(W)));
    }
    // Closes the recorded window of the class, if any.
    template <class W>
    static void closeWindowByClass() {
        closeRecorded(typeid(W));
    }

    static bool hasWindowOpen();
    // The classes of the windows recorded as open, in the record's order.
    static std::vector<std::type_index> openWindowClasses();
    // Told by a window's parent while the window closes: forgets the record
    // of the window's class when the record names this window (a newer window
    // of the class keeps its record), and fires the signal either way.
    static void closeWND(_WindowBase& window);
    // Closes each window recorded at the call and still recorded at its turn,
    // then empties the record and fires the signal once.
    static void closeAllWindow();

    // An empty record, no alert, no listeners: the state of a fresh process.
    static void reset();

private:
    static void record(std::type_index type, std::shared_ptr<_WindowBase> window);
    static std::shared_ptr<_WindowBase> recorded(std::type_index type);
    static void closeRecorded(std::type_index type);
    static void open(const std::shared_ptr<_WindowBase>& window);
    // The window recorded per class.
    static std::map<std::type_index, std::shared_ptr<_WindowBase>>& currentOpenWndDic();
};

}  // namespace ui
