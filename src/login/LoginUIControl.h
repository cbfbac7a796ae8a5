// The message hub through which the login windows ask the login driver to
// close them or to switch from one to another.
#pragma once

#include <string>

#include "runtime/Signal.h"

namespace login {

class LoginUIControl {
public:
    static inline const std::string UI_MSG_CloseDenglu = "UI_MSG_CloseDenglu";
    static inline const std::string UI_MSG_CloseZhuce = "UI_MSG_CloseZhuce";
    static inline const std::string UI_MSG_CloseXuanqu = "UI_MSG_CloseXuanqu";
    static inline const std::string UI_MSG_FromDengluToZhuce = "UI_MSG_FromDengluToZhuce";

    static LoginUIControl& getInstance();
    static void reset();

    rt::Signal<const std::string&> uiMessage_SN;
};

}  // namespace login
