// The encounter map's window links (the travelling merchant's window is the
// events' own and linked from there).
#pragma once

namespace view {

// Adds the encounter map's chapter-chest window and the adventure's to the shared operations' window
// links.
void installQiyuWindows();

}  // namespace view
