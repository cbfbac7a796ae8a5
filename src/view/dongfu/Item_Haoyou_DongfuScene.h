// One friend of the friend list ("ItemHaoyou"), a models::FriendItemData:
// level, name, arena rank, up to four card portraits (inert), and three
// actions: collect the friend's courage gift of today (enabled while not
// collected; a tap while disabled says so), write the friend a message, and
// delete the friend after a confirm.
#pragma once

#include <any>
#include <cstddef>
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
namespace models {
class FriendItemData;
}

namespace view {

class Item_Haoyou_DongfuScene : public ui::Base_Item, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemHaoyou";
    static constexpr const char* RankKey = "排名";
    static constexpr const char* NoRankKey = "擂台无名次";
    static constexpr const char* CollectedKey = "好友已经赠送过了";
    static constexpr const char* DeleteAskKey = "删除好友提示";

    std::string itemClassName() const override { return ART_CLASS; }
    // Builds the art on the first load; a std::shared_ptr<models::FriendItemData>.
    void loadData(const std::any& row) override;
    void destory() override;

    const std::shared_ptr<models::FriendItemData>& itemData() const { return data_; }
    const std::shared_ptr<ui::Button>& fuliButton() const { return _btn_fuli; }
    const std::shared_ptr<ui::Button>& liuyanButton() const { return _btn_liuyan; }
    const std::shared_ptr<ui::Button>& shanchuButton() const { return _btn_shanchu; }
    const std::shared_ptr<ui::FontField>& levelText() const { return _fnt_lv; }
    const std::shared_ptr<ui::FontField>& nameText() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& rankText() const { return _fnt_paiming; }
    const std::shared_ptr<ui::Position>& portrait(std::size_t i) const { return _pos_touxiang.at(i); }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void onFuli(rt::Event& event);
    void onFuliDisabled(rt::Event& event);
    void onLiuyan(rt::Event& event);
    void onShanchu(rt::Event& event);

    std::shared_ptr<models::FriendItemData> data_;
    std::shared_ptr<ui::Button> _btn_fuli;
    std::shared_ptr<ui::Button> _btn_liuyan;
    std::shared_ptr<ui::Button> _btn_shanchu;
    std::shared_ptr<ui::FontField> _fnt_lv;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_paiming;
    std::vector<std::shared_ptr<ui::Position>> _pos_touxiang;
    bool built_ = false;
};

}  // namespace view
