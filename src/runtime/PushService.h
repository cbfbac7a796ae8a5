// Stand-in of the push-notification extension "com.alvorn.jpush": its
// functions are recorded (the alias kept) and its status codes are raised by
// a test in the service's place.
#pragma once

#include <string>

#include "runtime/NativeExtension.h"

namespace rt {

class PushService : public NativeExtension {
public:
    static inline const std::string EXTENSION_ID = "com.alvorn.jpush";
    static inline const std::string FN_INIT = "init";
    static inline const std::string FN_REG = "reg";
    static inline const std::string FN_SET_ALIAS = "set_alias";
    static inline const std::string FN_SET_TAGS = "set_tags";
    static inline const std::string FN_TOAST = "toast";
    static inline const std::string FN_STOP = "stop";
    static inline const std::string FN_RESUME = "resume";
    // Status codes the service raises.
    static inline const std::string CODE_OPEN = "onOpen";
    static inline const std::string CODE_NOTIFY = "recv_notify";
    static inline const std::string CODE_MESSAGE = "recv_msg";

    PushService();

    const std::string& alias() const { return alias_; }
    bool stopped() const { return stopped_; }

private:
    std::string alias_;
    bool stopped_ = false;
};

}  // namespace rt
