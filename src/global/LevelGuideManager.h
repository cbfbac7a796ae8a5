// The level guide's state that the lower layers read: whether a level or
// card-upgrade guide is running. Its steps, arrows and flow live with the
// tutorial screens, which set this flag while a guide runs.
#pragma once

namespace global {

class LevelGuideManager {
public:
    // True while a level or upgrade guide runs; lists refuse drags meanwhile.
    static bool isGuiding();
    static void setGuiding(bool guiding);
    // No guide running.
    static void reset();

private:
    static bool guiding_;
};

}  // namespace global
