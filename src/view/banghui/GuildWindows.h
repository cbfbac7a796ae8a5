// The guild windows the shared operations open by name.
#pragma once

namespace view {

// Adds the guild list's, founding's, details', the hub's, the shop's, the red
// packets' and the guild war's windows to the shared operations' window links.
void installBanghuiWindows();

}  // namespace view
