// The face every card-choice row shows: the card's name, its portrait, its
// four stats from its current level and slots, and its element's picture.
#pragma once

#include <memory>

namespace models {
class CardData;
}
namespace rt {
class TextField;
}
namespace ui {
class Position;
}

namespace view {

struct CardRowFace {
    std::shared_ptr<rt::TextField> name, attack, defense, speed, blood;
    std::shared_ptr<ui::Position> portrait, element;
};

void showCardRowFace(const CardRowFace& face, const models::CardData& card);

}  // namespace view
