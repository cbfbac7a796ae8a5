// The links the heroines' folder installs for windows that other features
// open by name.
#pragma once

namespace view {

// Adds the line-up and card-obtained windows to the shared operations' window links.
void installMeirenWindows();

}  // namespace view
