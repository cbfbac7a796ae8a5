#include "devserver/Handlers.h"

#include <utility>

namespace devserver {

OpHandler replyWith(Json reply) {
    return [reply = std::move(reply)](const Params&) { return reply; };
}

}  // namespace devserver
