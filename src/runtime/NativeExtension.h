// The stand-in of a native extension of the mobile platform: named functions
// that are recorded (and answered by a test, when it installs an answer) and
// status events that a test or a configured stand-in raises in the
// platform's place, delivered by poll() on the main loop.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/EventDispatcher.h"

namespace rt {

class NativeStatusEvent : public Event {
public:
    static inline const std::string STATUS = "status";
    NativeStatusEvent(std::string code, std::string level)
        : Event(STATUS), code_(std::move(code)), level_(std::move(level)) {}
    const std::string& code() const { return code_; }
    // The text that came with the status.
    const std::string& level() const { return level_; }

private:
    std::string code_;
    std::string level_;
};

class NativeExtension : public EventDispatcher {
public:
    struct Call {
        std::string function;
        std::vector<std::string> args;
        friend bool operator==(const Call&, const Call&) = default;
    };
    using Function = std::function<std::optional<std::string>(const std::vector<std::string>&)>;

    explicit NativeExtension(std::string id);
    ~NativeExtension() override;

    const std::string& id() const { return id_; }

    // Records the call; the result is the installed answer's, else nothing.
    std::optional<std::string> call(const std::string& function, std::vector<std::string> args = {});
    void setFunction(const std::string& function, Function answer) { answers_[function] = std::move(answer); }
    const std::vector<Call>& calls() const { return calls_; }
    std::vector<std::string> functionsCalled() const;

    // Queues a status event; poll() delivers the queue in order.
    void raiseStatus(std::string code, std::string level);
    void poll();
    // poll() of every live extension.
    static void pollAll();

private:
    std::string id_;
    std::unordered_map<std::string, Function> answers_;
    std::vector<Call> calls_;
    std::vector<std::pair<std::string, std::string>> pending_;
};

}  // namespace rt
