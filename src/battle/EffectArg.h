// Presentation constants of card and portrait entry that the battle screen reads.
#pragma once

namespace battle {

struct EffectArg {
    struct KapaiEnter {
        double time;    // seconds, before the animation time scale
        double offset;  // points outside the card's place
    };
    struct TouxiangBarEnter {
        double time;     // seconds
        double stagger;  // seconds between two portraits
    };
    // Both ease out with a bounce.
    static constexpr KapaiEnter kapaiEnterArg{1, 320};
    static constexpr TouxiangBarEnter touxiangBarEnterArg{1, 0.2};
};

}  // namespace battle
