// The arena's windows that others open by name: the prestige exchange that
// the arena scene opens, and the chest list, the claimed chest and the
// plunder (the skill compose opens the plunder).
#pragma once

namespace view {

// Adds "ShengwangDuihuanWindow", "LeitaiWindow", "BaoxiangWindow" and
// "LueduoWindow" to the shared operations' window links.
void installLeitaiWindows();

}  // namespace view
