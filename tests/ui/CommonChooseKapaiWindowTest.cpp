// The chooser: rows reach its live mediator through the injector, a choice
// calls back with the row's data then the extra arguments and closes, the
// close button never calls back, extra params are read by name.
#include <gtest/gtest.h>

#include <memory>

#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "ui/Button.h"
#include "ui/CommonChooseKapaiWindow.h"
#include "ui/GrideViewMax.h"
#include "ui/IGridItemMax.h"
#include "ui/MDI_CommonKapaiChoose.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/support/UiFixture.h"

namespace {

using ui::CommonChooseKapaiWindow;
using ui::MDI_CommonKapaiChoose;

// A row that reads the slot's element from the chooser while it draws and
// reports its own data when chosen.
class ChoiceRow : public rt::Sprite, public ui::IGridItemMax {
public:
    // The box gives the row drawn bounds; with no child it would have no width or height.
    ChoiceRow() {
        auto box = std::make_shared<rt::Sprite>();
        box->graphics().beginFill(0x336699);
        box->graphics().drawRect(0, 0, 400, 80);
        addChild(box);
    }
    bool enable() const override { return true; }
    void setEnable(bool) override {}
    bool selected() const override { return false; }
    void setSelected(bool) override {}
    int index() const override { return index_; }
    void setIndex(int i) override { index_ = i; }
    // Keeps the data for choose() and looks the mediator up afresh on each load. An unset key
    // comes back as an empty any and is noted as -1. A set one must hold an int, since any_cast
    // throws on another type.
    void loadData(const std::any& row) override {
        data_ = row;
        if (auto* chooser = lightmvc::Context::getInjectInstance<MDI_CommonKapaiChoose>()) {
            const std::any wuxing = chooser->getParamsByAttr("wuxing");
            seenWuxing = wuxing.has_value() ? std::any_cast<int>(wuxing) : -1;
        }
    }
    const std::any& data() const override { return data_; }
    std::shared_ptr<rt::TweenCore> enterMovie() override { return nullptr; }
    void destory() override {}
    // The row's choose button.
    void choose() { lightmvc::Context::getInjectInstance<MDI_CommonKapaiChoose>()->excutCallBack(data_); }

    // Static because the window builds the rows from their class and the test has no instance
    // beforehand. It holds what the latest load saw; 0 means that no row has loaded with a live
    // chooser since SetUp.
    static inline int seenWuxing = 0;

private:
    std::any data_;
    int index_ = 0;
};

// Opens the chooser as a caller would, through the window manager with a parameter object, and
// reaches into its grid for the rows.
class ChooserTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        buildStack();
        // Pairs the window with the mediator that the rows look up. Since choose() uses the
        // looked-up pointer directly, a row may be chosen only while the chooser is open.
        lightmvc::Context::getInsance().mediatorMap().map<CommonChooseKapaiWindow, MDI_CommonKapaiChoose>();
        ChoiceRow::seenWuxing = 0;
    }

    // Takes the parameters by value because it adds the row class to them. A frame runs after
    // open(), before a test looks at the rows.
    std::shared_ptr<CommonChooseKapaiWindow> open(ui::WindowParams::Object params) {
        params[CommonChooseKapaiWindow::ITEM_CLASS] = ui::GridItemMaxClass::of<ChoiceRow>();
        auto window = ui::WindowManager::getWindowByClass<CommonChooseKapaiWindow>(ui::WindowParams(params));
        window->open();
        frames(1);
        return window;
    }
    // Index i counts from 0 in the order of the data array and must have a row, as the result is
    // dereferenced. The cast throws if the grid built another class. The reference is good only
    // while the grid keeps the row.
    static ChoiceRow& row(const CommonChooseKapaiWindow& window, int i) {
        return dynamic_cast<ChoiceRow&>(*window.scroller()->gridView()->getItemByIndex(i));
    }
};

TEST_F(ChooserTest, AChoiceCallsBackWithTheRowDataThenTheArgumentsAndCloses) {
    std::vector<std::vector<std::any>> calls;
    CommonChooseKapaiWindow::Callback callBack = [&calls](const CommonChooseKapaiWindow::Args& a) {
        calls.push_back(a);
    };
    // Choosing index 1 of D and E with the extra argument 3 must give exactly two entries, E and
    // then 3.
    auto window = open(
        {{CommonChooseKapaiWindow::DATA_ARRAY, std::vector<std::any>{std::string("D"), std::string("E")}},
         {CommonChooseKapaiWindow::CALL_BACK, callBack},
         {CommonChooseKapaiWindow::CALL_ARGS, std::vector<std::any>{3}},
         {"wuxing", 4}});
    // The 4 came by way of loadData, so the mediator was live and had its parameters before the
    // rows were filled.
    EXPECT_EQ(ChoiceRow::seenWuxing, 4);
    auto* chooser = lightmvc::Context::getInjectInstance<MDI_CommonKapaiChoose>();
    ASSERT_NE(chooser, nullptr);
    EXPECT_FALSE(chooser->getParamsByAttr("mainWuxing").has_value());
    row(*window, 1).choose();
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(calls[0][0]), "E");
    EXPECT_EQ(std::any_cast<int>(calls[0][1]), 3);
    EXPECT_TRUE(window->closed());
    // Closing also takes the mediator out of the injector, so later lookups give null.
    EXPECT_EQ(lightmvc::Context::getInjectInstance<MDI_CommonKapaiChoose>(), nullptr);
}

TEST_F(ChooserTest, WithoutACallbackAChoiceOnlyCloses) {
    auto window = open({{CommonChooseKapaiWindow::DATA_ARRAY, std::vector<std::any>{1}}});
    EXPECT_EQ(ChoiceRow::seenWuxing, -1);  // a key the opener did not set
    row(*window, 0).choose();
    EXPECT_TRUE(window->closed());
}

TEST_F(ChooserTest, TheCloseButtonNeverCallsBackAndAnEmptyListShowsNoRow) {
    int calls = 0;
    CommonChooseKapaiWindow::Callback callBack = [&calls](const CommonChooseKapaiWindow::Args&) { ++calls; };
    auto window = open({{CommonChooseKapaiWindow::DATA_ARRAY, std::vector<std::any>{}},
                        {CommonChooseKapaiWindow::CALL_BACK, callBack}});
    // Either condition will do: the grid may hold item objects with no data behind them.
    EXPECT_TRUE(window->scroller()->gridView()->itemArray().empty() ||
                window->scroller()->gridView()->dataArray()->empty());
    core::QorEvent click(core::QorEvent::BUTTON_CLICK, std::string("btn_close"), true, true);
    window->closeButton()->container()->dispatchEvent(click);
    EXPECT_TRUE(window->closed());
    EXPECT_EQ(calls, 0);
}

TEST_F(ChooserTest, ACallbackThatClosesTheChooserItselfIsSafe) {
    // Declared ahead of the callback, which captures it by reference: it is still null when the
    // lambda is made, and a captured copy would stay null. The callback runs on a choice, after
    // open() has returned and filled it.
    std::shared_ptr<CommonChooseKapaiWindow> window;
    int calls = 0;
    CommonChooseKapaiWindow::Callback callBack = [&](const CommonChooseKapaiWindow::Args&) {
        ++calls;
        window->close();
    };
    window = open({{CommonChooseKapaiWindow::DATA_ARRAY, std::vector<std::any>{7}},
                   {CommonChooseKapaiWindow::CALL_BACK, callBack}});
    // The callback closes the window while the choice is still being handled, and a choice closes
    // the chooser by itself as well, so the close must bear being asked for twice.
    row(*window, 0).choose();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(window->closed());
}

}  // namespace
