/*
 * Installs answers for three functions to track alias and stopped state; the other names are
 * merely recorded by call().
 */
#include "runtime/PushService.h"

namespace rt {

PushService::PushService() : NativeExtension(EXTENSION_ID) {
    setFunction(FN_SET_ALIAS, [this](const std::vector<std::string>& args) -> std::optional<std::string> {
        // Calling it without arguments clears the alias.
        alias_ = args.empty() ? std::string() : args.front();
        return std::nullopt;
    });
    setFunction(FN_STOP, [this](const std::vector<std::string>&) -> std::optional<std::string> {
        // Stopping leaves the alias in place for a later resume.
        stopped_ = true;
        return std::nullopt;
    });
    setFunction(FN_RESUME, [this](const std::vector<std::string>&) -> std::optional<std::string> {
        stopped_ = false;
        return std::nullopt;
    });
}

}  // namespace rt
