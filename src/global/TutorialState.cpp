/*
 * Keeps one process-wide tutorial state; a reset assigns over it, so references stay valid.
 */
#include "global/TutorialState.h"

namespace global {

TutorialState& TutorialState::getInstance() {
    static TutorialState state;
    return state;
}

void TutorialState::reset() {
    getInstance() = TutorialState();
}

}  // namespace global
