// The card-draw windows: the hub with its three entries ("WindowXuanxiu"),
// the six-card pick ("WindowHaixuan"), the premium draw ("WindowXuanxiu2")
// and the ten-draw reveal ("WindowShilianchou"). They only wrap their art;
// their mediators drive them from the draw model.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui

namespace view {

class NewXuanxiuxuanzeWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowXuanxiu";

    explicit NewXuanxiuxuanzeWindow(ui::WindowParams params = {});
    ~NewXuanxiuxuanzeWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_cash;
    std::shared_ptr<ui::FontField> _fnt_chika_num;
    std::shared_ptr<rt::MovieClip> _mc_haixuan;
    std::shared_ptr<ui::FontField> _fnt_haixuan_time;
    std::shared_ptr<ui::FontField> _fnt_haixuan_mianfei;
    std::shared_ptr<ui::FontField> _fnt_haixuan_money;
    std::shared_ptr<rt::MovieClip> _mc_haixuanshilianchou;
    std::shared_ptr<ui::FontField> _fnt_haixuanshilianchou_money;
    std::shared_ptr<rt::MovieClip> _mc_jingxuan;
    std::shared_ptr<ui::FontField> _fnt_jingxuan_time;
    std::shared_ptr<ui::FontField> _fnt_jingxuan_mianfei;
    std::shared_ptr<ui::FontField> _fnt_jingxuan_money;
};

class NewXuanxiuWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowHaixuan";
    static constexpr int Places = 6;

    // Params: "type" (the draw kind, a std::string) and "scene" (the art
    // class, a std::string; the window's own art when absent).
    explicit NewXuanxiuWindow(ui::WindowParams params = {});
    ~NewXuanxiuWindow() override;
    void destory() override;

    const std::string& type() const { return type_; }
    // For the tutorial: the draw button, place 2, and place i (1 to 6; null otherwise).
    const std::shared_ptr<ui::Button>& btn_chouqu() const { return _btn_chouqu; }
    const std::shared_ptr<ui::Position>& pos_kapai_2() const { return _pos_kapai[1]; }
    std::shared_ptr<ui::Position> getPosByIndex(int i) const;

    std::shared_ptr<ui::Button> _btn_chouqu;
    std::shared_ptr<ui::Button> _btn_huanyipi;
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_huafei;
    std::shared_ptr<ui::FontField> _fnt_time;
    std::array<std::shared_ptr<ui::Position>, Places> _pos_kapai;

private:
    std::string type_;
};

class JingxuanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowXuanxiu2";

    explicit JingxuanWindow(ui::WindowParams params = {});
    ~JingxuanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::MovieClip> _mc_chouyici;
    std::shared_ptr<ui::FontField> _fnt_cash1;
    std::shared_ptr<rt::MovieClip> _mc_choushici;
    std::shared_ptr<ui::FontField> _fnt_cash2;
    std::shared_ptr<ui::FontField> _fnt_cishu;
};

class NewShilianchouWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShilianchou";
    static constexpr int Places = 10;

    // Params: "type" (the draw kind, a std::string).
    explicit NewShilianchouWindow(ui::WindowParams params = {});
    ~NewShilianchouWindow() override;
    void destory() override;

    const std::string& type() const { return type_; }
    // Place k (1 to 10; null otherwise).
    std::shared_ptr<ui::Position> getPosByIndex(int k) const;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_zaichoushici;
    std::shared_ptr<rt::MovieClip> _mc_baoxiang;
    std::array<std::shared_ptr<ui::Position>, Places> _pos;

private:
    std::string type_;
};

// Adds the hub to the shared operations' window links under
// "NewXuanxiuxuanzeWindow".
void installXuanxiuWindows();

}  // namespace view
