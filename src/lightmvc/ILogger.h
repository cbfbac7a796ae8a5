// The levelled logger of the context: debug 32, info 16, warn 8, error 4,
// fatal 2; each takes a message with "{0}", "{1}" ... and its arguments.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace lightmvc {

using LogArgs = std::vector<std::string>;

namespace LogLevel {
constexpr std::uint32_t DEBUG = 32;
constexpr std::uint32_t INFO = 16;
constexpr std::uint32_t WARN = 8;
constexpr std::uint32_t ERROR = 4;
constexpr std::uint32_t FATAL = 2;
}  // namespace LogLevel

class ILogger {
public:
    virtual ~ILogger() = default;
    virtual void debug(const std::string& message, const LogArgs& args = {}) = 0;
    virtual void info(const std::string& message, const LogArgs& args = {}) = 0;
    virtual void warn(const std::string& message, const LogArgs& args = {}) = 0;
    virtual void error(const std::string& message, const LogArgs& args = {}) = 0;
    virtual void fatal(const std::string& message, const LogArgs& args = {}) = 0;
};

}  // namespace lightmvc
