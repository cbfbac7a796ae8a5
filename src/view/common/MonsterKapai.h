// The monster card: a monster table row's picture, battle frame, element
// icon, name and level on the battle card art "McKapai_BT". The tower window
// shows the floor's monster with it and the boss attack window its boss.
#pragma once

#include <memory>

#include "ui/_McBase.h"

namespace xmldata {
struct Node_monster;
}
namespace ui {
class FontField;
class Position;
}  // namespace ui

namespace view {

class MonsterKapai : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "McKapai_BT";

    MonsterKapai();
    ~MonsterKapai() override;

    // Shows the row: the picture named by `monster`, the frame named by
    // `fight_dikuang`, the element icon of its `wuxing` row (emptied when the
    // element has no row), the name as plain text and the level. A null row
    // changes nothing.
    MonsterKapai& loadData(const std::shared_ptr<const xmldata::Node_monster>& monster);

    // Releases the five widgets, then the base.
    void destory() override;

    const std::shared_ptr<ui::Position>& picturePosition() const { return _pos_kapai_image; }
    const std::shared_ptr<ui::Position>& framePosition() const { return _pos_fight_dikuang; }
    const std::shared_ptr<ui::Position>& elementPosition() const { return _pos_shuxing; }
    const std::shared_ptr<ui::FontField>& nameField() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& levelField() const { return _fnt_lv; }

private:
    std::shared_ptr<ui::Position> _pos_kapai_image;
    std::shared_ptr<ui::Position> _pos_fight_dikuang;
    std::shared_ptr<ui::Position> _pos_shuxing;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_lv;
};

}  // namespace view
