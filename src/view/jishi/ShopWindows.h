// The market's windows that other features open by class name.
#pragma once

namespace view {

// Adds the recharge, VIP, gift-pack and obtained-items windows to the shared
// operations' window links.
void installJishiWindows();

}  // namespace view
