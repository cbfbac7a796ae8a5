/*
 * Keeps one process-wide slot for the links and answers with a do-nothing object while it is
 * empty, so callers need no null test.
 */
#include "view/dongfu/SystemMenuLinks.h"

#include <utility>

namespace view {

namespace {

std::shared_ptr<SystemMenuLinks>& installed() {
    static std::shared_ptr<SystemMenuLinks> links;
    return links;
}

}  // namespace

SystemMenuLinks& SystemMenuLinks::instance() {
    static SystemMenuLinks standIn;
    return installed() ? *installed() : standIn;
}

void SystemMenuLinks::install(std::shared_ptr<SystemMenuLinks> links) {
    installed() = std::move(links);
}

}  // namespace view
