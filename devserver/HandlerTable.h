// A table of handlers by name (an op of the account servers, and later a handler name of the
// game server) that a test may change while the server's threads look handlers up.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace devserver {

template <class Handler>
class HandlerTable {
public:
    // Adds the handler for a name, replacing the one it had.
    void set(const std::string& name, Handler handler) {
        const std::lock_guard lock(mutex_);
        handlers_.insert_or_assign(name, std::move(handler));
    }

    void remove(std::string_view name) {
        const std::lock_guard lock(mutex_);
        if (const auto it = handlers_.find(name); it != handlers_.end()) handlers_.erase(it);
    }

    // A copy of the handler, so that the caller runs it without holding the table.
    std::optional<Handler> find(std::string_view name) const {
        const std::lock_guard lock(mutex_);
        const auto it = handlers_.find(name);
        if (it == handlers_.end()) return std::nullopt;
        return it->second;
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace devserver
