// The view-level events on the context's view dispatcher: jump to a main
// scene, refresh the window below, and the adventure reward wheel's two events.
#pragma once

#include <optional>
#include <string>
#include <typeindex>

#include "lightmvc/LightEvent.h"

namespace core {

class CoreViewEvent : public lightmvc::LightEvent {
public:
    static inline const std::string JumpScene = "jumpScene";
    static inline const std::string RefreshWindow = "refreshWindow";
    static inline const std::string HideZhuanpan = "showzhuangpan";
    static inline const std::string ZhuanpanJiangli = "zhuanpanJiangli";

    // The data's keys "scene", "label", "windowType" (a std::type_index) and
    // "data" fill the fields of those names.
    explicit CoreViewEvent(std::string type, const Data& payload = {});

    std::string scene;                          // a main-scene label
    int label = 0;                              // the tab to show inside the scene
    std::optional<std::type_index> windowType;  // a window class
    // `data` (filled by no sender) is rt::Event::data.
};

}  // namespace core
