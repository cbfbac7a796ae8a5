// The wish windows: the ten wish slots with the stone count and the two wish
// buttons ("WindowQiyuan"), the fragment chooser of one slot
// ("WindowChooseQiyuan"), and the element conversion with its main card,
// three element slots and two minor frames ("WindowShuxingzhuanhuan").
// Their mediators fill them; the close buttons only close.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class DisplayObjectContainer;
class Event;
class MovieClip;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Position;
class ScrollControllerMax;
}  // namespace ui

namespace view {

class QiyuanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowQiyuan";
    static constexpr int QiYuanNum = 10;
    explicit QiyuanWindow(ui::WindowParams params = {});
    ~QiyuanWindow() override;
    void destory() override;

    std::shared_ptr<rt::TextField> _fnt_num;
    std::shared_ptr<rt::TextField> _fnt_num2;
    std::shared_ptr<ui::Button> _btn_qiyuan;
    std::shared_ptr<ui::Button> _btn_qiyuan_wuci;
    std::shared_ptr<ui::Button> _btn_close;
    // "mc_1" to "mc_10".
    std::array<std::shared_ptr<rt::MovieClip>, QiYuanNum> _mc{};

private:
    void onClose(rt::Event& event);
};

class ChooseQiyuanKapaiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowChooseQiyuan";
    explicit ChooseQiyuanKapaiWindow(ui::WindowParams params = {});
    ~ChooseQiyuanKapaiWindow() override;
    void destory() override;

    // The params' posId; 0 when absent.
    std::int32_t posId() const { return posId_; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;

private:
    void onClose(rt::Event& event);
    std::int32_t posId_ = 0;
};

class ShuxinZhuanhuanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShuxingzhuanhuan";
    explicit ShuxinZhuanhuanWindow(ui::WindowParams params = {});
    ~ShuxinZhuanhuanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_zhuanhuan;
    std::shared_ptr<rt::MovieClip> _mc_kapai;
    std::shared_ptr<ui::Position> _pos_kapai;
    std::shared_ptr<rt::MovieClip> _mc_xuanzekapai;
    // Slots 1 to 3 at 0 to 2.
    std::array<std::shared_ptr<rt::MovieClip>, 3> _mc_shuxing{};
    // The minor frames "pos_2" and "pos_3" at 0 and 1, with their heads' places.
    std::array<std::shared_ptr<rt::MovieClip>, 2> _pos_minor{};
    std::array<std::shared_ptr<ui::Position>, 2> _pos_tunshi{};
    std::array<std::shared_ptr<rt::TextField>, 2> _fnt_tishi{};
    std::array<std::shared_ptr<rt::TextField>, 3> _fnt_pecent{};
    std::shared_ptr<rt::TextField> _fnt_costnum;

private:
    void onClose(rt::Event& event);
};

// Adds the wishes and the element conversion to the shared views' window links.
void installQiyuanWindows();

}  // namespace view
