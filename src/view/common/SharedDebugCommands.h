// The debug commands of the shared view operations: "jiban" shows the bond
// gift cards (and, on closing, the level-guide offer), "upgrade" offers the
// card-upgrade guide when it may start.
#pragma once

namespace view {

void installSharedDebugCommands();

}  // namespace view
