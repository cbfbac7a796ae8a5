// The status bar of the main shell (art StatusBar): coins, premium cash,
// stamina and war flags, shown over every main scene. Its art carries its
// own layout; the bar stands at (0, 0).
#pragma once

#include "ui/_SceneBase.h"

namespace ui {

class StatusBarScene : public _SceneBase {
public:
    StatusBarScene();
    ~StatusBarScene() override;
};

}  // namespace ui
