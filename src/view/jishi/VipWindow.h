// The VIP levels window ("WindowVip"): the player's level badge, the bar to
// the next level with the recharge-more line, the list of every level with
// its privileges, the daily reward cells with their claim button, and the
// growth-plan and investment buttons. Its mediator fills it.
#pragma once

#include <any>
#include <array>
#include <memory>

#include "ui/GridItemMaxDefaults.h"
#include "ui/_ItemBase.h"
#include "ui/_WindowBase.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt

namespace ui {
class Button;
class FontField;
class Position;
class ProgressManager;
class ScrollControllerMax;
}  // namespace ui

namespace view {

// One VIP level of the list ("ItemVip"): badge, five privilege lines, the
// level's recharge sum and its recharge button, which opens the recharge
// window and closes the VIP window.
class VipItem : public ui::_ItemBase, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "ItemVip";
    static constexpr int Lines = 5;

    VipItem();
    ~VipItem() override;

    // A std::shared_ptr<const xmldata::Node_vip>.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return data_; }
    void destory() override;

    std::shared_ptr<ui::Position> _pos_vip;
    std::array<std::shared_ptr<ui::FontField>, Lines> _fnt_desc;
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<ui::Button> _btn_chongzhi;

private:
    void onChongzhi(rt::Event& e);

    std::any data_;
};

class VipWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowVip";
    static constexpr int Cells = 3;

    explicit VipWindow(ui::WindowParams params = {});
    ~VipWindow() override;

    // Destroys the buttons, texts, cells, bar and list, then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_vip_lv;
    std::shared_ptr<ui::ProgressManager> _prg_vip_lv;
    std::shared_ptr<ui::FontField> _fnt_prg_vip_lv;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;
    std::array<std::shared_ptr<ui::Position>, Cells> _pos_jiangli;
    std::shared_ptr<ui::Button> _btn_lingqu;
    std::shared_ptr<ui::Button> _btn_jihua;
    std::shared_ptr<ui::Button> _btn_licai;
};

}  // namespace view
