// The push service as the client starts it: its native extension made once,
// its receiver registered and the service initialised.
#pragma once

namespace rt {
class PushService;
}

namespace login {

class Jpush_Android {
public:
    Jpush_Android() = delete;

    // Makes the extension "com.alvorn.jpush" and calls its "reg" and "init";
    // a later call does nothing.
    static void PreInit();
    // The extension once PreInit has made it, else nullptr.
    static rt::PushService* extension();
    // Drops the extension: the state of a fresh process. A program calls it
    // before it ends, while the runtime's list of extensions still stands.
    static void reset();
};

}  // namespace login
