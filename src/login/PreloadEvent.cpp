/*
 * Passes type and payload on to LightEvent, adding no state.
 */
#include "login/PreloadEvent.h"

namespace login {

PreloadEvent::PreloadEvent(std::string type, const Data& payload) : LightEvent(std::move(type), payload) {}

}  // namespace login
