// The rows of the four ranking boards. The level, arena and win-streak rows
// show the place (a trophy for the first three), one board figure, the name,
// the worship count, up to five inert card heads and the worship button;
// the recharge row shows level, VIP badge, name, worship and despise counts,
// the worship and despise buttons and, on the player's own row, the hide or
// show switch. Disabled buttons answer a tap with the same refusal.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Base_Item.h"
#include "ui/IGridItem.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui

namespace view {

// What a trophy board's row shows, read from its row data.
struct RankBoardLine {
    std::int32_t rank = 0;
    std::int32_t figure = 0;  // level, arena rank or consecutive wins
    std::string name;
    std::int32_t userId = 0;
    std::int32_t chongbaiCount = 0;
    std::vector<std::int32_t> cards;
};

class RankBoardItem : public ui::Base_Item, public ui::IGridItem {
public:
    // The last place that shows a trophy.
    static constexpr std::int32_t MaxShowJiangbeiNum = 3;
    static constexpr std::size_t ShowCardMaxNum = 5;

    // Builds the art on the first load; the board's row data.
    void loadData(const std::any& row) override;
    void destory() override;

    const std::string& boardKey() const { return boardKey_; }
    std::int32_t userId() const { return line_.userId; }
    const std::shared_ptr<ui::Button>& chongbaiButton() const { return _btn_chongbai; }
    const std::shared_ptr<ui::FontField>& mingciText() const { return _fnt_mingci; }
    const std::shared_ptr<ui::FontField>& figureText() const { return _fnt_figure; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& chongbaiText() const { return _fnt_chongbai; }
    const std::shared_ptr<ui::Position>& jiangbei() const { return _pos_jiangbei; }
    const std::shared_ptr<ui::Position>& head(std::size_t i) const { return _pos_touxiang.at(i); }

protected:
    RankBoardItem(std::string boardKey, std::string figureField);
    // The row data's line; false for data of another class.
    virtual bool read(const std::any& row, RankBoardLine& line) const = 0;

    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onChongbai(rt::Event& event);

    std::string boardKey_;
    std::string figureField_;
    RankBoardLine line_;
    bool hasLine_ = false;
    bool built_ = false;
    std::shared_ptr<ui::Button> _btn_chongbai;
    std::shared_ptr<ui::FontField> _fnt_mingci;
    std::shared_ptr<ui::FontField> _fnt_figure;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_chongbai;
    std::shared_ptr<ui::Position> _pos_jiangbei;
    std::vector<std::shared_ptr<ui::Position>> _pos_touxiang;
};

class Item_DengjiPanel : public RankBoardItem {
public:
    static constexpr const char* ART_CLASS = "ItemDengjiBang";
    Item_DengjiPanel();
    std::string itemClassName() const override { return ART_CLASS; }

protected:
    bool read(const std::any& row, RankBoardLine& line) const override;
};

class Item_XiongbaPanel : public RankBoardItem {
public:
    static constexpr const char* ART_CLASS = "ItemXiongbaBang";
    Item_XiongbaPanel();
    std::string itemClassName() const override { return ART_CLASS; }

protected:
    bool read(const std::any& row, RankBoardLine& line) const override;
};

class Item_LianshengPanel : public RankBoardItem {
public:
    static constexpr const char* ART_CLASS = "ItemLianshengBang";
    Item_LianshengPanel();
    std::string itemClassName() const override { return ART_CLASS; }

protected:
    bool read(const std::any& row, RankBoardLine& line) const override;
};

class Item_TuhaoPanel : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemTuhaoBang";

    std::string itemClassName() const override { return ART_CLASS; }
    // Builds the art on the first load; a std::shared_ptr<models::TuhaoData>.
    void loadData(const std::any& row) override;
    void destory() override;

    std::int32_t userId() const { return userId_; }
    const std::shared_ptr<ui::Button>& chongbaiButton() const { return _btn_chongbai; }
    const std::shared_ptr<ui::Button>& bishiButton() const { return _btn_bishi; }
    const std::shared_ptr<ui::Button>& yincangButton() const { return _btn_yincang; }
    const std::shared_ptr<ui::Button>& xianshiButton() const { return _btn_xianshi; }
    const std::shared_ptr<ui::FontField>& levelText() const { return _fnt_lv; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& chongbaiText() const { return _fnt_chongbai; }
    const std::shared_ptr<ui::FontField>& bishiText() const { return _fnt_bishi; }
    const std::shared_ptr<ui::Position>& vip() const { return _pos_vip; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onChongbai(rt::Event& event);
    void onBishi(rt::Event& event);
    void onYincang(rt::Event& event);
    void onXianshi(rt::Event& event);

    std::int32_t userId_ = 0;
    bool hasRow_ = false;
    bool built_ = false;
    std::shared_ptr<ui::Button> _btn_chongbai;
    std::shared_ptr<ui::Button> _btn_bishi;
    std::shared_ptr<ui::Button> _btn_yincang;
    std::shared_ptr<ui::Button> _btn_xianshi;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_chongbai;
    std::shared_ptr<ui::FontField> _fnt_bishi;
    std::shared_ptr<ui::Position> _pos_vip;
};

}  // namespace view
