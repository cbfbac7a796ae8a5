/*
 * Funnels the five level methods through one threshold check, then stamps, formats and delivers
 * the entry to a single sink shared by every logger. Direct calls to logTrace skip the threshold.
 */
#include "lightmvc/Logger.h"

#include <cstdio>

#include "lightmvc/Context.h"
#include "runtime/Runtime.h"

namespace lightmvc {

namespace {
// A function-local static is built on first use, so a sink can be set even during another file's
// static initialisation.
Logger::Sink& sinkSlot() {
    static Logger::Sink sink;
    return sink;
}
}  // namespace

void Logger::setSink(Sink sink) {
    sinkSlot() = std::move(sink);
}

const char* Logger::levelName(std::uint32_t level) {
    switch (level) {
        case LogLevel::DEBUG:
            return "DEBUG";
        case LogLevel::INFO:
            return "INFO";
        case LogLevel::WARN:
            return "WARN";
        case LogLevel::ERROR:
            return "ERROR";
        case LogLevel::FATAL:
            return "FATAL";
        default:
            return "LOG";
    }
}

Logger::Sink Logger::standardErrorSink() {
    return [](const LogEntry& e) {
        std::fprintf(stderr, "[%s %d] %s\n", levelName(e.level), e.time, e.text.c_str());
    };
}

rt::Runtime::ErrorSink Logger::runtimeErrorSink() {
    // The context is fetched when an error arrives, not when this sink is made.
    return [](const std::string& message) { Context::getInsance().logger().error("{0}", {message}); };
}

void Logger::log(std::uint32_t level, const std::string& message, const LogArgs& args) {
    // Lower numbers are more severe: with a threshold of 8, warn (8) and error (4) pass while info
    // (16) stops here, before any formatting.
    if (level > Context::logLevel) return;
    logTrace(level, rt::getTimer(), message, args);
}

void Logger::debug(const std::string& message, const LogArgs& args) {
    log(LogLevel::DEBUG, message, args);
}
void Logger::info(const std::string& message, const LogArgs& args) {
    log(LogLevel::INFO, message, args);
}
void Logger::warn(const std::string& message, const LogArgs& args) {
    log(LogLevel::WARN, message, args);
}
void Logger::error(const std::string& message, const LogArgs& args) {
    log(LogLevel::ERROR, message, args);
}
void Logger::fatal(const std::string& message, const LogArgs& args) {
    log(LogLevel::FATAL, message, args);
}

void Logger::logTrace(std::uint32_t level, std::int32_t time, const std::string& message,
                      const LogArgs& args) {
    const Sink& sink = sinkSlot();
    // Calling an empty std::function would throw.
    if (!sink) return;
    sink(LogEntry{level, time, _messageParser.parseMessage(message, args)});
}

}  // namespace lightmvc
