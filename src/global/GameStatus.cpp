/*
 * Keeps the status text in one static and announces each set through a signal.
 */
#include "global/GameStatus.h"

namespace global {

namespace {
std::string& current() {
    static std::string status = GameStatus::ST_NotInit;
    return status;
}
}  // namespace

const std::string& GameStatus::status() {
    return current();
}

void GameStatus::setStatus(const std::string& status) {
    // Stored before the dispatch, so a listener that calls status() reads the new value unless
    // another listener has set it again.
    current() = status;
    const std::string copy = status;  // a listener may set the status again
    change_SN().dispatch(copy);
}

rt::Signal<const std::string&>& GameStatus::change_SN() {
    static rt::Signal<const std::string&> signal;
    return signal;
}

void GameStatus::reset() {
    current() = ST_NotInit;
    change_SN().removeAll();
    isInBattle = false;
}

}  // namespace global
