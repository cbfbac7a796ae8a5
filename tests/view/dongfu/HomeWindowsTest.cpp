// The home's windows: each opens through the registry as a class of its own
// and closes by its button; the plain frames among them show their title.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <type_traits>

#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "ui/Button.h"
#include "ui/WindowManager.h"
#include "view/common/PlainFrameWindow.h"
#include "view/dongfu/BaoguoWindow.h"
#include "view/dongfu/MDI_BaoguoWindow.h"
#include "view/dongfu/MDI_NvpuWindow.h"
#include "view/dongfu/NvpuWindow.h"
#include "view/support/MainShellFixture.h"

namespace {

class HomeWindowsTest : public MainShellTest {
protected:
    void SetUp() override {
        MainShellTest::SetUp();
        // The windows that a mediator of their own closes.
        auto& mediators = lightmvc::Context::getInsance().mediatorMap();
        mediators.map<view::BaoguoWindow, view::MDI_BaoguoWindow>();
        mediators.map<view::NvpuWindow, view::MDI_NvpuWindow>();
    }
    template <class W>
    void opensAndCloses(const std::string& title) {
        SCOPED_TRACE(title);
        auto window = ui::WindowManager::getWindowByClass<W>();
        window->open();
        frames(1);
        EXPECT_TRUE(ui::WindowManager::hasWindowOpen());
        if constexpr (std::is_base_of_v<view::PlainFrameWindow, W>) {
            EXPECT_EQ(window->title(), title);
        }
        EXPECT_NE(window->stage(), nullptr);
        if constexpr (requires { window->closeButton(); })
            tap(*window->closeButton());
        else
            tap(*window->_btn_close);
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
