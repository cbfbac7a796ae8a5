// What the libraries above install into the ones below before the entry
// class starts: the device's manufacturer text, the table reader behind the
// globals and the sound table, the network display of the transport and the
// tutorial's click report of a drawer handle.
#pragma once

namespace shell {

void installStartupHooks();

}  // namespace shell
