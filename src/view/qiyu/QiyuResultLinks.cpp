/*
 * Keeps one process-wide set of callbacks, built on first use.
 */
#include "view/qiyu/QiyuResultLinks.h"

namespace view {

QiyuResultLinks& QiyuResultLinks::instance() {
    static QiyuResultLinks links;
    return links;
}

void QiyuResultLinks::reset() {
    // Assigns over the same object, so references taken from instance() earlier stay valid and see
    // the emptied links.
    instance() = QiyuResultLinks{};
}

}  // namespace view
