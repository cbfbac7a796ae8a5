// A portrait that is a button: a card's or a monster's head in its frame,
// centred like every button and shifting 2 points while pressed. Owners
// listen for its click; disabled, it looks the same and raises the disabled
// click.
#pragma once

#include <memory>

#include "ui/MCButton.h"

namespace ui {
class Position;
}
namespace xmldata {
struct Node_kapai;
struct Node_monster;
}  // namespace xmldata

namespace view {

class TouxiangButton : public ui::MCButton {
public:
    static constexpr const char* ART_CLASS = "McTouxiang";

    // A card table row, or a monster row.
    static std::shared_ptr<TouxiangButton> create(const xmldata::Node_kapai& row, bool enabled = true);
    static std::shared_ptr<TouxiangButton> create(const xmldata::Node_monster& row, bool enabled = true);

    TouxiangButton(std::shared_ptr<rt::MovieClip> clip, const std::string& portrait, const std::string& frame,
                   bool enabled);
    ~TouxiangButton() override;

    void destory() override;

    const std::shared_ptr<ui::Position>& framePosition() const { return _pos_touxiangkuang; }
    const std::shared_ptr<ui::Position>& portraitPosition() const { return _pos_touxiang; }

private:
    std::shared_ptr<ui::Position> _pos_touxiang;
    std::shared_ptr<ui::Position> _pos_touxiangkuang;
};

}  // namespace view
