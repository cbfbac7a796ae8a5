// What the arena opens by name: the rankings and the prestige exchange, plain
// frames until their features fill them; and the arena's own windows, which
// other features open by name (the skill compose opens the plunder).
#pragma once

#include "view/common/PlainFrameWindow.h"

namespace view {

class RankingWindow : public PlainFrameWindow {
public:
    explicit RankingWindow(ui::WindowParams params = {});
};

class ShengwangDuihuanWindow : public PlainFrameWindow {
public:
    explicit ShengwangDuihuanWindow(ui::WindowParams params = {});
};

// Adds "RankingWindow", "ShengwangDuihuanWindow", "LeitaiWindow",
// "BaoxiangWindow" and "LueduoWindow" to the shared operations' window links.
void installLeitaiWindows();

}  // namespace view
