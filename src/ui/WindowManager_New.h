// The scene manager: the five main scenes by name, at most one open scene per
// name, in the scene layer. Every open of a closed name makes a new scene; a
// closed scene is never used again. The class pool starts empty and is filled
// at start-up by the layer that knows the scenes.
#pragma once

#include <any>
#include <map>
#include <memory>
#include <string>
#include <typeindex>

#include "ui/ViewBuild.h"

namespace rt {
class DisplayObjectContainer;
}

namespace ui {

class Wnd_Base;

class WindowManager_New {
public:
    static inline const std::string DongfuSceneWindow = "DongfuSceneWindow";
    static inline const std::string JishiSceneWindow = "JishiSceneWindow";
    static inline const std::string LeitaiSceneWindow = "LeitaiSceneWindow";
    static inline const std::string MeirenSceneWindow = "MeirenSceneWindow";
    static inline const std::string QiyuSceneWindow = "QiyuSceneWindow";

    // The manager, made on first use with a placeholder container.
    static WindowManager_New& getInstance();
    // A new manager and an empty class pool: the state of a fresh process.
    static void reset();

    // Adds a scene class under a name that has none (true); false when the
    // name is taken.
    template <class W>
    static bool addNewWidowPool(const std::string& name) {
        return addNewWidowPool(name, typeid(W), viewClass<W, Wnd_Base>());
    }
    static bool addNewWidowPool(const std::string& name, std::type_index type, ViewClass<Wnd_Base> make);

    // The container of the scenes from now on.
    void setLayer(std::shared_ptr<rt::DisplayObjectContainer> layer);
    const std::shared_ptr<rt::DisplayObjectContainer>& windowLayer() const { return m_container; }

    // Opens the scene of the name and returns it. When that scene is open
    // already, its container is only raised and null is returned (no hook
    // runs, the arguments are ignored). Throws std::logic_error for a name
    // without a class, or while there is no container (after clear, before
    // setLayer).
    std::shared_ptr<Wnd_Base> openWindow(const std::string& name, const std::any& first = {},
                                         const std::any& second = {});
    // Called by a scene at the end of its close: its name is marked closed,
    // its record dropped, its container taken off the layer.
    void closeComplete(Wnd_Base& scene);
    // Whether the scene of the name is open; any name may be asked.
    bool getWindowLabel(const std::string& name);
    // The open scene of the name, or null.
    std::shared_ptr<Wnd_Base> getCurrentWindowOpened(const std::string& name) const;
    // Closes every open scene, removes everything from the container, drops
    // it, and starts empty tables; setLayer comes before the next open.
    void clear();

private:
    struct PoolEntry {
        std::type_index type;
        ViewClass<Wnd_Base> make;
    };
    static std::map<std::string, PoolEntry>& pool();

    WindowManager_New();

    std::map<std::string, bool> m_windowLabels;
    std::map<std::string, std::shared_ptr<Wnd_Base>> m_currentWindowOpened;
    std::shared_ptr<rt::DisplayObjectContainer> m_container;
};

}  // namespace ui
