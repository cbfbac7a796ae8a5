// The portrait strip of one side: one portrait per card in entry order, the
// strip's position that keeps the fighting card in view, the staggered
// slide-in at the start and the scroll when a card enters.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Sprite.h"

namespace rt {
class Tween;
}

namespace battle {

class BattleEnity;
class BTTouxiang;

class BTTouxinagBar : public rt::Sprite {
public:
    static constexpr std::int32_t maxTouxiangNum = 7;
    // One portrait's slide-in and the delay between two.
    static constexpr double kEnterTime = 1;
    static constexpr double kEnterStagger = 0.2;

    // `size`: the distance between two portraits; `enterDir` +1 for the top
    // strip (portraits come in from the right), -1 for the bottom one.
    explicit BTTouxinagBar(double size, std::int32_t enterDir = 1);
    ~BTTouxinagBar() override;

    // One portrait per card at x = i * size; the strip is parked right of the
    // screen until enterBattle.
    void setCardDataArray(const std::vector<std::shared_ptr<BattleEnity>>& cards);
    // Jumps to the position for the first card and returns the slide-in
    // tweens of the first (at most seven) portraits, the k-th delayed 0.2 k s.
    std::vector<std::shared_ptr<rt::Tween>> enterBattle();
    // Marks the entering card; a 1-s tween of the strip to its new position,
    // or none when the fighting index did not change.
    std::shared_ptr<rt::Tween> cardBirth(double id);
    void dieCard(double id);

    // The strip's x for `dieNum` cards fallen.
    double positionFor(std::int32_t fallen) const;

    std::int32_t dir = 1;
    std::int32_t enterDir;
    double size;
    std::vector<std::shared_ptr<BTTouxiang>> touxiangArray;
    std::int32_t cardNum = 0;
    std::int32_t dieNum = 0;

    // Stops every tween of the portraits and of the strip, destroys the
    // portraits and empties the list.
    void destory();
};

}  // namespace battle
