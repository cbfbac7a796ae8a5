/*
 * Passes message and arguments straight to the shared placeholder filler, adding nothing.
 */
#include "lightmvc/LogMessageParser.h"

#include "global/TextOf.h"

namespace lightmvc {

std::string LogMessageParser::parseMessage(const std::string& message, const LogArgs& args) const {
    return global::fillPlaceholders(message, args);
}

}  // namespace lightmvc
