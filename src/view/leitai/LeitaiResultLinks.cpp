/*
 * Keeps one process-wide set of callbacks; reset empties it in place, so references from
 * instance() stay valid.
 */
#include "view/leitai/LeitaiResultLinks.h"

namespace view {

LeitaiResultLinks& LeitaiResultLinks::instance() {
    static LeitaiResultLinks links;
    return links;
}

void LeitaiResultLinks::reset() {
    instance() = LeitaiResultLinks{};
}

}  // namespace view
