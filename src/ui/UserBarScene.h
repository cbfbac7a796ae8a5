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

class FontField;
class Position;
class ProgressManager;

class UserBarScene : public _SceneBase {
public:
    UserBarScene();
    ~UserBarScene() override;

    // Empties and drops the art, destroys the five widgets, drops the two
    // clips, then the base's release.
    void destory() override;

    std::shared_ptr<FontField> _fnt_prg_exp;
    std::shared_ptr<FontField> _fnt_lv;
    std::shared_ptr<FontField> _fnt_name;
    // The experience bar over prg_exp, with _fnt_prg_exp as its text.
    std::shared_ptr<ProgressManager> _prg_exp;
    // The VIP level's picture, in mc_vip.pos_vip.
    std::shared_ptr<Position> _pos_vip;
    // The VIP clip, and its glow while the VIP reward can be claimed.
    std::shared_ptr<rt::MovieClip> _mc_vip;
    std::shared_ptr<rt::MovieClip> _mc_shanshuo;
};

}  // namespace ui
