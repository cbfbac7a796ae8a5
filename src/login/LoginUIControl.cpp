/*
 * Keeps the single message hub in a function-local static: getInstance() builds it on first use,
 * reset() destroys it.
 */
#include "login/LoginUIControl.h"

#include <memory>

namespace login {

namespace {
std::unique_ptr<LoginUIControl>& slot() {
    static std::unique_ptr<LoginUIControl> instance;
    return instance;
}
}  // namespace

LoginUIControl& LoginUIControl::getInstance() {
    if (!slot()) slot() = std::make_unique<LoginUIControl>();
    return *slot();
}

// References taken earlier dangle after this; the next getInstance() builds a hub without the old
// listeners.
void LoginUIControl::reset() {
    slot().reset();
}

}  // namespace login
