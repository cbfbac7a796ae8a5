/*
 * Joins both names into the message, e.g. "Reply GetUserInitHandler without time_stamp".
 */
#include "net/MissingTimeError.h"

#include <string>

namespace net {

MissingTimeError::MissingTimeError(std::string_view rce, std::string_view wireName)
    : std::runtime_error("Reply " + std::string(rce) + " without " + std::string(wireName)) {}

}  // namespace net
