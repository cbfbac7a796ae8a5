#include <gtest/gtest.h>

#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/TAbDebug.h"

namespace {

// Every child the console and the test layer wrap exists in their art.
TEST(DebugArt, TheConsoleAndTheTestLayerHaveTheirChildren) {
    auto console = rt::ClipLibrary::create(ui::TAbDebug::CONSOLE_CLASS);
    auto input = console->getChildByName<rt::TextField>(ui::TAbDebug::INPUT_NAME);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->type(), "input");
    auto layer = rt::ClipLibrary::create(ui::TAbDebug::TEST_LAYER_CLASS);
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(layer->getChildByName<rt::MovieClip>("btn_" + std::to_string(i))) << i;
}

}  // namespace
