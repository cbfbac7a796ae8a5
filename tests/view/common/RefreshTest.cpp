#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ViewFixture.h"
#include "core/CoreEvent.h"
#include "global/GlobalRef.h"
#include "lightmvc/Context.h"
#include "lightmvc/IModuleConfig.h"
#include "lightmvc/ModuleManager.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/DisplayStack.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/TopTip.h"
#include "view/common/GameClearHooks.h"
#include "view/common/GameRefreshControl.h"
#include "view/common/RefreshView.h"

namespace {

using view::GameRefreshControl;
using view::RefreshView;

class NotingModule : public lightmvc::IModuleConfig {
public:
    explicit NotingModule(std::vector<std::string>& notes) : notes_(notes) {}
    void registerMVC() override { notes_.push_back("load coremodule"); }
    void unRegisterMVC() override { notes_.push_back("unload coremodule"); }
    void destroy() override {}

private:
    std::vector<std::string>& notes_;
};

class RefreshTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        view::GameClearHooks::reset();
        GameRefreshControl::reset();
        lightmvc::ModuleManager::reset();
        root = std::make_shared<rt::Sprite>();
        top = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        runtime->stage().addChild(top);
        global::GlobalRef::root = root;
        global::GlobalRef::topLayer = top;
        ui::TopTip::getInstance().setLayer(top);
        ui::initDisplayStack(*root);
        lightmvc::ModuleManager::getInstance().registerModule("coremodule", [this] {
            return std::unique_ptr<lightmvc::IModuleConfig>(new NotingModule(notes));
        });
        lightmvc::ModuleManager::getInstance().loadmodule("coremodule");
        using Hooks = view::GameClearHooks;
        Hooks::installClearModel([this] { notes.push_back("clearModel"); });
        Hooks::installMainShellReinit([this] { notes.push_back("clearTopTip"); });
        Hooks::installBattleSwitchClearing({[this] {
                                                notes.push_back("clearViews");
                                                Hooks::defaultClearViews();
                                            },
                                            {},
                                            {}});
        lightmvc::Context::getInsance().coreDispatcher().addEventListener(
            core::CoreEvent::StartInitGame, [this](rt::Event&) {
                notes.push_back(std::string("startInitGame") + (shownView() ? " behind the view" : ""));
            });
        notes.clear();
    }
    void TearDown() override {
        view::GameClearHooks::reset();
        GameRefreshControl::reset();
        RefreshView::showDelloraLogo = nullptr;
        ui::TopTip::reset();
        lightmvc::ModuleManager::reset();
        global::GlobalRef::topLayer.reset();
        ViewTest::TearDown();
    }

    std::shared_ptr<RefreshView> shownView() const {
        for (int i = 0; i < top->numChildren(); ++i)
            if (auto view = std::dynamic_pointer_cast<RefreshView>(top->getChildAt(i))) return view;
        return nullptr;
    }
    void away(double ms) {
        runtime->setActive(false);
        frames(1);
        runtime->advance(ms);
        runtime->setActive(true);
        frames(1);
    }
    void runMs(int ms) {
        for (int t = 0; t < ms; t += 50) {
            runtime->advance(50);
            runtime->frame();
        }
    }

    std::shared_ptr<rt::Sprite> root;
    std::shared_ptr<rt::Sprite> top;
    std::vector<std::string> notes;
};

TEST_F(RefreshTest, OnlyAfterMoreThan200SecondsAwayWithBothSwitchesOn) {
    GameRefreshControl::init();
    GameRefreshControl::init();  // one hook each
    struct Case {
        bool freshSwitch;
        bool refreshFlag;
        double awayMs;  // one frame's time is added by the return itself
        bool refreshes;
    } cases[] = {
        {true, true, 200000 - 40, false},
        {true, true, 200001, true},
        {false, true, 300000, false},
        {true, false, 300000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.awayMs);
        notes.clear();
        GameRefreshControl::freshSwitch = c.freshSwitch;
        GameRefreshControl::setRefreshFlag(c.refreshFlag);
        away(c.awayMs);
        const std::size_t starts = std::count(notes.begin(), notes.end(), "startInitGame behind the view");
        EXPECT_EQ(starts, c.refreshes ? 1u : 0u);
    }
}

TEST_F(RefreshTest, AnActivationWithoutADeactivationNeverRefreshes) {
    GameRefreshControl::init();
    // The application was never away: an activation alone takes now as its start.
    runtime->setActive(false);
    runtime->setActive(true);
    frames(1);
    EXPECT_FALSE(std::isnan(GameRefreshControl::closeTime()));
    EXPECT_TRUE(notes.empty());

    // Before init nothing hears the stage at all.
    GameRefreshControl::reset();
    away(500000);
    EXPECT_TRUE(notes.empty());
}

TEST_F(RefreshTest, TheStepsInOrderAndTheViewUntilBothItsRunAndTheReply) {
    auto stale = std::make_shared<RefreshView>();
    top->addChild(stale);
    ui::TopTip::getInstance().showExitTip("旧的");

    GameRefreshControl::refresh();
    EXPECT_EQ(notes, (std::vector<std::string>{"clearTopTip", "clearViews", "unload coremodule", "clearModel",
                                               "load coremodule", "startInitGame behind the view"}));
    EXPECT_TRUE(stale->destroyed());
    EXPECT_FALSE(ui::TopTip::getInstance().hasShow());
    const auto view = shownView();
    ASSERT_TRUE(view);
    EXPECT_EQ(top->numChildren(), 1);
    EXPECT_EQ(view->progress(), 0);
    EXPECT_EQ(view->text()->text(), "0%");

    // The reply after 1 s: the view still runs its full 3 s.
    runMs(1000);
    EXPECT_GT(view->progress(), 0);
    EXPECT_LT(view->progress(), 100);
    net::S2CHanlder::instance().initCom_SN.dispatch();
    EXPECT_TRUE(view->messageComplete());
    EXPECT_EQ(view->parent(), top.get());
    runMs(1900);
    EXPECT_EQ(view->parent(), top.get());
    runMs(200);
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_TRUE(view->destroyed());
    EXPECT_EQ(view->progress(), 100);
}

TEST_F(RefreshTest, AFailedInitKeepsTheViewAtFullProgress) {
    GameRefreshControl::refresh();
    const auto view = shownView();
    ASSERT_TRUE(view);
    runMs(5000);
    EXPECT_EQ(view->progress(), 100);
    EXPECT_EQ(view->text()->text(), "100%");
    EXPECT_TRUE(view->waitComplete());
    EXPECT_EQ(view->parent(), top.get());
    // A later refresh takes the old view off with the top layer.
    GameRefreshControl::refresh();
    EXPECT_TRUE(view->destroyed());
    EXPECT_NE(shownView(), view);
}

TEST_F(RefreshTest, TheViewsArtAndItsLogo) {
    for (bool channelLogo : {false, true}) {
        RefreshView::showDelloraLogo = [channelLogo] { return channelLogo; };
        auto view = std::make_shared<RefreshView>();
        EXPECT_EQ(view->logo()->currentFrame(), channelLogo ? 2 : 1);
        view->setProgress(37);
        EXPECT_EQ(view->text()->text(), "37%");
        view->destory();
        view->destory();  // once only
    }
    auto art = rt::ClipLibrary::create(RefreshView::ART_CLASS);
    auto loading = art->getChildByName<rt::MovieClip>("mc_loading");
    ASSERT_TRUE(loading);
    EXPECT_TRUE(loading->getChildByName<rt::TextField>("fnt_prg_loading"));
    EXPECT_TRUE(loading->getChildByName<rt::MovieClip>("prg_loading"));
    ASSERT_TRUE(loading->getChildByName<rt::MovieClip>("mc_logo"));
    EXPECT_EQ(loading->getChildByName<rt::MovieClip>("mc_logo")->totalFrames(), 2);
}

TEST_F(RefreshTest, TheViewAsThePlayerSeesIt) {
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    GameRefreshControl::refresh();
    runMs(1500);
    const auto view = shownView();
    ASSERT_TRUE(view);
    EXPECT_GT(view->progress(), 30);
    EXPECT_LT(view->progress(), 90);  // eased out: ahead of the clock
    const char* dir = std::getenv("REFRESH_SCREENSHOT_DIR");
    const std::filesystem::path out =
        dir && *dir ? dir : std::filesystem::temp_directory_path() / "refresh_screens";
    std::filesystem::create_directories(out);
    EXPECT_TRUE(renderer->renderToPng((out / "refresh_view.png").string()));
}

}  // namespace
