// The user bar of the main shell (art UserBar): the player's level,
// experience, name and VIP icon, shown over the home scene and the encounter
// map. Its art carries its own layout; the bar stands at (0, 0).
#pragma once

#include <memory>

#include "ui/_SceneBase.h"

namespace rt {
class MovieClip;
}

namespace ui {

class UserBarScene : public _SceneBase {
public:
    UserBarScene();
    ~UserBarScene() override;

    void destory() override;

    // The VIP clip, and its glow while the VIP reward can be claimed.
    std::shared_ptr<rt::MovieClip> _mc_vip;
    std::shared_ptr<rt::MovieClip> _mc_shanshuo;
};

}  // namespace ui
