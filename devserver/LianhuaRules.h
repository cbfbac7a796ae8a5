// The devserver's furnace rules, as the dev data's kapai, item and const
// tables have them: the souls and copper fee of melting each card kind, the
// card each fragment item composes with the count it needs, and the level
// from which the furnace melts.
#pragma once

#include <cstdint>
#include <map>

namespace devserver {

struct LianhuaRules {
    struct Kind {
        std::int32_t hun = 0;
        std::int32_t fee = 0;
    };
    struct Fragment {
        std::int32_t card = 0;
        std::int32_t need = 0;
    };
    // "lainhualu_lv".
    std::int32_t furnaceLevel = 12;
    std::map<std::int32_t, Kind> kinds;
    std::map<std::int32_t, Fragment> fragments;
};

// The dev data's rules (LianhuaOps.cpp).
LianhuaRules devLianhuaRules();

// The furnace family of the player state.
struct LianhuaState {
    LianhuaRules lianhuaRules = devLianhuaRules();
};

}  // namespace devserver
