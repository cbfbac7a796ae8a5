// The tab bar along the bottom of the main shell (art TabBar): five tab
// buttons that switch the main scenes, and the pointer clip that calls the
// player to the encounter-map tab. Its art carries its own layout; the bar
// itself stands at (0, 0) and slides down out of view by its height.
#pragma once

#include <memory>

#include "ui/_SceneBase.h"

namespace rt {
class MovieClip;
}

namespace ui {

class TabBarScene : public _SceneBase {
public:
    TabBarScene();
    ~TabBarScene() override;

    void destory() override;

    // The pointer clip: deaf to touches, hidden and stopped when built.
    std::shared_ptr<rt::MovieClip> _mc_yindao;
};

}  // namespace ui
