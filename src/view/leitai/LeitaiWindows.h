// The arena's two chest windows and the chest list's row. LeitaiWindow
// ("WindowLeitai") lists the chest of every rank band with the player's last
// rank; BaoxiangWindow ("WindowBaoxiang") shows the chest just claimed, its
// parameter that chest's `rank` row, its chest clip stopped at the first
// frame when built. Both show the status bar only; their mediators fill them.
#pragma once

#include <memory>

#include "ui/Base_Item.h"
#include "ui/_WindowBase.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class FontField;
class Position;
class ScrollController;
}  // namespace ui

namespace view {

// One band's chest ("ItemLeitaiBaoxiang"), a std::shared_ptr<const
// xmldata::Node_rank>: the name in the row's colour, the band's rank text,
// the chest's picture, money, item count and prestige. No controls.
class Item_BaoxiangItem_LeitaiScene : public ui::Base_Item {
public:
    static constexpr const char* ART_CLASS = "ItemLeitaiBaoxiang";

    std::string itemClassName() const override { return ART_CLASS; }
    void destory() override;

    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& rankText() const { return _fnt_paiming; }
    const std::shared_ptr<ui::Position>& boxPlace() const { return _pos_box; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }
    const std::shared_ptr<ui::FontField>& itemText() const { return _fnt_item; }
    const std::shared_ptr<ui::FontField>& shengwangText() const { return _fnt_shengwang; }

protected:
    void initModule() override;
    void setShow() override;

private:
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::shared_ptr<ui::Position> _pos_box;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_item;
    std::shared_ptr<ui::FontField> _fnt_shengwang;
};

class LeitaiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowLeitai";

    explicit LeitaiWindow(ui::WindowParams params = {});
    ~LeitaiWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::FontField>& rankText() const { return _fnt_paiming; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::shared_ptr<ui::Position> _pos_scroll_v_leitai;
    std::shared_ptr<ui::ScrollController> _scroll;
};

class BaoxiangWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBaoxiang";

    // Params: the chest's row, whole (a std::shared_ptr<const xmldata::Node_rank>).
    explicit BaoxiangWindow(ui::WindowParams params = {});
    ~BaoxiangWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::Button>& okButton() const { return _btn_queding; }
    const std::shared_ptr<ui::FontField>& itemText() const { return _fnt_item_num; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money_num; }
    const std::shared_ptr<ui::FontField>& rankText() const { return _fnt_paiming; }
    const std::shared_ptr<ui::FontField>& shengwangText() const { return _fnt_shengwang_num; }
    const std::shared_ptr<ui::FontField>& extraText() const { return _fnt_shengwang_num_extra; }
    const std::shared_ptr<rt::MovieClip>& chestClip() const { return _mc_baoxiang; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::FontField> _fnt_item_num;
    std::shared_ptr<ui::FontField> _fnt_money_num;
    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::shared_ptr<ui::FontField> _fnt_shengwang_num;
    std::shared_ptr<ui::FontField> _fnt_shengwang_num_extra;
    std::shared_ptr<rt::MovieClip> _mc_baoxiang;
};

}  // namespace view
