/*
 * Takes a snapshot of a card's values at one moment, so that two snapshots of the same card can be
 * subtracted to show what changed between them.
 */
#include "battle/KapaiAttr.h"

#include <stdexcept>

#include "battle/BattleEnity.h"
#include "battle/BattleNumber.h"

namespace battle {

namespace {
// Differences of two 32-bit values, held in range.
std::int32_t minus(std::int32_t a, std::int32_t b) {
    // A double holds this difference exactly, and toInt32 then limits it: 2000000000 minus
    // -2000000000 gives 2147483647 instead of overflowing.
    return toInt32(static_cast<double>(a) - static_cast<double>(b));
}
}  // namespace

KapaiAttr::KapaiAttr(const BattleEnity& card)
    : id(lowBits32(card.id)),
      xueliang(card.cur_xueliang()),
      gongji(card.cur_gongji()),
      fangyu(card.cur_fangyu()),
      sudu(card.cur_sudu()),
      totalXueliang(card.total_xueliang),
      isGongji(card.isGongji) {}

KapaiAttr KapaiAttr::differ(const KapaiAttr& earlier) const {
    // Only snapshots with the same low 32 id bits can be compared.
    if (earlier.id != id) throw std::invalid_argument("id不匹配");
    KapaiAttr d;
    d.id = id;
    d.isGongji = isGongji;
    // Later minus earlier, so a fall from 100 to 80 gives -20.
    d.xueliang = minus(xueliang, earlier.xueliang);
    d.gongji = minus(gongji, earlier.gongji);
    d.fangyu = minus(fangyu, earlier.fangyu);
    d.sudu = minus(sudu, earlier.sudu);
    d.totalXueliang = 0;
    return d;
}

std::string KapaiAttr::toString() const {
    // An attacking card might read "7 80/30/20/10/100 jg", with the total last.
    return std::to_string(id) + " " + std::to_string(xueliang) + "/" + std::to_string(gongji) + "/" +
           std::to_string(fangyu) + "/" + std::to_string(sudu) + "/" + std::to_string(totalXueliang) +
           (isGongji ? " jg" : " fy");
}

}  // namespace battle
