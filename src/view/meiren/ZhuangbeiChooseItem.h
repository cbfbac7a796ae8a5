// A row of the choose-equipment list ("ItemZhuangbeiChoose"): one piece's
// name, description, level text, main stat, wearer and icon. Its choose
// button puts the piece on the card the card model has cached, asking first
// when another card (or that card) wears it.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "ui/IGridItem.h"
#include "ui/_ItemBase.h"

namespace rt {
class Event;
class TextField;
}  // namespace rt
namespace ui {
class Button;
class Position;
}  // namespace ui
namespace models {
class EquipData;
}

namespace view {

class ZhuangbeiChooseItem : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemZhuangbeiChoose";
    static constexpr const char* WornText = "卡牌装备中";
    static constexpr const char* ChangeAsk = "正在装备中，是否更换";

    ZhuangbeiChooseItem();
    ~ZhuangbeiChooseItem() override;

    // A std::shared_ptr<models::EquipData>.
    void loadData(const std::any& view) override;
    void destory() override;

    const std::shared_ptr<models::EquipData>& equipData() const { return data_; }
    // The name of the wearing card's kind; empty for an unworn piece.
    std::string wearerName() const;

    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::TextField> _fnt_shuxing;
    std::shared_ptr<rt::TextField> _fnt_kapai;
    std::shared_ptr<ui::Position> _pos_zhuangbei;
    std::shared_ptr<ui::Button> btn_choose;

private:
    void onChoose(rt::Event& event);

    std::shared_ptr<models::EquipData> data_;
};

}  // namespace view
