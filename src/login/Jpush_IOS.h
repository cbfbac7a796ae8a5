// The push object of the runtime's remote notifications (not selected in this
// build): subscribes once with the styles alert, badge and sound; the device
// token the runtime delivers becomes the token.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "login/IJpush.h"

namespace login {

class Jpush_IOS : public JPushBaseObj {
public:
    // A recording stand-in of the runtime's remote-notification subscriber.
    struct RemoteNotifications {
        std::vector<std::string> styles;  // set when subscribed
        int subscriptions = 0;
        std::function<void(const std::string& deviceToken)> onToken;
        // The runtime's delivery of the device token.
        void deliverToken(const std::string& deviceToken) {
            if (onToken) onToken(deviceToken);
        }
    };

    void init() override;
    RemoteNotifications& remote() { return remote_; }

private:
    RemoteNotifications remote_;
    bool inited_ = false;
};

}  // namespace login
