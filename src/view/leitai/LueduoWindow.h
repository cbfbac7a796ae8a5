// The plunder window ("WindowSkillLveduo") and its target row
// ("ItemChooseLveduo"). The window lists the targets the server drew for the
// fragment asked for; a row shows a target's level, name, arena rank, chance
// label in its colour and up to five portraits (monsters for a robot, cards
// for a player), and its plunder button sends the plunder and closes the
// window at once, or offers war flags to a player without one.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"
#include "ui/_WindowBase.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
class ScrollController;
}  // namespace ui
namespace models {
class LueduoItemData;
}

namespace view {

class Item_Lueduo_LueduoWindow : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemChooseLveduo";
    static constexpr const char* NoRankKey = "没有擂台排名";
    static constexpr const char* FlagsShortKey = "战旗数量不足，是否现在去购买";

    std::string itemClassName() const override { return ART_CLASS; }
    // Builds the art on the first load; a std::shared_ptr<models::LueduoItemData>.
    void loadData(const std::any& row) override;
    void destory() override;

    const std::shared_ptr<models::LueduoItemData>& itemData() const { return data_; }
    const std::shared_ptr<ui::Button>& lveduoButton() const { return _btn_lveduo; }
    const std::shared_ptr<ui::FontField>& levelText() const { return _fnt_lv; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& rankText() const { return _fnt_leitai; }
    const std::shared_ptr<ui::FontField>& proText() const { return _fnt_pro; }
    const std::shared_ptr<ui::Position>& portrait(std::size_t i) const { return _pos_touxiang.at(i); }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onLveduo(rt::Event& event);

    std::shared_ptr<models::LueduoItemData> data_;
    std::shared_ptr<ui::Button> _btn_lveduo;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_leitai;
    std::shared_ptr<ui::FontField> _fnt_pro;
    std::vector<std::shared_ptr<ui::Position>> _pos_touxiang;
    bool built_ = false;
};

class LueduoWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowSkillLveduo";

    explicit LueduoWindow(ui::WindowParams params = {});
    ~LueduoWindow() override;
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    const std::shared_ptr<ui::Button>& huanyipiButton() const { return _btn_huanyipi; }
    const std::shared_ptr<ui::FontField>& numText() const { return _fnt_num; }
    const std::shared_ptr<ui::ScrollController>& scroller() const { return _scroll; }

private:
    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_huanyipi;
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<ui::Position> _pos_scroll_v_choseitem;
    std::shared_ptr<ui::ScrollController> _scroll;
};

}  // namespace view
