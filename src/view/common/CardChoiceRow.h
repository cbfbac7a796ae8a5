// The shared form of the card-choice rows (the level-up, devour, evolve and
// deploy choices, the wish and conversion choosers): the card's name, its
// portrait, the stat formula's four stats, the element icon and the choose
// button, wrapped from the row's art. The row's data is a
// std::shared_ptr<models::CardData>; each row shows it and hears its buttons.
#pragma once

#include <memory>

#include "ui/Base_Item.h"

namespace models {
class CardData;
}
namespace rt {
class TextField;
}
namespace ui {
class Button;
class Position;
}  // namespace ui

namespace view {

class CardChoiceRow : public ui::Base_Item {
public:
    ~CardChoiceRow() override;
    // Releases the choose button and the two places, drops the texts, then
    // the base's release.
    void destory() override;

    // The card shown; nullptr before the first data.
    std::shared_ptr<models::CardData> card() const;

    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_gongji;
    std::shared_ptr<rt::TextField> _fnt_fangyu;
    std::shared_ptr<rt::TextField> _fnt_sudu;
    std::shared_ptr<rt::TextField> _fnt_xueliang;
    std::shared_ptr<ui::Position> _pos_touxiang;
    std::shared_ptr<ui::Position> _pos_wuxing;
    std::shared_ptr<ui::Button> _btn_choose;

protected:
    // Wraps the art's "fnt_name", "fnt_gongji", "fnt_fangyu", "fnt_sudu",
    // "fnt_xueliang", "pos_touxiang", "pos_wuxing" and "btn_choose" (the
    // button keeps that name); throws ui::ArtError for a missing one.
    void initModule() override;
};

}  // namespace view
