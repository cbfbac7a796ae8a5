/*
 * Opens and closes named scenes on one layer. A static pool maps names to functions that make
 * scenes, and the manager holds a label and a scene pointer per name, which openWindow sets and
 * closeComplete clears together. The pool entry and the container must both be in place before a
 * name is opened.
 */
#include "ui/WindowManager_New.h"

#include <stdexcept>
#include <vector>

#include "runtime/Sprite.h"
#include "ui/Wnd_Base.h"

namespace ui {

namespace {
// Held by pointer so that reset can destroy the manager and getInstance can make another.
std::unique_ptr<WindowManager_New>& instanceSlot() {
    static std::unique_ptr<WindowManager_New> slot;
    return slot;
}
}  // namespace

std::map<std::string, WindowManager_New::PoolEntry>& WindowManager_New::pool() {
    static std::map<std::string, PoolEntry> classes;
    return classes;
}

WindowManager_New::WindowManager_New() : m_container(std::make_shared<rt::Sprite>()) {}

WindowManager_New& WindowManager_New::getInstance() {
    // Plain new is used because make_unique cannot reach the private constructor.
    if (!instanceSlot()) instanceSlot().reset(new WindowManager_New());
    return *instanceSlot();
}

void WindowManager_New::reset() {
    instanceSlot().reset();
    pool().clear();
}

bool WindowManager_New::addNewWidowPool(const std::string& name, std::type_index type,
                                        ViewClass<Wnd_Base> make) {
    // emplace leaves an existing entry untouched, so the first class registered under a name
    // stays.
    return pool().emplace(name, PoolEntry{type, make}).second;
}

void WindowManager_New::setLayer(std::shared_ptr<rt::DisplayObjectContainer> layer) {
    m_container = std::move(layer);
}

std::shared_ptr<Wnd_Base> WindowManager_New::openWindow(const std::string& name, const std::any& first,
                                                        const std::any& second) {
    if (!m_container) throw std::logic_error("the scene manager has no layer to open " + name + " on");
    if (getWindowLabel(name)) {
        if (const auto& open = m_currentWindowOpened[name]) m_container->addChild(open->windowContainer());
        return nullptr;
    }
    auto entry = pool().find(name);
    if (entry == pool().end()) throw std::logic_error("no scene class is registered as " + name);
    std::shared_ptr<Wnd_Base> scene = entry->second.make();
    // Both tables are filled before the scene's own openWindow runs, so code called from there
    // finds the name open, and a scene that closes during its opening is still found by
    // closeComplete.
    m_windowLabels[name] = true;
    m_currentWindowOpened[name] = scene;
    m_container->addChild(scene->windowContainer());
    scene->windowContainer()->setVisible(true);
    scene->openWindow(*this, first, second);
    return scene;
}

void WindowManager_New::closeComplete(Wnd_Base& scene) {
    // The scene's own record only: a scene closed a second time, or one made
    // outside the manager, leaves the names alone.
    for (auto& [name, open] : m_currentWindowOpened) {
        if (open.get() != &scene) continue;
        m_windowLabels[name] = false;
        open.reset();
        break;
    }
    const auto& container = scene.windowContainer();
    // After setLayer has switched layers, an older scene's container has a different parent and is
    // left there.
    if (container && m_container && container->parent() == m_container.get())
        m_container->removeChild(*container);
}

bool WindowManager_New::getWindowLabel(const std::string& name) {
    // Indexing adds a false entry for an unknown name, which is why this method is not const.
    return m_windowLabels[name];
}

std::shared_ptr<Wnd_Base> WindowManager_New::getCurrentWindowOpened(const std::string& name) const {
    auto it = m_currentWindowOpened.find(name);
    // A closed name keeps its entry with an empty pointer, so it yields null just as an unknown
    // name does.
    return it == m_currentWindowOpened.end() ? nullptr : it->second;
}

void WindowManager_New::clear() {
    // Closing resets the pointers in the table, so the scenes are first copied here, which also
    // keeps each one alive through its closeWindow.
    std::vector<std::shared_ptr<Wnd_Base>> open;
    for (const auto& [name, scene] : m_currentWindowOpened)
        if (scene) open.push_back(scene);
    for (const auto& scene : open) scene->closeWindow();
    if (m_container)
        while (m_container->numChildren() > 0) m_container->removeChildAt(0);
    m_container.reset();
    m_windowLabels.clear();
    m_currentWindowOpened.clear();
}

}  // namespace ui
