#include "view/common/NetDisplay.h"

#include <gtest/gtest.h>

#include <memory>

#include "net/Communication.h"
#include "runtime/Sprite.h"
#include "ui/LayerController.h"

namespace {

class NetDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ui::LayerController::reset();
        net::Communication::reset();
        net::installNetDisplay(&display);
    }
    void TearDown() override {
        net::installNetDisplay(nullptr);
        net::Communication::reset();
        ui::LayerController::reset();
    }
    view::NetDisplay display;
};

TEST_F(NetDisplayTest, BusyMaskOnTopOfTheRootWhileTheStackStands) {
    auto root = std::make_shared<rt::Sprite>();
    root->addChild(std::make_shared<rt::Sprite>());
    display.showWait();  // no stack yet: nothing to show

    ui::LayerController::instance().init(*root);
    const auto layer = ui::LayerController::instance().webWaiterLayer();
    ASSERT_TRUE(layer);
    EXPECT_EQ(root->getChildIndex(*layer), root->numChildren() - 1);
    display.showWait();
    display.showWait();
    EXPECT_TRUE(layer->isWaiting());
    EXPECT_EQ(layer->numChildren(), 1);  // one mask however often it is shown
    display.hideWait();
    display.hideWait();
    EXPECT_FALSE(layer->isWaiting());

    display.showWait();
    ui::LayerController::instance().clear();
    ui::LayerController::instance().clear();
    EXPECT_FALSE(ui::LayerController::instance().webWaiterLayer());
    EXPECT_EQ(root->numChildren(), 1);
    EXPECT_FALSE(layer->isWaiting());
    display.hideWait();
}

TEST_F(NetDisplayTest, TheTransportsCountHoldsTheMaskUntilEveryRequestEnded) {
    auto root = std::make_shared<rt::Sprite>();
    ui::LayerController::instance().init(*root);
    const auto& layer = ui::LayerController::instance().webWaiterLayer();
    net::Communication::addWebTick();
    net::Communication::addWebTick();
    net::Communication::subWebTick();
    EXPECT_TRUE(layer->isWaiting());
    net::Communication::subWebTick();
    EXPECT_FALSE(layer->isWaiting());
    net::Communication::subWebTick();  // below 0 stays hidden
    EXPECT_FALSE(layer->isWaiting());
}

}  // namespace
