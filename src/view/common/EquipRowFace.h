// The face every equipment row shows (the list, the refining choice, the
// card slot's choice): the piece's name, description, level text, main stat
// with its value, the wearing card's name and the icon.
#pragma once

#include <memory>
#include <string>

namespace models {
class EquipData;
}
namespace rt {
class DisplayObjectContainer;
class TextField;
}  // namespace rt
namespace ui {
class Position;
}

namespace view {

struct EquipRowFace {
    static constexpr const char* WornText = "卡牌装备中";

    // The row art's "fnt_name", "fnt_desc", "fnt_lv", "fnt_shuxing",
    // "fnt_kapai" and "pos_zhuangbei"; throws ui::ArtError for a missing one.
    static EquipRowFace wrap(const rt::DisplayObjectContainer& art);

    // Fills the face from the piece: the owner text "卡牌装备中" with the
    // wearer's name (empty for a spare piece), the enhance row's level text,
    // the main stat's text ("攻击增加" ... with its value; empty without a
    // main stat) and a new icon clip.
    void show(const models::EquipData& piece) const;
    // Empties the icon place and drops the wrappers.
    void destory();

    std::shared_ptr<rt::TextField> name, desc, level, stat, owner;
    std::shared_ptr<ui::Position> icon;
};

// The name of the card kind that wears the piece; empty for a spare piece
// and for a wearer whose card record or card row is missing.
std::string equipWearerName(const models::EquipData& piece);
// The main stat's row text ("攻击增加", "血量增加", "防御增加", "速度增加")
// with its value at the piece's level; empty without a main stat.
std::string equipMainStatText(const models::EquipData& piece);

}  // namespace view
