// The wrapper of the push extension "com.alvorn.jpush": each operation calls
// one native function and does nothing without the extension; its status
// codes become MyEvents "onOpened", "onNotify" and "onMsg".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"

namespace rt {
class PushService;
class NativeStatusEvent;
}  // namespace rt

namespace login {

class AndroidLib : public rt::EventDispatcher {
public:
    static inline const std::string EVT_OPENED = "onOpened";
    static inline const std::string EVT_NOTIFY = "onNotify";
    static inline const std::string EVT_MSG = "onMsg";

    // With `withExtension` false the wrapper stays inert (a build without it).
    explicit AndroidLib(bool withExtension = true);
    ~AndroidLib() override;

    void initjpush();
    void regrecv();
    void setAlias(const std::string& alias);
    void setTags(const std::vector<std::string>& tags);
    void showToast(const std::string& msg);
    void stopPush();
    void resumeJpush();

    // The extension context, nullptr when missing.
    rt::PushService* extCtx() { return extCtx_.get(); }

private:
    void onStatus(rt::NativeStatusEvent& event);

    std::unique_ptr<rt::PushService> extCtx_;
};

}  // namespace login
