// The arena's two chest windows and the chest list's row. LeitaiWindow
// ("WindowLeitai") lists the chest of every rank band with the player's last
// rank; BaoxiangWindow ("WindowBaoxiang") shows the chest just claimed, its
// parameter that chest's `rank` row, its chest clip stopped at the first
// frame when built. Both show the status bar only; their mediators fill them.
#pragma once

#include <memory>
#include <vector>

#include "runtime/Geometry.h"

#include "ui/Base_Item.h"
#include "ui/_WindowBase.h"

namespace rt {
class Event;
class MovieClip;
}  // namespace rt
namespace util {
class ListenerAddProxy;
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
// the chest's picture, money, item count and prestige. No controls. Made
// without its art, the row holds its place in the list by the frame the
// window gives it until reveal() builds and fills it.
class Item_BaoxiangItem_LeitaiScene : public ui::Base_Item {
public:
    static constexpr const char* ART_CLASS = "ItemLeitaiBaoxiang";

    std::string itemClassName() const override { return ART_CLASS; }
    void destory() override;

    // Builds the art and shows the data, once; true when this call did.
    bool reveal();
    bool revealed() const { return made_; }
    // The bounds the row takes before it is revealed.
    void setFrame(const rt::Rectangle& frame) { frame_ = frame; }

    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& rankText() const { return _fnt_paiming; }
    const std::shared_ptr<ui::Position>& boxPlace() const { return _pos_box; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }
    const std::shared_ptr<ui::FontField>& itemText() const { return _fnt_item; }
    const std::shared_ptr<ui::FontField>& shengwangText() const { return _fnt_shengwang; }

protected:
    void initModule() override;
    void setShow() override;
    rt::Rectangle contentBounds() const override;

private:
    rt::Rectangle frame_;
    bool made_ = false;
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

    // Lists the rows, in order. The rows in the list's window and the one
    // after it are revealed now; the others each frame as they come within
    // a row of the window, found from the list's offset and the one row
    // height.
    void showRows(const std::vector<std::shared_ptr<Item_BaoxiangItem_LeitaiScene>>& rows);

private:
    void revealRange(int first, int last);
    void onEnterFrame(rt::Event& event);

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::shared_ptr<ui::Position> _pos_scroll_v_leitai;
    std::shared_ptr<ui::ScrollController> _scroll;
    std::vector<std::shared_ptr<Item_BaoxiangItem_LeitaiScene>> rows_;
    double rowHeight_ = 0;
    std::unique_ptr<util::ListenerAddProxy> listeners_;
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
