// Fills a log message's numbered placeholders with its arguments.
#pragma once

#include <string>

#include "lightmvc/ILogger.h"

namespace lightmvc {

class LogMessageParser {
public:
    // Each "{i}" replaced by args[i], one index after the other over the whole
    // text; placeholders without an argument stay.
    std::string parseMessage(const std::string& message, const LogArgs& args) const;
};

}  // namespace lightmvc
