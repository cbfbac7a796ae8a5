/*
 * Keeps a map from class name to three callbacks and runs the window operations through it. Each
 * operation fetches its link with find() and tests the callback it needs, so an unknown name and a
 * partly filled link are handled alike.
 */
#include "view/common/WindowLinks.h"

#include <map>
#include <utility>

namespace view {

namespace {
std::map<std::string, WindowLinks::Link>& links() {
    static std::map<std::string, WindowLinks::Link> all;
    return all;
}

// A copy: the window opened may install or replace links.
WindowLinks::Link find(const std::string& className) {
    const auto it = links().find(className);
    // An unknown name yields a Link whose callbacks are all empty, which callers read as "cannot
    // do this".
    return it == links().end() ? WindowLinks::Link{} : it->second;
}
}  // namespace

void WindowLinks::add(const std::string& className, Link link) {
    links()[className] = std::move(link);
}

bool WindowLinks::has(const std::string& className) {
    return links().count(className) > 0;
}

std::vector<std::string> WindowLinks::names() {
    std::vector<std::string> out;
    out.reserve(links().size());
    for (const auto& [name, link] : links()) out.push_back(name);
    return out;
}

// True means only that the link's callback was run.
bool WindowLinks::open(const std::string& className, ui::WindowParams params) {
    const Link link = find(className);
    if (!link.open) return false;
    link.open(std::move(params));
    return true;
}

void WindowLinks::openOnly(const std::string& className, ui::WindowParams params) {
    // Without an isOpen callback a window counts as closed, so each call opens another.
    if (!isOpen(className)) open(className, std::move(params));
}

bool WindowLinks::isOpen(const std::string& className) {
    const Link link = find(className);
    return link.isOpen && link.isOpen();
}

void WindowLinks::close(const std::string& className) {
    const Link link = find(className);
    if (link.close) link.close();
}

void WindowLinks::reset() {
    links().clear();
}

}  // namespace view
