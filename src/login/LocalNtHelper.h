// The client's side of the local-notification extension
// "com.kwellan.localnotification": every call goes to its one function
// "kw_localnoti_function" as the JSON text of the call's fields and a member
// "method" naming the call. Without the extension every call does nothing.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace rt {
class Event;
class NativeExtension;
}  // namespace rt

namespace login {

class NotificationObj;

class LocalNtHelper {
public:
    // Where the extension comes from; the default makes the runtime's
    // stand-in. A source that gives nothing stands for a device without the
    // extension.
    using ExtensionSource = std::function<std::unique_ptr<rt::NativeExtension>()>;

    static LocalNtHelper& instance();
    // Drops the instance (and its extension); the next use makes a new one
    // from `source`, or from the default when none is given.
    static void reset(ExtensionSource source = nullptr);

    ~LocalNtHelper();
    LocalNtHelper(const LocalNtHelper&) = delete;
    LocalNtHelper& operator=(const LocalNtHelper&) = delete;

    // Each returns what the extension answers; nothing without it.
    std::optional<std::string> init(const std::string& appicon, const std::string& appname);
    // Sends the record's id, its interval as read now, its body and the
    // repeat period in seconds.
    std::optional<std::string> registerCircNotification(const NotificationObj& record, int circulation);
    std::optional<std::string> registerNotification(const NotificationObj& record);
    std::optional<std::string> unregisterNotification(int id);
    // maxid + 1, which becomes maxid; no native call.
    int createNtId();

    // The largest id registered in this run (0 at start).
    int maxid() const { return maxid_; }
    // The extension, or null when the device has none.
    rt::NativeExtension* extension() const { return context_.get(); }

private:
    explicit LocalNtHelper(const ExtensionSource& source);
    std::optional<std::string> callExtensionFunction(const std::string& requestJson);
    void onStatus(rt::Event& event);

    std::unique_ptr<rt::NativeExtension> context_;
    int maxid_ = 0;
};

}  // namespace login
