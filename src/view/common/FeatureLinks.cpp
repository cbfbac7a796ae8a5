/*
 * Keeps one process-wide set of links, built on first use and emptied in place by reset.
 */
#include "view/common/FeatureLinks.h"

namespace view {

FeatureLinks& FeatureLinks::instance() {
    static FeatureLinks links;
    return links;
}

void FeatureLinks::reset() {
    instance() = FeatureLinks{};
}

}  // namespace view
