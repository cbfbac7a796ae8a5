// The adventure's chapter and stage windows with their mediators and rows:
// what they list and select, the taps on open, selected and closed rows,
// the start, the header plain and counting, the rebuild or relist of the
// refresh, and the music.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/CoreViewEvent.h"
#include "core/Music.h"
#include "gamevo/MaoxianVO.h"
#include "lightmvc/Context.h"
#include "lightmvc/IMediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaC2SProto.h"
#include "models/MaoxianModel.h"
#include "net/S2CHanlder.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/GrideViewMax.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "ui/support/GoldenImage.h"
#include "view/common/Util.h"
#include "view/maoxian/AddYongqiWindow.h"
#include "view/maoxian/DaguanItem.h"
#include "view/maoxian/MDI_Maoxian1.h"
#include "view/maoxian/MDI_Maoxian2.h"
#include "view/maoxian/Maoxian1Window.h"
#include "view/maoxian/Maoxian2Window.h"
#include "view/maoxian/XiaoguanItem.h"
#include "view/maoxian/ZhongguanItem.h"
#include "view/maoxian/Zhuanpan.h"
#include "view/support/MainShellFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

using view::DaguanItem;
using view::MaoxianListItem;
using view::ZhongguanItem;
using WM = ui::WindowManager;

// One middle stage's progress as the server sends it. The tag is the middle stage, flag 1 means
// cleared and 0 in progress, and the account is the number of steps done in the current small
// stage: record(2, 0, 104, 1) is middle stage 2, on small stage 104, with one step done.
msg::MaoxianS2C record(std::int32_t tag, std::int32_t flag, std::int32_t current, std::int32_t account = 0) {
    msg::MaoxianS2C r;
    r.tag = tag;
    r.flag = flag;
    r.currentGuanka = current;
    r.currentAccount = account;
    return r;
}

// The stage window's mediator, remembered while bound so that a test can ask it.
class SeenMaoxian2 : public view::MDI_Maoxian2 {
public:
    // Null while no stage window has a mediator. The pointer owns nothing, so a test may use it
    // only while the window is open.
    static inline SeenMaoxian2* bound = nullptr;
    void initialize(const std::any& data) override {
        // Set before the base class runs, so the pointer is already good during its
        // initialization.
        bound = this;
        MDI_Maoxian2::initialize(data);
    }
    void destroy() override {
        // Cleared only by the mediator it points to. When a new window's mediator is bound before
        // the old one is destroyed, the late destroy must not wipe out the newer pointer.
        if (bound == this) bound = nullptr;
        MDI_Maoxian2::destroy();
    }
};

// Runs the two windows on small tables written here, with server replies passed through the real
// message handler. A test first applies progress, then opens a window, then taps or sends further
// replies and lets frames pass, and reads the result from the window, the model or the mediator.
class AdventureWindowsTest : public MainShellTest {
protected:
    // Chapter 1: middle stages 1 (101, 102, boss 103), 2 (104, 105, boss
    // 106) and 3 (107, boss 108); chapter 2: 4 (109, boss 110) and 5 (111,
    // boss 112); chapters 3 to 5 one middle stage with a boss only.
    void SetUp() override {
        MainShellTest::SetUp();
        std::string middles = "<root>";
        // Writes one middle stage's row. The chapter's own texts are repeated in each of its rows:
        // middle(4, 2) gives tag 2, name1 "章2", desc1 "第2章", desc2 "介绍2" and name2 "中关4".
        const auto middle = [&](int id, int chapter) {
            middles += "<node id=\"" + std::to_string(id) + "\" tag=\"" + std::to_string(chapter) +
                       "\" name1=\"章" + std::to_string(chapter) + "\" desc1=\"第" + std::to_string(chapter) +
                       "章\" desc2=\"介绍" + std::to_string(chapter) + "\" name2=\"中关" +
                       std::to_string(id) + "\"/>";
        };
        for (const auto& [id, chapter] :
             std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}, {4, 2}, {5, 2}, {6, 3}, {7, 4}, {8, 5}})
            middle(id, chapter);
        xmldata::XmlTableSource middleSource(middles + "</root>");
        xmldata::XMLDataManager::parseXml(middleSource, "map_maoxian");
        std::string smalls = "<root>";
        // Writes one small stage's row, whose tag is its middle stage's id. The three steps are
        // the 3 in texts such as "1/3". No column marks a boss: it is the last small stage of its
        // middle stage.
        const auto small = [&](int id, int tag) {
            smalls += "<node id=\"" + std::to_string(id) + "\" tag=\"" + std::to_string(tag) +
                      "\" step=\"3\" cost_yongqi=\"2\" reward_base_exp=\"10\" reward_base_money=\"100\" "
                      "reward_exp=\"50\" reward_money=\"500\"/>";
        };
        for (const auto& [id, tag] : std::vector<std::pair<int, int>>{{101, 1},
                                                                      {102, 1},
                                                                      {103, 1},
                                                                      {104, 2},
                                                                      {105, 2},
                                                                      {106, 2},
                                                                      {107, 3},
                                                                      {108, 3},
                                                                      {109, 4},
                                                                      {110, 4},
                                                                      {111, 5},
                                                                      {112, 5},
                                                                      {113, 6},
                                                                      {114, 7},
                                                                      {115, 8}})
            small(id, tag);
        xmldata::XmlTableSource smallSource(smalls + "</root>");
        xmldata::XMLDataManager::parseXml(smallSource, "copy_maoxian");
        auto& context = lightmvc::Context::getInsance();
        context.modelMap().map<models::MaoxianModel>();
        context.mediatorMap().map<view::Maoxian1Window, view::MDI_Maoxian1>();
        // The remembering subclass is mapped in place of the plain mediator, so opening the stage
        // window is what fills SeenMaoxian2::bound.
        context.mediatorMap().map<view::Maoxian2Window, SeenMaoxian2>();
        enterGame();
        // A known track to start from: the windows switch it to "maoxian", and the tests can then
        // tell whether closing one brought "bg" back.
        core::Music::curBackMusic = "bg";
    }
    // The windows are let go before the base class takes down the shell they live in.
    void TearDown() override {
        chapters.reset();
        stages.reset();
        MainShellTest::TearDown();
    }

    static models::MaoxianModel& model() {
        return *lightmvc::Context::getInjectInstance<models::MaoxianModel>();
    }
    // The records of a reply, then the model's first application of them.
    static void progress(std::vector<msg::MaoxianS2C> records) {
        // The order matters: the model is initialized from the records that the reply has just
        // delivered.
        reply("GetMaoxianInitHandler", std::move(records));
        model().initGuanka();
    }
    // Passes a server reply through the handler with a request of the same name, so the models
    // change and notify as they would in play. A player record is attached only when the test
    // gives one.
    static void reply(const std::string& handler, std::vector<msg::MaoxianS2C> records,
                      std::optional<msg::UserS2C> user = std::nullopt) {
        msg::VossaS2CProto r;
        r.rce = handler;
        r.retCode = 1;
        r.timeStart = proto::UInt64::fromValue(1600000000000);
        r.timeStamp = proto::UInt64::fromValue(1750000000000);
        r.maoxians = std::move(records);
        if (user) r.user = *user;
        msg::VossaC2SProto request;
        request.req = handler;
        net::S2CHanlder::instance().processMessage(r, request);
    }
    // Chapter 1 finished: chapter 2 open on its first middle stage.
    static std::vector<msg::MaoxianS2C> chapterOneDone() {
        // Chapter 2 has no record of its own here. It opens because the three middle stages of
        // chapter 1 are all cleared.
        return {record(1, 1, 103), record(2, 1, 106), record(3, 1, 108)};
    }
    // Middle stage 1 cleared, middle stage 2 on its first small stage.
    static std::vector<msg::MaoxianS2C> onMiddleTwo() { return {record(1, 1, 103), record(2, 0, 104, 1)}; }

    void openChapters() {
        WM::getWindowByClass<view::Maoxian1Window>()->open();
        // Fetched again as the currently opened window, which also proves that open() really
        // showed it.
        chapters = WM::getCurrentOpenedWindowByClass<view::Maoxian1Window>();
        ASSERT_TRUE(chapters);
        frames(90);  // the entrance movie
    }
    // The parameters choose what is shown: "bid" is the chapter and the optional "zid" a middle
    // stage. Sixty frames, two seconds, let the lists finish their entrance before a test taps a
    // row.
    void openStages(ui::WindowParams params) {
        WM::getWindowByClass<view::Maoxian2Window>(std::move(params))->open();
        stages = WM::getCurrentOpenedWindowByClass<view::Maoxian2Window>();
        ASSERT_TRUE(stages);
        frames(60);
    }
    template <class Row>
    static Row* row(const ui::ScrollControllerMax& list, int i) {
        // The cell must be of the wanted type and must also report index i. A cell that holds
        // another row gives null, so a test cannot read the wrong row's texts by mistake.
        auto* cell = dynamic_cast<Row*>(list.getRealyItemByIndex(i).get());
        return cell && cell->index() == i ? cell : nullptr;
    }
    static int frameOf(const MaoxianListItem& item) { return item.diban()->currentFrame(); }
    static std::string text(const std::shared_ptr<ui::FontField>& field) { return field->text(); }
    static view::MDI_Maoxian2* stageMediator() { return SeenMaoxian2::bound; }
    // Sends the view event that asks for a refresh. It names its target by the window's type, so
    // it goes through the dispatcher to the mediator and needs no pointer to the window.
    void refreshStageWindow() {
        core::CoreViewEvent event(core::CoreViewEvent::RefreshWindow,
                                  {{"windowType", std::type_index(typeid(view::Maoxian2Window))}});
        lightmvc::Context::getInsance().viewDispatcher().dispatchEvent(event);
    }

    std::shared_ptr<view::Maoxian1Window> chapters;
    std::shared_ptr<view::Maoxian2Window> stages;
};

TEST_F(AdventureWindowsTest, RowsShowEnabledSelectedAndDisabledFrames) {
    // With no records at all only the first chapter is open, which gives one open and one closed
    // row to load.
    progress({});
    auto item = std::make_shared<DaguanItem>();
    item->loadData(model().guankaControl.getDaguanByID(1));
    EXPECT_EQ(text(item->numText()), "第1章");
    EXPECT_EQ(text(item->nameText()), "章1");
    EXPECT_TRUE(item->enable());
    EXPECT_EQ(frameOf(*item), MaoxianListItem::FRAME_ENABLED);
    item->setSelected(true);
    EXPECT_EQ(frameOf(*item), MaoxianListItem::FRAME_SELECTED);
    // Disabling unselects; a closed row cannot be selected.
    item->setEnable(false);
    EXPECT_FALSE(item->selected());
    EXPECT_EQ(frameOf(*item), MaoxianListItem::FRAME_DISABLED);
    // The row stays on its disabled frame although it is told to be selected, so the list cannot
    // highlight a closed chapter.
    item->setSelected(true);
    EXPECT_EQ(frameOf(*item), MaoxianListItem::FRAME_DISABLED);
    item->loadData(model().guankaControl.getDaguanByID(2));
    EXPECT_FALSE(item->enable());
    EXPECT_TRUE(view::Util::hasDiaplayButtonEffect(*item->holder()));
    item->destory();
    EXPECT_FALSE(item->holder());

    auto middle = std::make_shared<ZhongguanItem>();
    middle->loadData(model().guankaControl.getZhongguanById(2));
    EXPECT_EQ(text(middle->nameText()), "中关2");
    EXPECT_EQ(text(middle->numText()), "2");
    EXPECT_FALSE(middle->enable());
    // Data of another type is ignored: the row keeps the texts of the stage it showed before and
    // does not go blank.
    middle->loadData(std::string("not a stage"));
    EXPECT_EQ(text(middle->nameText()), "中关2");
    middle->destory();
}

TEST_F(AdventureWindowsTest, ChapterWindowSelectsTheFurthestOpenChapterAndListsThreeClosedAfterIt) {
    progress(chapterOneDone());
    openChapters();
    EXPECT_EQ(core::Music::curBackMusic, "maoxian");
    ASSERT_TRUE(chapters->uiStatus());
    EXPECT_FALSE(chapters->uiStatus()->s);
    EXPECT_TRUE(chapters->uiStatus()->t);
    EXPECT_FALSE(chapters->uiStatus()->u);
    const auto& list = *chapters->_daguanScroll;
    // Two open chapters and three closed ones make five, which is also every chapter in the table.
    ASSERT_EQ(list.gridView()->dataArray()->size(), 5u);
    EXPECT_EQ(list.currentSelectedIndex(), 1);
    EXPECT_EQ(text(chapters->_fnt_desc), "介绍2");
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* item = row<DaguanItem>(list, i);
        ASSERT_TRUE(item);
        // The chapter already finished is merely enabled, the furthest open one is selected, and
        // the one after it is disabled.
        const int frame = i == 0   ? MaoxianListItem::FRAME_ENABLED
                          : i == 1 ? MaoxianListItem::FRAME_SELECTED
                                   : MaoxianListItem::FRAME_DISABLED;
        EXPECT_EQ(frameOf(*item), frame);
    }
    // The closed chapters are checked in the list's data, not in its cells, so the check does not
    // depend on which rows have a cell just now.
    for (int i = 2; i < 5; ++i)
        EXPECT_FALSE(
            std::any_cast<std::shared_ptr<models::MaoxianDaguanData>>(list.gridView()->dataArray()->at(i))
                ->isActivite);
}

TEST_F(AdventureWindowsTest, ATapSelectsASecondTapOpensAndAClosedChapterTellsWhy) {
    progress(chapterOneDone());
    openChapters();
    const auto& list = *chapters->_daguanScroll;
    // The closed chapter's tap gives a text and leaves the selection on chapter 2.
    tap(*row<DaguanItem>(list, 2));
    EXPECT_EQ(flows->texts.back(), "请先完成前面的试炼");
    EXPECT_EQ(list.currentSelectedIndex(), 1);

    // The first tap on an open row that is not selected only moves the selection and the
    // description. The stage window must stay closed until the same row is tapped again.
    tap(*row<DaguanItem>(list, 0));
    EXPECT_EQ(list.currentSelectedIndex(), 0);
    EXPECT_EQ(text(chapters->_fnt_desc), "介绍1");
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::Maoxian2Window>());

    tap(*row<DaguanItem>(list, 0));
    frames(2);
    auto opened = WM::getCurrentOpenedWindowByClass<view::Maoxian2Window>();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->daguanId, 1);
    // Minus one means that no middle stage was asked for, so the stage window picks one itself.
    EXPECT_EQ(opened->zhongguanId, -1);
    EXPECT_EQ(model().lastShowBid, 1);
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::Maoxian1Window>());
    // The chapter window has closed, yet the music stays: going on to the stages must not bring
    // back the track from before.
    EXPECT_EQ(core::Music::curBackMusic, "maoxian");
}

TEST_F(AdventureWindowsTest, StartOpensTheSelectedChapterAndOtherClosesReturnTheMusic) {
    progress(chapterOneDone());
    openChapters();
    // No row is tapped first, so the button must use the selection made on opening: index 1,
    // chapter 2.
    tap(*chapters->_btn_kaishi->container());
    frames(2);
    auto opened = WM::getCurrentOpenedWindowByClass<view::Maoxian2Window>();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->daguanId, 2);
    EXPECT_EQ(model().lastShowBid, 2);
    EXPECT_EQ(core::Music::curBackMusic, "maoxian");
    // Closing by the button, with no adventure window to follow, is what returns the earlier
    // music. The chapter window is then held to the same rule.
    tap(*opened->_btn_close->container());
    frames(2);
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::Maoxian2Window>());
    EXPECT_EQ(core::Music::curBackMusic, "bg");

    openChapters();
    EXPECT_EQ(core::Music::curBackMusic, "maoxian");
    tap(*chapters->_btn_close->container());
    frames(2);
    EXPECT_FALSE(WM::getCurrentOpenedWindowByClass<view::Maoxian1Window>());
    EXPECT_EQ(core::Music::curBackMusic, "bg");
}

TEST_F(AdventureWindowsTest, ANewChapterWhileOpenRelistsAndSelectsTheFurthestAgain) {
    progress(chapterOneDone());
    openChapters();
    // Moves the selection off the furthest chapter, so that the later jump to index 2 can only
    // come from the relisting.
    tap(*row<DaguanItem>(chapters->_daguanScroll.operator*(), 0));
    // Chapter 2's last boss beaten: chapter 3 opens.
    reply("ChallengeMaoxianHandlerBattle", {record(4, 1, 110), record(5, 1, 112)});
    const auto& list = *chapters->_daguanScroll;
    // Three chapters are open now. Three closed ones after them would make six, but the table ends
    // at chapter 5, so the list stays at five.
    EXPECT_EQ(list.gridView()->dataArray()->size(), 5u);
    EXPECT_EQ(list.currentSelectedIndex(), 2);
    EXPECT_EQ(text(chapters->_fnt_desc), "介绍3");
    // Starting now must open chapter 3, which proves that the new selection is used and not merely
    // shown.
    tap(*chapters->_btn_kaishi->container());
    frames(2);
    auto opened = WM::getCurrentOpenedWindowByClass<view::Maoxian2Window>();
    ASSERT_TRUE(opened);
    EXPECT_EQ(opened->daguanId, 3);
}

TEST_F(AdventureWindowsTest, StageWindowShowsTheHeaderAndTheFurthestMiddleStageWithItsCurrentStageOnTop) {
    progress(onMiddleTwo());
    openStages(ui::WindowParams({{"bid", 1}}));
    EXPECT_EQ(core::Music::curBackMusic, "maoxian");
    ASSERT_TRUE(stages->uiStatus());
    EXPECT_FALSE(stages->uiStatus()->s || stages->uiStatus()->t || stages->uiStatus()->u);
    // The header's figures come from the shell's player: level 9, 300 of 900 experience, 10
    // courage, and the money and cash below.
    EXPECT_EQ(text(stages->_fnt_level), "9");
    EXPECT_EQ(stages->_pro_exp->progress(), 300);
    EXPECT_EQ(stages->_pro_exp->devider(), 900);
    EXPECT_EQ(stages->_pro_yongqi->progress(), 10);
    EXPECT_EQ(text(stages->_fnt_money), "12345");
    EXPECT_EQ(text(stages->_fnt_cash), "678");
    EXPECT_NE(text(stages->_fnt_chika_num).find('/'), std::string::npos);

    const auto& middles = *stages->_scrol_zhongguan;
    ASSERT_EQ(middles.gridView()->dataArray()->size(), 3u);
    // Middle stage 2 is in progress and so the furthest open one. It stands at index 1, and the
    // third is still closed.
    EXPECT_EQ(middles.currentSelectedIndex(), 1);
    EXPECT_EQ(frameOf(*row<ZhongguanItem>(middles, 2)), MaoxianListItem::FRAME_DISABLED);
    const auto& smalls = *stages->_scrol_xiaoguan;
    ASSERT_EQ(smalls.gridView()->dataArray()->size(), 3u);
    auto* first = row<view::XiaoguanItem>(smalls, 0);
    ASSERT_TRUE(first);
    // One step done from the record, three steps in all from the table.
    EXPECT_EQ(text(first->stepsText()), "1/3");
    EXPECT_TRUE(stageMediator()->getBtnShilian(0));
    // The mediator finds the button by the row's place in the list, so index 0 must be the button
    // of the very row on top. Index 7 lies beyond the three small stages and gives null.
    EXPECT_EQ(stageMediator()->getBtnShilian(0), first->shilianButton());
    EXPECT_FALSE(stageMediator()->getBtnShilian(7));

    // A tap on the closed middle stage tells why; one on the open one lists
    // its small stages, all done but the boss, which is not current: none
    // open, so the list stays at the top.
    tap(*row<ZhongguanItem>(middles, 2));
    EXPECT_EQ(flows->texts.back(), "请先完成前面的试炼");
    EXPECT_EQ(middles.currentSelectedIndex(), 1);
    // Middle stage 1 is cleared, so its first small stage shows the finished mark.
    tap(*row<ZhongguanItem>(middles, 0));
    frames(45);
    EXPECT_EQ(middles.currentSelectedIndex(), 0);
    EXPECT_EQ(smalls.containerDirection(), 0);
    auto* done = row<view::XiaoguanItem>(smalls, 0);
    ASSERT_TRUE(done);
    EXPECT_TRUE(done->wanchengButton()->container()->visible());
    EXPECT_FALSE(model().lastTiaozhanIsMaxGuangka);
    // A second tap on the selected middle stage changes nothing: no new
    // listing, so no entrance movie.
    tap(*row<ZhongguanItem>(middles, 0));
    EXPECT_EQ(middles.currentSelectedIndex(), 0);
    EXPECT_FALSE(smalls.gridView()->tweenFlag());
}

// The middle stage passed by the battle's return counts only when it is older than the furthest.
// Losing to boss 106 stays on index 1, beating it moves on to index 2 although zid is still 2, and
// boss 103 goes back to index 0.
TEST_F(AdventureWindowsTest, ARebuildSelectsTheChallengedOlderMiddleStageElseTheFurthest) {
    struct Case {
        const char* name;
        std::int32_t challenged;  // the small stage the row challenged (103 and 106 are bosses)
        bool bossWon;             // the boss of middle stage 2 was beaten
        int zid;                  // what the battle's return passes
        int selected;
    };
    const std::vector<Case> cases = {
        {"after an ordinary challenge", 104, false, -1, 1},
        {"after losing to the furthest boss", 106, false, 2, 1},
        {"after beating the furthest boss: the new middle stage", 106, true, 2, 2},
        {"after the boss of an older middle stage", 103, false, 1, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        progress(onMiddleTwo());
        // Boss challenges and ordinary ones are noted by different calls on the model, and the
        // rebuild depends on which was made. The ids 103 and 106 are the bosses used here.
        if (c.challenged == 103 || c.challenged == 106)
            model().noteGuandiChallenge(c.challenged);
        else
            model().noteXiaoguanChallenge(c.challenged);
        // The victory must arrive before the window opens, since it opens middle stage 3 for the
        // list to select.
        if (c.bossWon) reply("ChallengeMaoxianHandlerBattle", {record(2, 1, 106)});
        ui::WindowParams params({{"bid", 1}});
        // A row with -1 leaves the parameter out entirely, as in an opening that does not return
        // from a boss.
        if (c.zid > 0) params.set("zid", c.zid);
        openStages(params);
        EXPECT_EQ(stages->_scrol_zhongguan->currentSelectedIndex(), c.selected);
        // Both marks must read false once the window is built, whatever was noted before, so that
        // they cannot steer the next rebuild.
        EXPECT_FALSE(model().lastTiaozhanIsMaxGuangka);
        EXPECT_FALSE(stageMediator()->hasNewZhongguan);
    }
}

TEST_F(AdventureWindowsTest, TheWheelsRefreshRelistsInPlaceAndCountsTheHeaderUp) {
    progress(onMiddleTwo());
    openStages(ui::WindowParams({{"bid", 1}}));
    // This reference is kept across the refresh, which relies on the refresh filling the same list
    // again.
    const auto& smalls = *stages->_scrol_xiaoguan;
    msg::UserS2C gained;
    gained.userExp = 400;
    gained.userMoney = 12545;
    // No row's button is tapped here, so the test itself tells the model which small stage the
    // reply belongs to.
    model().cacheXiaoguanId = 104;
    // The reply moves the record from 104 to 105 with no steps done, so 104 is finished. The
    // player gains 100 experience and 200 money along with it.
    reply("ChallengeMaoxianHandler", {[] {
              auto r = record(2, 0, 105, 0);
              r.jiangliType = 1;
              return r;
          }()},
          gained);
    EXPECT_TRUE(stages->_zhuangPan->shown());
    // The header counts once the spin has stopped, from what it showed.
    frames(static_cast<int>(view::Zhuanpan::SPIN_SECONDS * 30) - 3);
    EXPECT_EQ(text(stages->_fnt_money), "12345");
    // Three frames end the spin and fifteen more run the count, so the money must lie strictly
    // between the old and the new amount.
    frames(18);
    const int halfway = std::stoi(text(stages->_fnt_money));
    EXPECT_GT(halfway, 12345);
    EXPECT_LT(halfway, 12545);
    // Another second is enough for the count to finish on the exact totals.
    frames(30);
    EXPECT_EQ(text(stages->_fnt_money), "12545");
    EXPECT_EQ(stages->_pro_exp->progress(), 400);
    // The wheel hides and asks for the refresh: the same middle stage, its
    // small stages relisted with the new current one.
    frames(static_cast<int>(view::Zhuanpan::HIDE_DELAY * 30));
    EXPECT_FALSE(stages->_zhuangPan->shown());
    EXPECT_EQ(stages->_scrol_zhongguan->currentSelectedIndex(), 1);
    auto* first = row<view::XiaoguanItem>(smalls, 0);
    ASSERT_TRUE(first);
    // 104 now shows the finished mark and 105 below it is the one that can be tried, with 0 of its
    // 3 steps done.
    EXPECT_TRUE(first->wanchengButton()->container()->visible());
    auto* second = row<view::XiaoguanItem>(smalls, 1);
    ASSERT_TRUE(second);
    EXPECT_TRUE(second->shilianButton()->isEnabled());
    EXPECT_EQ(text(second->stepsText()), "0/3");
}

TEST_F(AdventureWindowsTest, ANewLevelSetsTheExpLimitAtOnceAndANewMiddleStageRebuildsTheList) {
    progress(onMiddleTwo());
    openStages(ui::WindowParams({{"bid", 1}}));
    msg::UserS2C up;
    up.userLevel = 10;
    // Less than the 300 shown before: a new level starts its experience afresh, so the bar must
    // take the new value and limit together and not count up from the old ones.
    up.userExp = 20;
    playerReply(up);
    refreshStageWindow();
    EXPECT_EQ(text(stages->_fnt_level), "10");
    // Only a change from level 9's limit is asked for, so the test does not fix the next level's
    // figure.
    EXPECT_NE(stages->_pro_exp->devider(), 900);
    EXPECT_EQ(stages->_pro_exp->progress(), 20);

    // Middle stage 2's boss beaten: middle stage 3 opens and becomes the furthest.
    reply("ChallengeMaoxianHandlerBattle", {record(2, 1, 106)});
    // The reply only raises the mark. The list is rebuilt when the refresh comes, which then
    // clears it.
    EXPECT_TRUE(stageMediator()->hasNewZhongguan);
    refreshStageWindow();
    EXPECT_EQ(stages->_scrol_zhongguan->currentSelectedIndex(), 2);
    EXPECT_FALSE(stageMediator()->hasNewZhongguan);
}

TEST_F(AdventureWindowsTest, TheAddButtonOpensTheCourageWindow) {
    progress(onMiddleTwo());
    openStages(ui::WindowParams({{"bid", 1}}));
    tap(*stages->_btn_add->container());
    EXPECT_TRUE(WM::getCurrentOpenedWindowByClass<view::AddYongqiWindow>());
}

}  // namespace

namespace {

// The renderer is attached before any window opens. The first picture is taken after the entrance
// movie, and the second shows chapter 2's stages, since the start button opens the chapter
// selected on opening.
TEST_F(AdventureWindowsTest, TheWindowsLookAsDrawn) {
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    progress(chapterOneDone());
    openChapters();
    frames(2);
    EXPECT_MATCHES_GOLDEN(*renderer, "chapter_window");
    tap(*chapters->_btn_kaishi->container());
    // Two seconds let the stage window's lists come to rest, so that the picture does not catch
    // them moving.
    frames(60);
    EXPECT_MATCHES_GOLDEN(*renderer, "stage_window");
}

}  // namespace
