/*
 * Sends ten more codes than the kept limit and checks that the oldest ten fall out: codes start at
 * 0, so the front becomes 10 and the back total - 1.
 */
#include "ui/ViewControl.h"

#include <gtest/gtest.h>

namespace {

TEST(ViewControl, KeepsOnlyTheLatestCodes) {
    ui::ViewControl::reset();
    const auto total = static_cast<std::int32_t>(ui::ViewControl::kKept) + 10;
    for (std::int32_t code = 0; code < total; ++code) ui::ViewControl::onNetWrong(code);
    const std::vector<std::int32_t>& shown = ui::ViewControl::shownCodes();
    ASSERT_EQ(shown.size(), ui::ViewControl::kKept);
    EXPECT_EQ(shown.front(), 10);
    EXPECT_EQ(shown.back(), total - 1);
    ui::ViewControl::reset();
    EXPECT_TRUE(ui::ViewControl::shownCodes().empty());
}

}  // namespace
