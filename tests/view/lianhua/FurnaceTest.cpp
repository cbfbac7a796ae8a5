// The furnace: its tabs, the card chooser, the melt's checks, movie and
// settling, the doors and the fragment tab's compose.
#include <gtest/gtest.h>

#include "view/lianhua/FurnaceFixture.h"

namespace {

TEST_F(FurnaceTest, Placeholder) {
    enterWith({});
}

}  // namespace
