// The card head icon: the card's portrait in its frame, on the art clip
// "McTouxiang". A plain container (a widget), so a placeholder destroys it.
#pragma once

#include <cstdint>
#include <memory>

#include "runtime/Sprite.h"
#include "ui/IComponent.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Position;
}

namespace view {

class KapaiTouxiangMC : public rt::Sprite, public ui::IComponent {
public:
    static constexpr const char* ART_CLASS = "McTouxiang";

    KapaiTouxiangMC();
    ~KapaiTouxiangMC() override;

    // The portrait and frame of the card table row of that id; a card id
    // without a row shows nothing.
    KapaiTouxiangMC& loadData(std::int32_t cardId);
    std::int32_t kapaiId() const { return kapaiId_; }

    void destory() override;

    const std::shared_ptr<ui::Position>& framePosition() const { return _pos_touxiangkuang; }
    const std::shared_ptr<ui::Position>& portraitPosition() const { return _pos_touxiang; }

private:
    std::shared_ptr<rt::MovieClip> _mc;
    std::shared_ptr<ui::Position> _pos_touxiangkuang;
    std::shared_ptr<ui::Position> _pos_touxiang;
    std::int32_t kapaiId_ = 0;
};

}  // namespace view
