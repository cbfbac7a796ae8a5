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

class Button;

class TabBarScene : public _SceneBase {
public:
    // The names the home, heroines and encounter-map buttons carry in their
    // clicks (the tutorial waits for them); market and arena carry none.
    static constexpr const char* BTN_DONGFU = "btn_dongfu";
    static constexpr const char* BTN_MEIREN = "btn_meiren";
    static constexpr const char* BTN_QIYU = "btn_qiyu";

    TabBarScene();
    ~TabBarScene() override;

    // Shows the pointer clip and starts it when it is not playing.
    void showQiyuYingdao();
    // Hides the pointer clip and stops it.
    void hideQiyuYingdao();

    // Destroys the five buttons and drops them, drops the pointer clip, then
    // the base's release.
    void destory() override;

    const std::shared_ptr<Button>& btn_dongfu() const { return _btn_dongfu; }
    const std::shared_ptr<Button>& btn_jishi() const { return _btn_jishi; }
    const std::shared_ptr<Button>& btn_leitai() const { return _btn_leitai; }
    const std::shared_ptr<Button>& btn_meiren() const { return _btn_meiren; }
    const std::shared_ptr<Button>& btn_qiyu() const { return _btn_qiyu; }

    // The pointer clip: deaf to touches, hidden and stopped when built.
    std::shared_ptr<rt::MovieClip> _mc_yindao;

private:
    std::shared_ptr<Button> _btn_dongfu;
    std::shared_ptr<Button> _btn_jishi;
    std::shared_ptr<Button> _btn_leitai;
    std::shared_ptr<Button> _btn_meiren;
    std::shared_ptr<Button> _btn_qiyu;
};

}  // namespace ui
