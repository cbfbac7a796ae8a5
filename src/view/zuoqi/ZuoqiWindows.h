// The mount windows: the stable with one slot per page and the bonus rows of
// the slot on show ("WindowShoulan"), the mount list with release and
// level-up ("WindowPetShengjie"), the mount choice of one slot
// ("WindowPetChoose") and one mount's level-up ("WindowZuoqi"). Their
// mediators fill them; the close buttons only close.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/_WindowBase.h"

namespace rt {
class DisplayObjectContainer;
class Event;
class MovieClip;
class Sprite;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Mark_PageScroll;
class PageController;
class Position;
class ScrollController;
}  // namespace ui
namespace models {
struct ZuoqiData;
class ZuoqiModel;
}  // namespace models

namespace view {

// The three bonus rows ("mc_itemjiacheng1" to 3) of the stable and the
// level-up: row i shows the i-th element the mount boosts, the stat icon and
// the rate; rows past the mount's elements are hidden.
class ZuoqiJiachengRows {
public:
    static constexpr int Max_Wuxing_Num = 3;
    static constexpr const char* ShuxingImage = "image_shuxing_";

    // Wraps the rows of the art.
    void wrap(const rt::DisplayObjectContainer& art);
    // Rows 1 to k for the mount at its level (k its elements, at most three),
    // the others hidden.
    void show(const models::ZuoqiData& mount, models::ZuoqiModel& model);
    void hideAll();
    void destory();

    // "+" and the rate as a whole percentage, halves up, and "%".
    static std::string rateText(double rate);

    // Row i from 1; null outside 1..3.
    std::shared_ptr<rt::DisplayObjectContainer> getItemJiachengById(int i) const;
    std::shared_ptr<ui::Position> getWuxingPosById(int i) const;
    std::shared_ptr<ui::Position> getShuxingPosById(int i) const;
    std::shared_ptr<rt::TextField> getJiachengById(int i) const;

private:
    struct Row {
        std::shared_ptr<rt::DisplayObjectContainer> clip;
        std::shared_ptr<ui::Position> zhongzu;
        std::shared_ptr<ui::Position> shuxing;
        std::shared_ptr<rt::TextField> jiacheng;
    };
    std::array<Row, Max_Wuxing_Num> rows_{};
};

class ShoulanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowShoulan";
    explicit ShoulanWindow(ui::WindowParams params = {});
    ~ShoulanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_left;
    std::shared_ptr<ui::Button> _btn_right;
    std::shared_ptr<ui::Position> _pos_scroll_h_pet;
    std::shared_ptr<ui::PageController> _pages;
    std::shared_ptr<rt::TextField> _fnt_num;
    std::shared_ptr<ui::Position> _pos_doudou;
    std::shared_ptr<ui::Mark_PageScroll> _marks;
    std::shared_ptr<rt::TextField> _fnt_desc;
    ZuoqiJiachengRows jiacheng;

    std::shared_ptr<rt::DisplayObjectContainer> getItemJiachengById(int i) const;
    std::shared_ptr<ui::Position> getWuxingPosById(int i) const;
    std::shared_ptr<ui::Position> getShuxingPosById(int i) const;
    std::shared_ptr<rt::TextField> getJiachengById(int i) const;

private:
    void onClose(rt::Event& event);
};

class ZuoqiChakanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowPetShengjie";
    explicit ZuoqiChakanWindow(ui::WindowParams params = {});
    ~ZuoqiChakanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_skill;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void onClose(rt::Event& event);
};

class ZuoqiChooseWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowPetChoose";
    explicit ZuoqiChooseWindow(ui::WindowParams params = {});
    ~ZuoqiChooseWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_xiexia;
    std::shared_ptr<ui::Position> _pos_scroll_v_genghuan;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void onClose(rt::Event& event);
};

class ZuoqiLevelUpWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowZuoqi";
    explicit ZuoqiLevelUpWindow(ui::WindowParams params = {});
    ~ZuoqiLevelUpWindow() override;
    void destory() override;

    // The mount's instance id of the params; 0 for none (the first mount).
    std::int32_t petId() const { return petId_; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_shengjie;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::TextField> _fnt_sdesc;
    std::shared_ptr<rt::TextField> _fnt_desc_up;
    std::shared_ptr<rt::TextField> _fnt_cost_money;
    std::shared_ptr<rt::TextField> _fnt_cost_shouhundan;
    std::shared_ptr<rt::TextField> _fnt_own_shouhundan;
    std::shared_ptr<rt::TextField> _fnt_qinmidu;
    std::shared_ptr<rt::MovieClip> _prg_chenggonglv;
    std::shared_ptr<rt::TextField> _fnt_prg_chenggonglv;
    std::shared_ptr<rt::TextField> _fnt_zhuangbeizhong;
    std::shared_ptr<ui::Position> _pos_pet;
    std::shared_ptr<rt::MovieClip> _mc_shengjie;
    ZuoqiJiachengRows jiacheng;

    std::shared_ptr<rt::DisplayObjectContainer> getItemJiachengById(int i) const;
    std::shared_ptr<ui::Position> getWuxingPosById(int i) const;
    std::shared_ptr<ui::Position> getShuxingPosById(int i) const;
    std::shared_ptr<rt::TextField> getJiachengById(int i) const;

private:
    std::int32_t petId_ = 0;
};

// Adds the stable, the mount list and the level-up to the shared
// operations' window links.
void installZuoqiWindows();

}  // namespace view
