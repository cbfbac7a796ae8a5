/*
 * Feeds the view control ten codes more than it keeps, so codes 0 to 9 must drop out and 10 comes
 * first; the resets isolate its static state.
 */
#include "view/common/ViewControl.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewControl, KeepsOnlyTheLatestCodes) {
    view::ViewControl::reset();
    const auto total = static_cast<std::int32_t>(view::ViewControl::kKept) + 10;
    for (std::int32_t code = 0; code < total; ++code) view::ViewControl::onNetWrong(code);
    const std::vector<std::int32_t>& shown = view::ViewControl::shownCodes();
    ASSERT_EQ(shown.size(), view::ViewControl::kKept);
    EXPECT_EQ(shown.front(), 10);
    EXPECT_EQ(shown.back(), total - 1);
    view::ViewControl::reset();
    EXPECT_TRUE(view::ViewControl::shownCodes().empty());
}

}  // namespace
