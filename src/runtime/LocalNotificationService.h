// Stand-in of the local-notification extension
// "com.kwellan.localnotification": its one function takes a JSON text
// {method, ...}; the stand-in keeps the notifications that would be shown.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "runtime/NativeExtension.h"

namespace rt {

class LocalNotificationService : public NativeExtension {
public:
    static inline const std::string EXTENSION_ID = "com.kwellan.localnotification";
    static inline const std::string FUNCTION = "kw_localnoti_function";

    struct Notification {
        std::int64_t interval = 0;  // seconds from the registration to the first showing
        std::string body;
        std::int64_t circulation = 0;  // repeat period in seconds; 0 = once
        // Seconds from the registration to the first showing the service
        // makes: a repeating notification whose moment has passed (interval
        // 0 or below) first shows at its next occurrence, the interval plus
        // as many whole periods as bring it past now; a one-off one whose
        // moment has passed shows at once (0).
        std::int64_t firstShowing = 0;
    };

    // The rule above, for a received interval and repeat period.
    static std::int64_t firstShowingOf(std::int64_t interval, std::int64_t circulation);

    LocalNotificationService();

    // Registered notifications by id.
    const std::map<std::int64_t, Notification>& scheduled() const { return scheduled_; }
    const std::string& appName() const { return appName_; }

private:
    // A malformed request raises the status "error" with its reason.
    void handle(const std::string& json);

    std::map<std::int64_t, Notification> scheduled_;
    std::string appName_;
};

}  // namespace rt
