// The home's service windows that their own screens fill later: each opens
// through the registry as a class of its own, shows its title and closes by
// its button.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/Button.h"
#include "ui/WindowManager.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/NvpuWindow.h"
#include "view/support/MainShellFixture.h"

namespace {

class HomeWindowsTest : public MainShellTest {
protected:
    template <class W>
    void opensAndCloses(const std::string& title) {
        SCOPED_TRACE(title);
        auto window = ui::WindowManager::getWindowByClass<W>();
        window->open();
        frames(1);
        EXPECT_TRUE(ui::WindowManager::hasWindowOpen());
        EXPECT_EQ(window->title(), title);
        EXPECT_NE(window->stage(), nullptr);
        tap(*window->closeButton());
        EXPECT_FALSE(ui::WindowManager::hasWindowOpen());
        EXPECT_EQ(ui::WindowManager::getCurrentOpenedWindowByClass<W>(), nullptr);
    }
};

TEST_F(HomeWindowsTest, EachOpensWithItsTitleAndClosesByItsButton) {
    enterGame();
    opensAndCloses<view::BaoguoWindow>("包裹");
    opensAndCloses<view::NvpuWindow>("女仆");
}

}  // namespace
