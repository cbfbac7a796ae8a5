/*
 * Holds one replaceable callback in a function-local static, created on first use, so installing
 * it does not depend on the initialisation order of other files.
 */
#include "battle/BattleSwitchQuery.h"

#include <utility>

namespace battle {

namespace {
std::function<bool()>& query() {
    static std::function<bool()> installed;
    return installed;
}
}  // namespace

void installCouldShowBaoyifu(std::function<bool()> q) {
    query() = std::move(q);
}

bool couldShowBaoyifu() {
    return query() ? query()() : false;
}

}  // namespace battle
