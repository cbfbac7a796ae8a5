// The re-roll window ("WindowXilian") of one piece, opened with its
// EquipData: the piece (icon, name, description, level, main stat), its three
// re-roll stats with their bonuses and pending changes, the cap and the room
// left, the three ways with their costs, the stones held, and the re-roll,
// keep, re-roll-again, refine and close buttons. MDI_EquipXilian fills it.
#pragma once

#include <array>
#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
class TextField;
}
namespace ui {
class Button;
class Position;
}  // namespace ui
namespace models {
class EquipData;
}

namespace view {

class EquipXilianWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowXilian";
    static constexpr int Stats = 3;
    static constexpr int Ways = 3;

    // Opens a new window for the piece.
    static void openFor(std::shared_ptr<models::EquipData> piece);

    // The params hold the piece's std::shared_ptr<models::EquipData> whole,
    // or nothing (the mediator then shows the first piece held).
    explicit EquipXilianWindow(ui::WindowParams params = {});
    ~EquipXilianWindow() override;
    void destory() override;

    // The piece it was opened with; null without one.
    const std::shared_ptr<models::EquipData>& equipData() const { return data_; }

    std::shared_ptr<ui::Position> _pos_zhuangbei;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::TextField> _fnt_lv_desc;
    std::shared_ptr<rt::TextField> _fnt_shuxing;
    std::shared_ptr<rt::TextField> _fnt_num;
    // fnt_shuxing1 to 3, fnt_num1 to 3 and fnt_num1_max to fnt_num3_max.
    std::array<std::shared_ptr<rt::TextField>, Stats> _fnt_shuxing_n;
    std::array<std::shared_ptr<rt::TextField>, Stats> _fnt_num_n;
    std::array<std::shared_ptr<rt::TextField>, Stats> _fnt_num_n_max;
    std::shared_ptr<rt::TextField> _fnt_num_max;
    std::shared_ptr<rt::TextField> _fnt_num_shengyu;
    // fnt_xilianshi1 to 3: the stones of each way.
    std::array<std::shared_ptr<rt::TextField>, Ways> _fnt_xilianshi_n;
    std::shared_ptr<rt::TextField> _fnt_money;
    std::shared_ptr<rt::TextField> _fnt_cash;
    std::shared_ptr<rt::TextField> _fnt_xilianshi_all;
    // btn_1 to btn_3: the ways.
    std::array<std::shared_ptr<ui::Button>, Ways> _btn_way;
    std::shared_ptr<ui::Button> _btn_xilian;
    std::shared_ptr<ui::Button> _btn_tihuan;
    std::shared_ptr<ui::Button> _btn_xilian2;
    std::shared_ptr<ui::Button> _btn_lianhua;
    std::shared_ptr<ui::Button> _btn_close;

private:
    std::shared_ptr<models::EquipData> data_;
};

}  // namespace view
