// The context's logger: entries that pass the context's threshold go, with
// their level and the milliseconds since start, to the sink the application
// chose (standard error in the executable, a capture in tests; none discards).
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "lightmvc/ILogger.h"
#include "lightmvc/LogMessageParser.h"
#include "runtime/Runtime.h"

namespace lightmvc {

struct LogEntry {
    std::uint32_t level = 0;
    std::int32_t time = 0;  // milliseconds since the application started
    std::string text;       // the message with its placeholders filled
};

class Logger : public ILogger {
public:
    using Sink = std::function<void(const LogEntry&)>;

    void debug(const std::string& message, const LogArgs& args = {}) override;
    void info(const std::string& message, const LogArgs& args = {}) override;
    void warn(const std::string& message, const LogArgs& args = {}) override;
    void error(const std::string& message, const LogArgs& args = {}) override;
    void fatal(const std::string& message, const LogArgs& args = {}) override;

    // Where every entry ends: formats it and hands it to the sink.
    void logTrace(std::uint32_t level, std::int32_t time, const std::string& message, const LogArgs& args);

    static void setSink(Sink sink);
    // A sink that writes "[LEVEL time] text" lines to standard error.
    static Sink standardErrorSink();
    static const char* levelName(std::uint32_t level);
    // For rt::Runtime::setErrorSink: an exception the runtime caught at one of
    // its callback boundaries becomes an error entry of the context's logger.
    static rt::Runtime::ErrorSink runtimeErrorSink();

private:
    void log(std::uint32_t level, const std::string& message, const LogArgs& args);
    LogMessageParser _messageParser;
};

}  // namespace lightmvc
