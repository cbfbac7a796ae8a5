// What the libraries above install into the ones below before the entry
// class starts: the device's manufacturer text, the table reader behind the
// globals and the sound table, the network display of the transport and the
// back key's exit actions.
#pragma once

namespace shell {

void installStartupHooks();

}  // namespace shell
