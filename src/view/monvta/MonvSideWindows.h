// The four small windows of the witch tower: the sweep set-up, the sweep
// rewards, the floor rewards and the ranking. Each holds its widgets only;
// its mediator (MonvSideMediators.h) fills and drives it.
#pragma once

#include <memory>

#include "ui/_WindowBase.h"

namespace ui {
class Button;
class FontField;
class InputField;
class Position;
class ScrollControllerMax;
}  // namespace ui

namespace view {

// The sweep set-up: the floor the sweep is to reach, typed in digits.
class MonvSaodang : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowSaodangCengshu";
    explicit MonvSaodang(ui::WindowParams params = {});
    ~MonvSaodang() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::InputField>& input() const { return _fnt_cengshu; }
    const std::shared_ptr<ui::Button>& okButton() const { return _btn_queding; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::InputField> _fnt_cengshu;
    std::shared_ptr<ui::Button> _btn_queding;
};

// The sweep rewards: the items and money of the swept floors; leaving it claims.
class MonvLibaoWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowMonvLibao";
    explicit MonvLibaoWindow(ui::WindowParams params = {});
    ~MonvLibaoWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::FontField>& floorText() const { return _fnt_cengshu; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scroll; }
    const std::shared_ptr<ui::Button>& okButton() const { return _btn_queding; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_cengshu;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::Position> _pos_scroll_jiangli;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
    std::shared_ptr<ui::Button> _btn_queding;
};

// The floor rewards: every floor that drops items.
class MonvBaoxiangChakanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowMonvtaReward";
    explicit MonvBaoxiangChakanWindow(ui::WindowParams params = {});
    ~MonvBaoxiangChakanWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scroll; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
};

// The tower ranking.
class MonvPamingWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowMonvPaiming";
    explicit MonvPamingWindow(ui::WindowParams params = {});
    ~MonvPamingWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::ScrollControllerMax>& scroller() const { return _scr_paming; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_scroll;
    std::shared_ptr<ui::ScrollControllerMax> _scr_paming;
};

}  // namespace view
