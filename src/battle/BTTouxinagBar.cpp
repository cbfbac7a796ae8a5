/*
 * Lays a side's portraits out in a row and slides the whole row so that the card now fighting
 * stays in view. The strip is filled by setCardDataArray, enterBattle then sets its resting x and
 * flies the portraits in, and cardBirth moves it on as cards come up. What links these steps is
 * dieNum, the index of the fighting card, from which positionFor derives the x.
 */
#include "battle/BTTouxinagBar.h"

#include <algorithm>

#include "battle/BTTouxiang.h"
#include "battle/BattleEnity.h"
#include "battle/BattleManager.h"
#include "runtime/Ease.h"
#include "runtime/Tween.h"

namespace battle {

BTTouxinagBar::BTTouxinagBar(double distance, std::int32_t direction) : enterDir(direction), size(distance) {
    setMouseEnabled(false);
    setMouseChildren(false);
}

BTTouxinagBar::~BTTouxinagBar() = default;

void BTTouxinagBar::setCardDataArray(const std::vector<std::shared_ptr<BattleEnity>>& cards) {
    for (std::size_t i = 0; i < cards.size(); ++i) {
        auto portrait = BTTouxiang::create(cards[i]);
        // Positions count from 0 on each call while the array is appended to, so the strip should
        // be empty beforehand.
        portrait->setX(static_cast<double>(i) * size);
        addChild(portrait);
        touxiangArray.push_back(portrait);
    }
    cardNum = static_cast<std::int32_t>(touxiangArray.size());
    setX(BattleManager::instance().gameWidth / 2 + size / 2);
}

double BTTouxinagBar::positionFor(std::int32_t fallen) const {
    const double n = cardNum;
    const double d = fallen;
    const double half = maxTouxiangNum / 2.0;
    // A short strip is centred whatever has fallen: five portraits 60 apart give x = -120, so they
    // stand from -120 to 120.
    if (cardNum <= maxTouxiangNum) return -size * (n - 1) / 2;
    // Near the end the strip stops with portrait n - 4 at its origin: of ten cards that is index
    // 6, with three after it. This case and the next cannot both hold, as n would then be below
    // maxTouxiangNum.
    if (n - d <= half) return -size * (n - 4);
    if (d < half) return -3 * size;
    return -size * d;
}

std::vector<std::shared_ptr<rt::Tween>> BTTouxinagBar::enterBattle() {
    dieNum = 0;
    setX(positionFor(0));
    const int m = std::min(cardNum, maxTouxiangNum);
    // With five portraits 60 apart the shift is 6 x 60 = 360, to the right for direction 1 and to
    // the left for -1.
    const double shift = enterDir * (m + 7) / 2.0 * size;
    std::vector<std::shared_ptr<rt::Tween>> tweens;
    for (int k = 0; k < m; ++k) {
        // The portrait with the furthest to go across the row leads: the rightmost when entering
        // from the left, the leftmost from the right.
        const int index = enterDir < 0 ? m - 1 - k : k;
        const auto& portrait = touxiangArray[static_cast<std::size_t>(index)];
        rt::TweenVars vars;
        vars.ease = rt::Ease::bounceOut;
        vars.delay = kEnterStagger * k;
        tweens.push_back(rt::Tween::from(portrait, kEnterTime, {{"x", portrait->x() + shift}}, vars));
    }
    return tweens;
}

std::shared_ptr<rt::Tween> BTTouxinagBar::cardBirth(double id) {
    const std::int32_t before = dieNum;
    for (std::size_t i = 0; i < touxiangArray.size(); ++i) {
        const auto& portrait = touxiangArray[i];
        if (portrait->data() && portrait->data()->id == id) {
            dieNum = static_cast<std::int32_t>(i);
            portrait->showActivity();
        } else {
            portrait->hideActivity();
        }
    }
    // No move is needed when the index is unchanged, as for the first card after enterBattle. An
    // unknown id also ends here, with all markers hidden.
    if (dieNum == before) return nullptr;
    return rt::Tween::to(this, 1, {{"x", positionFor(dieNum)}});
}

void BTTouxinagBar::dieCard(double id) {
    for (const auto& portrait : touxiangArray)
        if (portrait->data() && portrait->data()->id == id) portrait->changGray();
}

void BTTouxinagBar::destory() {
    rt::Tween::killTweensOf(this);
    for (const auto& portrait : touxiangArray) {
        rt::Tween::killTweensOf(portrait.get());
        portrait->destory();
    }
    touxiangArray.clear();
    removeChildren();
}

}  // namespace battle
