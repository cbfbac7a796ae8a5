#include "core/CoreEvent.h"

namespace core {

CoreEvent::CoreEvent(std::string type, const Data& data) : LightEvent(std::move(type), data) {}

}  // namespace core
