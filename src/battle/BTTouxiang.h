// One portrait of a side's strip: the card's portrait in its frame, the
// marker of the card now fighting and the death mark.
#pragma once

#include <memory>

#include "runtime/Sprite.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Position;
}

namespace battle {

class BattleEnity;

class BTTouxiang : public rt::Sprite {
public:
    static std::shared_ptr<BTTouxiang> create(std::shared_ptr<BattleEnity> card);
    ~BTTouxiang() override;

    const std::shared_ptr<BattleEnity>& data() const { return _data; }
    void loadData(const std::shared_ptr<BattleEnity>& card);
    // The marker shows and plays its frames.
    void showActivity();
    // The marker back on its first frame, hidden.
    void hideActivity();
    // The death mark shows.
    void changGray();

    const std::shared_ptr<rt::MovieClip>& clip() const { return _mc; }
    const std::shared_ptr<rt::MovieClip>& deathMark() const { return _mc_siwang; }
    const std::shared_ptr<rt::MovieClip>& marker() const { return _mc_xuanzhong; }

    // Releases the placeholders and empties the view.
    void destory();

private:
    BTTouxiang() = default;
    void build();

    std::shared_ptr<BattleEnity> _data;
    std::shared_ptr<rt::MovieClip> _mc;
    std::shared_ptr<ui::Position> _pos_touxiang;
    std::shared_ptr<ui::Position> _pos_touxiangkuang;
    std::shared_ptr<rt::MovieClip> _mc_siwang;
    std::shared_ptr<rt::MovieClip> _mc_xuanzhong;
};

}  // namespace battle
