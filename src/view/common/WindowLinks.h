// The popup windows of the features that the shared operations open, by
// class name. The feature libraries lie above the shared views, so each one
// adds its windows here at start-up (WindowLinks::of<W>() gives the registry's
// operations on the class); until then a name opens nothing.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/WindowManager.h"
#include "ui/WindowParams.h"
#include "ui/_WindowBase.h"

namespace view {

class WindowLinks {
public:
    WindowLinks() = delete;

    struct Link {
        // A new window of the class through the registry, opened.
        std::function<void(ui::WindowParams)> open;
        // Whether a window of the class is recorded as open.
        std::function<bool()> isOpen;
        // Closes the recorded window of the class, if any.
        std::function<void()> close;
    };

    template <class W>
    static Link of() {
        return {[](ui::WindowParams params) {
                    ui::WindowManager::getWindowByClass<W>(std::move(params))->open();
                },
                [] { return ui::WindowManager::getCurrentOpenedWindowByClass<W>() != nullptr; },
                [] { ui::WindowManager::closeWindowByClass<W>(); }};
    }

    // Adds or replaces the link of the class name.
    static void add(const std::string& className, Link link);
    // Adds W's link under its class name.
    template <class W>
    static void add(const std::string& className) {
        add(className, of<W>());
    }
    static bool has(const std::string& className);
    // The class names that have a link, in name order.
    static std::vector<std::string> names();

    // Opens a new window of the class; false (nothing opened) without a link.
    static bool open(const std::string& className, ui::WindowParams params = {});
    // Opens one when none of the class is recorded as open.
    static void openOnly(const std::string& className, ui::WindowParams params = {});
    static bool isOpen(const std::string& className);
    static void close(const std::string& className);

    // No links: the state of a fresh process.
    static void reset();
};

}  // namespace view
