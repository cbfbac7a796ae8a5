// The Android push object: the extension wrapper made once at start-up
// ("reg" then "init"); the alias is the account id followed by the user id,
// and it is the token reported to the union-account server.
#pragma once

#include "login/IJpush.h"

namespace rt {
class PushService;
}

namespace login {

class AndroidLib;

class Jpush_Android : public JPushBaseObj {
public:
    // Makes the wrapper of "com.alvorn.jpush" and calls "reg" and "init";
    // a later call does nothing.
    static void PreInit();
    // The wrapper once PreInit has made it, else nullptr.
    static AndroidLib* ext();
    // The extension once PreInit has made it, else nullptr.
    static rt::PushService* extension();
    // Drops the wrapper: the state of a fresh process. A program calls it
    // before it ends, while the runtime's list of extensions still stands.
    static void reset();
    // For tests: the next PreInit makes an inert wrapper (no extension).
    static void setExtensionMissing(bool missing);

    // The alias from the session data, set at the service; success_SN
    // fires before init returns.
    void init() override;
};

}  // namespace login
