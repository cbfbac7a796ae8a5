// The core event that asks for the switch into a battle: a mode's model
// raises it on the core dispatcher after its battle reply, with the mode's
// keyword in `battleType`.
#pragma once

#include <string>

#include "lightmvc/LightEvent.h"

namespace core {

class CoreSwitchEvent : public lightmvc::LightEvent {
public:
    static inline const std::string SwitchToBattle = "switchToBattle";

    // The eight mode keywords, battle types 1 to 8 in this order.
    static inline const std::string Map = "map";
    static inline const std::string Lueduo = "lueduo";
    static inline const std::string Leitai = "leitai";
    static inline const std::string Maoxian = "maoxian";
    static inline const std::string Boss = "boss";
    static inline const std::string Monv = "monv";
    static inline const std::string JinkuangQugan = "jinkuangQugan";
    static inline const std::string JinkuangLveduo = "jinkuangLveduo";

    // The data's key "battleType" fills the field of that name.
    explicit CoreSwitchEvent(std::string type, const Data& payload = {});

    std::string battleType;

    // Raises "switchToBattle" with the keyword on the context's core
    // dispatcher, as the modes' models do.
    static void raise(const std::string& keyword);
};

}  // namespace core
