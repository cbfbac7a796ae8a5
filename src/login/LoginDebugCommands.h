// The debug console's commands of the login road.
#pragma once

namespace login {

// "paidui WAIT COUNT": the login queue of a server named "测试服务器", with
// that wait in seconds and that many players ahead.
void installLoginDebugCommands();

}  // namespace login
