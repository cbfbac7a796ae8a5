// The view bases: art from the class getter, wrapping once, recorded
// listeners, release order, the composite's blocker, tab pages rebuilt on
// every switch, and the persistent scene's one binding.
#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "lightmvc/Mediator.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "ui/ArtError.h"
#include "ui/Base_Item.h"
#include "ui/Base_Mc.h"
#include "ui/CommonControlFun.h"
#include "ui/Material_Base.h"
#include "ui/Panel_Base.h"
#include "ui/ViewBuild.h"
#include "ui/Wnd_Base.h"
#include "ui/_ItemBase.h"
#include "ui/_SceneBase.h"
#include "ui/support/UiFixture.h"

namespace {

using Lines = std::vector<std::string>;
// Shared by the whole file because the views below, and even a destructor, write to it without
// knowing the fixture. SetUp empties it, so a test can compare the complete list.
Lines trace;

class ViewBasesTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        trace.clear();
        // One small piece of art serves every base: a text for lookups by name, a clip with three
        // frames that can be seen playing, and a bitmap whose data can be seen disposed.
        rt::ClipLibrary::define("ItemFixture", R"({"children": [
            {"kind": "text", "name": "fnt_name"},
            {"kind": "clip", "name": "mc_glow", "frames": [{}, {}, {}]},
            {"kind": "bitmap", "name": "pos_icon", "width": 4, "height": 4}]})");
    }
};

// Each base, when its getter is not overridden.
struct BareItem : ui::Base_Item {};
struct BareMc : ui::Base_Mc {};
struct BarePanel : ui::Panel_Base {};
struct BareMaterial : ui::Material_Base {};
struct BareScene : ui::Wnd_Base {};

// The getters are virtual, so an override cannot be reached from a base constructor. The views are
// therefore made through newView, and a base without an override fails there with its own error
// type.
TEST_F(ViewBasesTest, ABaseWhoseArtGetterIsNotOverriddenCannotBeBuilt) {
    const std::vector<std::function<void()>> builds = {
        [] { ui::newView<BareItem>(); },  [] { ui::newView<BareMc>(); },
        [] { ui::newView<BarePanel>(); }, [] { ui::newView<BareMaterial>(); },
        [] { ui::newView<BareScene>(); },
    };
    for (const auto& build : builds) {
        try {
            build();
            // Records the failure without leaving the test, so the remaining bases are still
            // tried.
            ADD_FAILURE() << "built without art";
        } catch (const ui::MustOverrideError& e) {
            EXPECT_STREQ(e.what(), "子类必须改写");
        }
    }
}

// A row that logs each hook as it runs. It holds the model as a bare pointer, so the model must
// outlive the row.
struct RowFixture : ui::Base_Item {
    explicit RowFixture(rt::EventDispatcher& target) : model(&target) {}
    ~RowFixture() override { trace.push_back("row destructed"); }
    std::string itemClassName() const override { return "ItemFixture"; }
    void initModule() override {
        // Logs 1 when the art is already a child of the row, so initModule may rely on the art
        // being in place.
        trace.push_back("initModule " + std::to_string(m_mc->parent() == this));
        name = m_mc->getChildByName("fnt_name");
    }
    void registerEvent() override {
        trace.push_back("registerEvent");
        addTargetEvent(*model, "changed", &RowFixture::onChanged);
        // The stage is a second target beside the model, so a release that cleared only one
        // dispatcher would be noticed. The check covers the case of no current runtime.
        if (auto* s = rt::Runtime::current() ? &rt::Runtime::current()->stage() : nullptr)
            addTargetEvent(*s, "tap", &RowFixture::onChanged);
        addTargetEvent(*model, "drop_me", &RowFixture::onDropMe);
    }
    void setShow() override {
        // The cast throws unless the data is exactly a std::string, so callers have to wrap a
        // literal, as in std::string("card 7").
        trace.push_back(m_data.has_value() ? "show " + std::any_cast<std::string>(m_data) : "show nothing");
    }
    void onChanged(rt::Event&) { trace.push_back("changed"); }
    // The host drops the row from inside the row's own listener.
    void onDropMe(rt::Event&) {
        destory();
        dropped();
        // Reads a member after dropped() may have released the last outside reference. This works
        // only while the dispatch itself keeps the row alive.
        trace.push_back(std::string("after drop ") + (m_mc ? "art" : "no art"));
    }
    rt::EventDispatcher* model;
    std::shared_ptr<rt::DisplayObject> name;
    std::function<void()> dropped;
};

TEST_F(ViewBasesTest, RowsWrapOnceShowTheirDataAndRemoveEveryRecordedListener) {
    rt::EventDispatcher model;
    auto row = ui::newView<RowFixture>(model);
    row->build();  // a second build changes nothing
    EXPECT_EQ(trace, (Lines{"initModule 1", "registerEvent"}));
    EXPECT_EQ(row->numChildren(), 1);
    row->setParam(std::string("p"));
    row->setData(std::string("card 7"));
    EXPECT_EQ(trace.back(), "show card 7");
    EXPECT_EQ(trace.size(), 3u);  // setParam showed nothing

    // Looked up before the release, because destory() takes the children out of the art. The
    // shared pointers keep the clip and the bitmap alive for the checks that follow.
    auto glow = row->name->parent()->getChildByName<rt::MovieClip>("mc_glow");
    ASSERT_TRUE(glow && glow->isPlaying());
    auto icon = std::static_pointer_cast<rt::Bitmap>(row->name->parent()->getChildByName("pos_icon"));
    row->destory();
    EXPECT_FALSE(model.hasEventListener("changed"));
    EXPECT_FALSE(runtime->stage().hasEventListener("tap"));
    EXPECT_EQ(row->numChildren(), 0);
    EXPECT_FALSE(glow->isPlaying());
    // Release disposes of the pixel data and not just the bitmap's place in the art, so whoever
    // still holds the bitmap is left without a picture.
    EXPECT_TRUE(icon->bitmapData()->disposed());
    EXPECT_EQ(glow->parent(), nullptr);
}

TEST_F(ViewBasesTest, ARowDroppedByItsOwnListenerLivesUntilTheListenerReturns) {
    rt::EventDispatcher model;
    auto row = ui::newView<RowFixture>(model);
    // Captured by reference, so that the reset empties the test's own pointer in the middle of the
    // dispatch.
    row->dropped = [&row] { row.reset(); };  // the host's last reference
    rt::Event drop("drop_me");
    model.dispatchEvent(drop);
    // Building has already logged two lines, so only the last two are compared. The destructor's
    // line must come second: the row dies after its listener has finished.
    EXPECT_EQ(Lines(trace.end() - 2, trace.end()), (Lines{"after drop no art", "row destructed"}));
    EXPECT_EQ(row, nullptr);
}

struct BlockedMc : ui::Base_Mc {
    std::string mcClassName() const override { return "ItemFixture"; }
    bool isNeedBlock() const override { return true; }
};
struct PlainMc : ui::Base_Mc {
    std::string mcClassName() const override { return "ItemFixture"; }
};

// The blocker takes index 0 and the art lies over it, which makes two children. The probe at (320,
// 900) is near the bottom of the 960 high canvas, to check that the blocker takes hits there too.
// The plain composite has its art as its only child.
TEST_F(ViewBasesTest, ACompositeThatAsksForItDimsTheCanvasUnderItsArt) {
    auto blocked = ui::newView<BlockedMc>();
    ASSERT_EQ(blocked->numChildren(), 2);
    const auto blocker = blocked->getChildAt(0);
    EXPECT_EQ(blocker->width(), 640);
    EXPECT_EQ(blocker->height(), 960);
    EXPECT_TRUE(blocker->hitsContent({320, 900}));
    blocked->destory();
    EXPECT_EQ(blocked->numChildren(), 0);
    EXPECT_EQ(blocker->parent(), nullptr);
    EXPECT_EQ(ui::newView<PlainMc>()->numChildren(), 1);
}

// The page logs setShow, which runs as part of being built, apart from update, which its host
// calls. The trace can thus show that both happen once for every switch and in that order.
struct PageFixture : ui::Panel_Base {
    explicit PageFixture(int pageIndex) : index(pageIndex) {}
    std::string panelClassName() const override { return "ItemFixture"; }
    void registerEvent() override { addTargetEvent(*m_panelMaterial, "tap", &PageFixture::onTap); }
    void setShow() override { trace.push_back("show page " + std::to_string(index)); }
    void update() override { trace.push_back("update page " + std::to_string(index)); }
    void onTap(rt::Event&) { trace.push_back("tap page " + std::to_string(index)); }
    int index;
};

// A host of tab pages as the scene windows are: a new page on every choice.
struct TabHost {
    std::shared_ptr<rt::Sprite> placeholder = std::make_shared<rt::Sprite>();
    std::shared_ptr<PageFixture> page;
    // The old container leaves the placeholder before the page is cleared, and both happen before
    // the new page is built. There is no test for an unchanged index, so choosing the same tab
    // again rebuilds it as well.
    void choose(int index) {
        if (page) {
            placeholder->removeChild(*page->panelContainer());
            page->clear();
        }
        page = ui::newView<PageFixture>(index);
        placeholder->addChild(page->panelContainer());
        page->update();
    }
};

TEST_F(ViewBasesTest, TabPagesAreBuiltAnewOnEverySwitch) {
    TabHost host;
    host.choose(0);
    // Holding the first page keeps its address in use, so the later comparison of pointers cannot
    // be fooled by a new page placed at the same spot.
    auto first = host.page;
    auto firstArt = first->material();
    host.choose(1);
    host.choose(0);
    EXPECT_NE(host.page, first);
    EXPECT_EQ(first->material(), nullptr);
    EXPECT_EQ(firstArt->numChildren(), 0);
    EXPECT_EQ(trace, (Lines{"show page 0", "update page 0", "show page 1", "update page 1", "show page 0",
                            "update page 0"}));
    rt::Event tap("tap");
    firstArt->dispatchEvent(tap);  // the cleared page no longer listens
    host.page->material()->dispatchEvent(tap);
    EXPECT_EQ(trace.back(), "tap page 0");
    EXPECT_EQ(host.placeholder->numChildren(), 1);
}

struct PersistentScene : ui::_SceneBase {
    PersistentScene() { _scene = rt::ClipLibrary::create("ItemFixture"); }
    void listen(rt::EventDispatcher& target) {
        // Added first but with priority 0, while the lambda below has priority 5, so the trace
        // must show "early" before "late". A lambda cannot be compared with another, hence the
        // explicit key made of the owner and a number.
        addViewListener(target, "late", &PersistentScene::onEvent, false, 0);
        addViewListener(
            target, "late", rt::ListenerKey(this, 1), [](rt::Event&) { trace.push_back("early"); }, false, 5);
    }
    void onEvent(rt::Event&) { trace.push_back("late"); }
};
// Logs both ends of the binding. The base destroy() still has to run after the log line, as the
// override replaces it.
struct MDI_Persistent : lightmvc::Mediator {
    void initialize(const std::any&) override { trace.push_back("bound"); }
    void destroy() override {
        trace.push_back("unbound");
        Mediator::destroy();
    }
};

TEST_F(ViewBasesTest, APersistentSceneBindsOnItsFirstArrivalOnly) {
    // Mapped before the scene reaches the stage, since the arrival is what triggers the binding.
    lightmvc::Context::getInsance().mediatorMap().map<PersistentScene, MDI_Persistent>();
    auto scene = std::make_shared<PersistentScene>();
    rt::EventDispatcher model;
    scene->listen(model);
    runtime->stage().addChild(scene);
    EXPECT_EQ(scene->getChildIndex(*scene->scene()), 0);
    runtime->stage().removeChild(*scene);
    runtime->stage().addChild(scene);  // a second binding would throw
    EXPECT_TRUE(scene->bindFlag);
    rt::Event late("late");
    model.dispatchEvent(late);
    // A single "bound" for two arrivals, and no "unbound" for the removal between them: leaving
    // the stage does not end the binding.
    EXPECT_EQ(trace, (Lines{"bound", "early", "late"}));
    // The scene is still on the stage here, so it is the release and not a removal that unbinds
    // the mediator and drops the listeners.
    scene->destory();
    EXPECT_EQ(trace.back(), "unbound");
    EXPECT_FALSE(model.hasEventListener("late"));
    EXPECT_EQ(scene->numChildren(), 0);
}

struct CellFixture : ui::_ItemBase {
    CellFixture() { _scene = rt::ClipLibrary::create("ItemFixture"); }
    void onAddToStage(rt::Event*) override {
        trace.push_back("arrived, art on top " + std::to_string(onTop()));
    }
    // Reads the art without a null check, so it holds only until the release, after which scene()
    // is null.
    bool onTop() const { return getChildIndex(*_scene) == numChildren() - 1; }
    void listen(rt::EventDispatcher& target) { addViewListener(target, "tap", &CellFixture::onTap); }
    void onTap(rt::Event&) { trace.push_back("tap"); }
};

TEST_F(ViewBasesTest, AClipViewPutsItsArtOnTopAtEachArrivalAndStopsListeningAtRelease) {
    auto cell = std::make_shared<CellFixture>();
    cell->addChild(std::make_shared<rt::Sprite>());  // something of its own
    runtime->stage().addChild(cell);
    cell->addChild(std::make_shared<rt::Sprite>());  // later additions lie above the art
    // Moves the cell under a new sprite that is itself on the stage, which counts as a second
    // arrival. The sprite added just before lay above the art, so the second 1 in the trace means
    // the art was raised again.
    runtime->stage().addChild(std::make_shared<rt::Sprite>())->addChild(cell);
    cell->listen(runtime->stage());
    EXPECT_EQ(trace, (Lines{"arrived, art on top 1", "arrived, art on top 1"}));
    cell->destory();
    EXPECT_EQ(cell->scene(), nullptr);
    EXPECT_FALSE(runtime->stage().hasEventListener("tap"));
    runtime->stage().addChild(cell);
    EXPECT_EQ(trace.size(), 2u);  // no arrival hook after release
}

// Keeps its own pointer to the clip, which is how the test can look at the clip after the art has
// let go of it.
struct MaterialFixture : ui::Material_Base {
    std::string windowMaterialName() const override { return "ItemFixture"; }
    void initModule() override { glow = m_windowMaterial->getChildByName<rt::MovieClip>("mc_glow"); }
    std::shared_ptr<rt::MovieClip> glow;
};

TEST_F(ViewBasesTest, AMaterialClearsItsArtWhenReleased) {
    auto material = ui::newView<MaterialFixture>();
    ASSERT_TRUE(material->glow);
    material->destory();
    EXPECT_EQ(material->numChildren(), 0);
    EXPECT_FALSE(material->glow->isPlaying());
    EXPECT_EQ(material->glow->parent(), nullptr);
    // A second release finds the art already cleared and must simply do nothing.
    material->destory();
}

// The outer clip is stopped and detached, while the clip inside it keeps playing and keeps its
// parent. Art with deeper clips therefore needs its own handling for them.
TEST_F(ViewBasesTest, ClearingArtVisitsOnlyTheDirectChildren) {
    auto art = rt::ClipLibrary::create("ItemFixture");
    auto nested = std::make_shared<rt::MovieClip>();
    nested->setTotalFrames(3);
    auto inner = std::make_shared<rt::MovieClip>();
    inner->setTotalFrames(3);
    inner->play();
    nested->addChild(inner);
    nested->play();
    art->addChild(nested);
    ui::CommonControlFun::clearMaterial(*art);
    EXPECT_EQ(art->numChildren(), 0);
    EXPECT_FALSE(nested->isPlaying());
    EXPECT_TRUE(inner->isPlaying());
    EXPECT_EQ(inner->parent(), nested.get());
}

TEST_F(ViewBasesTest, AViewNamesTheArtChildItLacks) {
    auto art = rt::ClipLibrary::create("ItemFixture");
    EXPECT_EQ(ui::artChild(*art, "fnt_name")->name(), "fnt_name");
    try {
        // The dotted name has to come back whole in the message, so that the reader sees the full
        // path that was asked for.
        ui::artChild(*art, "mc_vip.pos_vip");
        FAIL() << "no error";
    } catch (const ui::ArtError& e) {
        EXPECT_STREQ(e.what(), "the art ItemFixture has no child mc_vip.pos_vip");
    }
    // The child exists but is a text, not a clip. A wrong type is reported with the same error as
    // a missing child.
    EXPECT_THROW(ui::artChild<rt::MovieClip>(*art, "fnt_name"), ui::ArtError);
}

}  // namespace
