// A row of the choose-equipment list ("ItemZhuangbeiChoose"): one piece's
// face (name, description, level text, main stat, wearer and icon), named
// "item_genghuan_<piece id>". Its choose
// button puts the piece on the card the card model has cached, asking first
// when another card (or that card) wears it.
#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "ui/IGridItem.h"
#include "ui/_ItemBase.h"
#include "view/common/EquipRowFace.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
}
namespace models {
class EquipData;
}

namespace view {

class ZhuangbeiChooseItem : public ui::_ItemBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "ItemZhuangbeiChoose";
    static constexpr const char* ChangeAsk = "正在装备中，是否更换";

    ZhuangbeiChooseItem();
    ~ZhuangbeiChooseItem() override;

    // A std::shared_ptr<models::EquipData>.
    void loadData(const std::any& view) override;
    void destory() override;

    const std::shared_ptr<models::EquipData>& equipData() const { return data_; }
    // The name of the wearing card's kind; empty for an unworn piece.
    std::string wearerName() const;

    // fnt_name, fnt_desc, fnt_lv, fnt_shuxing, fnt_kapai, pos_zhuangbei.
    EquipRowFace face;
    std::shared_ptr<ui::Button> btn_choose;

private:
    void onChoose(rt::Event& event);

    std::shared_ptr<models::EquipData> data_;
};

}  // namespace view
