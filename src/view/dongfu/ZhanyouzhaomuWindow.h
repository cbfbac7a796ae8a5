// The comrade-recruitment windows: the recruitment window
// ("WindowZhanyouzhaomu": the own invitation code to copy or share, the
// recruiter's code to enter or the bound recruiter, the rewards button) and
// the reward window ("WindowZhaomuReward": a level and a recharge tab of the
// waiting rewards over the milestone overview). Their mediators fill them
// and hear their buttons; the close buttons only close.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class InputField;
class Position;
}  // namespace ui

namespace view {

// The recruitment window, opened with no parameters from the system menu.
class ZhanyouzhaomuWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowZhanyouzhaomu";
    explicit ZhanyouzhaomuWindow(ui::WindowParams params = {});
    ~ZhanyouzhaomuWindow() override;
    void destory() override;

    std::shared_ptr<rt::MovieClip> _Mc_Zhaomu_Zhiqian;
    std::shared_ptr<ui::InputField> _fnt_shuru_cdkey;
    std::shared_ptr<ui::Button> _Btn_queding;
    std::shared_ptr<rt::MovieClip> _Mc_Zhaomu_Zhihou;
    std::shared_ptr<ui::FontField> _fnt_zhaomuhou;
    std::shared_ptr<ui::FontField> _fnt_cdkey;
    std::shared_ptr<ui::Button> _Btn_cdkey_copy;
    std::shared_ptr<ui::Button> _Btn_cdkey_share;
    std::shared_ptr<ui::FontField> _fnt_zhaomu_desc;
    std::shared_ptr<ui::Button> _btn_lingqu;
    std::shared_ptr<ui::Button> _btn_close;

private:
    void onClose(rt::Event& event);
};

// The reward window, opened by the recruitment window.
class ZhaomuRewardWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowZhaomuReward";
    explicit ZhaomuRewardWindow(ui::WindowParams params = {});
    ~ZhaomuRewardWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _Tab_btn_dengji_reward;
    std::shared_ptr<ui::Button> _Tab_btn_chongzhii_reward;
    std::shared_ptr<ui::Position> _pos_tab_jiangli;
    std::shared_ptr<ui::FontField> _fnt_reward_desc;
    std::shared_ptr<ui::Button> _btn_close;

private:
    void onClose(rt::Event& event);
};

}  // namespace view
