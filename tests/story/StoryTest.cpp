// The stage stories: the grouping of the table and when a story is due, the
// lines' pacing (slide-in, typewriter, auto-advance), taps, the skip, the
// portraits' moves and faces, and the texts the screen shows.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/Music.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Logger.h"
#include "messages/VossaS2CProto.h"
#include "runtime/Bitmap.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/SoundManager.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "story/StoryData.h"
#include "story/StoryManager.h"
#include "story/StoryMcImag.h"
#include "story/StoryView.h"
#include "ui/Button.h"
#include "ui/support/GoldenImage.h"
#include "ui/support/UiFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLDataTableReader.h"
#include "xmldata/XmlTableSource.h"

namespace {

using story::StoryManager;
using story::StoryMcImag;
using story::StoryView;

// A story row as the table writes it.
std::string line(int id, int stage, int type, const std::string& dialog, int position = 1,
                 const std::string& emotion = "normal", const std::string& sound = "", int order = 1) {
    // The values go into the attributes unescaped, so a dialog must not hold a double quote. The
    // Name is built from the id, "N1" for row 1, and the rows share one picture.
    return "<node id=\"" + std::to_string(id) + "\" copy_id=\"" + std::to_string(stage) + "\" type=\"" +
           std::to_string(type) + "\" Order=\"" + std::to_string(order) + "\" dialog=\"" + dialog +
           "\" Name=\"N" + std::to_string(id) + "\" emotion=\"" + emotion + "\" Position=\"" +
           std::to_string(position) + "\" Pic=\"pic_diaochan\" SoundEffect=\"" + sound + "\"/>";
}

// Returns void because ASSERT_TRUE needs it; a failed assertion leaves this helper, not the test
// that called it.
void table(const std::string& name, const std::string& rows) {
    xmldata::XmlTableSource source("<root>" + rows + "</root>");
    ASSERT_TRUE(source.ok());
    xmldata::XMLDataManager::parseXml(source, name);
}

// 30 characters.
const std::string kThirty = "一二三四五六七八九十一二三四五六七八九十一二三四五六七八九十";

// Plays a small story table through the manager and records what comes out: the end signals in
// ends, whether the screen was up at that moment in viewUpAtEnd, and the log texts in logs. Tests
// drive it with start(), taps and frames. A tap itself runs two frames, so 1/15 s of story time
// passes with it.
class StoryTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The sink holds this fixture's address, so TearDown() has to remove it before the fixture
        // goes.
        lightmvc::Logger::setSink([this](const lightmvc::LogEntry& entry) { logs.push_back(entry.text); });
        xmldata::XMLDataManager::reset();
        xmldata::XMLDataTableReader::install();
        gamevo::GameVOManager::getInstance().reset();
        // Rows 1, 2 and 5 form stage 1001 type 1, row 3 is type 2 of that stage, and row 4 belongs
        // to stage 1002. The Order values 3, 2, 1 run against the table order, so sorting by them
        // would be noticed.
        table("story", line(1, 1001, 1, "甲", 1, "happy", "story_bgm", 3) +
                           line(2, 1001, 1, kThirty, 2, "normal", "other", 2) + line(3, 1001, 2, "乙", 2) +
                           line(4, 1002, 1, "<b>丙</b>", 1, "no_such_face") +
                           line(5, 1001, 1, "丁", 1, "normal", "", 1));
        table("copy", R"(<node id="1001" name="第1章第1关"/><node id="1002" name="第1章第2关"/>)");
        table("map", R"(<node id="1" name="黄巾之乱"/>)");
        table("language", R"(<node id="章节" value="第{0}章"/>)");
        // Comes after the tables are loaded and before the listener is added, so the listener sits
        // on the manager that the tests go on to use.
        StoryManager::resetInstance();
        root = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(root);
        StoryManager::instance().storyComplete_SN.add(this, &StoryTest::onComplete);
    }
    void TearDown() override {
        StoryManager::resetInstance();
        xmldata::XMLDataManager::reset();
        gamevo::GameVOManager::getInstance().reset();
        lightmvc::Logger::setSink(nullptr);
        UiTest::TearDown();
    }

    // The view is gone by the time a test could look, so its state has to be taken here, inside
    // the signal.
    void onComplete(std::int32_t stage, std::int32_t type) {
        ends.emplace_back(stage, type);
        // The screen is still up when the signal fires.
        viewUpAtEnd = StoryManager::instance().view() != nullptr &&
                      StoryManager::instance().view()->display()->parent() != nullptr;
    }
    // Delivers the mark as a reply does, in extrdata; without this call the store holds none, and
    // isNeedStartStory() then treats nothing as seen.
    void seen(int stage) {
        msg::VossaS2CProto reply;
        reply.extrdata.emplace().copy = stage;
        gamevo::GameVOManager::getInstance().setMessage(reply);
    }
    void start(int stage = 1001, int type = 1) { StoryManager::instance().startStory(stage, type, *root); }
    // Valid only while a story is on the screen, because the manager's view is null once it has
    // ended.
    StoryView& view() { return *StoryManager::instance().view(); }
    // A tap on the screen away from the skip button.
    void tapScreen() {
        runtime->pointerDown(300, 700);
        frames(1);
        runtime->pointerUp(300, 700);
        frames(1);
    }
    void tapSkip() {
        const auto& button = view().skipButton()->container();
        // The bounds are taken in stage coordinates because the pointer calls below use them; the
        // tap goes to the middle of the button.
        const rt::Rectangle b = button->getBounds(&runtime->stage());
        runtime->pointerDown(b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
        runtime->pointerUp(b.x + b.width / 2, b.y + b.height / 2);
        frames(1);
    }
    // Frames for that many seconds at 30 a second.
    void seconds(double s) { frames(static_cast<int>(s * 30 + 0.5)); }

    std::shared_ptr<rt::Sprite> root;
    std::vector<std::pair<int, int>> ends;
    bool viewUpAtEnd = false;
    std::vector<std::string> logs;
};

TEST_F(StoryTest, GroupsByStageAndTypeInTableOrderIgnoringOrder) {
    const auto* start = StoryManager::instance().getStroyData(1001, StoryManager::Type_Start);
    ASSERT_NE(start, nullptr);
    // A sort by Order would give 5, 2, 1 here. The step of -1 marks a group that has not been
    // started; its first line is step 0.
    EXPECT_EQ(start->list, (std::vector<int>{1, 2, 5}));
    EXPECT_EQ(start->currentStep, -1);
    EXPECT_EQ(StoryManager::instance().getStroyData(1001, 2)->list, std::vector<int>{3});
    EXPECT_EQ(StoryManager::instance().getStroyData(1003, 1), nullptr);
}

TEST_F(StoryTest, ADueStoryNeedsAStageAboveTheSeenMarkAndRowsOfItsType) {
    struct Case {
        int seenMark;  // -1: no extrdata in the store
        int stage;
        int type;
        bool due;
    };
    // A story is due when its stage is above the mark and rows exist for that stage and type.
    // Stage 1001 fails at a mark of 1001, since equal is not above; 1002 fails for type 2, as its
    // one row is of type 1; 1003 has no rows. Without extrdata no mark holds a story back.
    for (const Case c : {Case{-1, 1001, 1, true}, Case{1000, 1001, 1, true}, Case{1000, 1001, 2, true},
                         Case{1001, 1001, 1, false}, Case{1005, 1001, 2, false}, Case{1000, 1002, 2, false},
                         Case{1000, 1003, 1, false}}) {
        gamevo::GameVOManager::getInstance().reset();
        if (c.seenMark >= 0) seen(c.seenMark);
        EXPECT_EQ(StoryManager::instance().isNeedStartStory(c.stage, c.type), c.due)
            << "seen " << c.seenMark << " stage " << c.stage << " type " << c.type;
    }
}

TEST_F(StoryTest, StartingAStoryWithoutRowsIsAProgrammingError) {
    EXPECT_THROW(start(1003, 1), std::logic_error);
    // A failed start must leave no view behind.
    EXPECT_EQ(StoryManager::instance().view(), nullptr);
}

TEST_F(StoryTest, AOneLineStoryEndsOnTwoTapsOrThreeSecondsAfterTyping) {
    // Two taps: the first completes the line, the second leaves it.
    start(1001, 2);
    tapScreen();
    // State 2 means that the whole line is shown and the story waits for a tap or the timer.
    EXPECT_EQ(view().state(), 2);
    EXPECT_TRUE(ends.empty());
    tapScreen();
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{1001, 2}}));
    EXPECT_TRUE(viewUpAtEnd);
    EXPECT_EQ(StoryManager::instance().view(), nullptr);
    EXPECT_EQ(root->numChildren(), 0);

    // Waiting: one character types in 1/15 s and the advance comes 3 s later.
    ends.clear();
    start(1001, 2);
    // These 12 frames cover both the quarter-second slide and the typing. The two waits after them
    // reach 2.9 s and 3.3 s, on either side of 1/15 + 3 = 3.07 s.
    seconds(0.4);
    EXPECT_EQ(view().state(), 2);
    seconds(2.5);  // 2.9 s: the line was typed at 1/15 s
    EXPECT_TRUE(ends.empty());
    seconds(0.4);
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{1001, 2}}));
}

TEST_F(StoryTest, AThirtyCharacterLineTypesInTwoSecondsAndMovesOnThreeSecondsLater) {
    start();
    tapScreen();  // line 1 complete
    tapScreen();  // on to line 2, thirty characters
    auto portrait = view().current();
    ASSERT_TRUE(portrait);
    // At 15 characters a second the line needs 2 s, so part of it shows after 1.0 s and all of it
    // after 2.1 s. The next waits reach 4.9 s and 5.3 s, on either side of 2 + 3 = 5 s. A changed
    // portrait pointer is the sign of a new line.
    seconds(1.0);
    const int half = StoryMcImag::characterCount(portrait->shownText());
    EXPECT_GT(half, 0);
    EXPECT_LT(half, 30);
    seconds(1.1);
    EXPECT_EQ(portrait->shownText(), kThirty);
    EXPECT_EQ(view().state(), 2);
    seconds(2.8);
    EXPECT_EQ(view().current(), portrait);
    seconds(0.4);
    EXPECT_NE(view().current(), portrait);  // line 3 now
}

TEST_F(StoryTest, ATapDuringTheSlideOrTheTypingShowsTheWholeLineInPlace) {
    start();
    tapScreen();
    tapScreen();  // line 2 sliding in on the right, typing
    auto portrait = view().current();
    EXPECT_LT(view().state(), 2);
    tapScreen();
    EXPECT_EQ(view().state(), 2);
    EXPECT_EQ(portrait->shownText(), kThirty);
    EXPECT_EQ(view().previous(), nullptr);  // the leaving portrait is gone at once
    const auto slot = view().display()->getChildByName("Pos_StoryRoleRight");
    EXPECT_DOUBLE_EQ(portrait->display()->x(), slot->x());
    EXPECT_DOUBLE_EQ(portrait->display()->alpha(), 1);
    // Nothing of the stopped moves fires later; the 3 s wait leaves the line.
    seconds(2.9);
    // The 3 s count from the tap, not from the end the typing would have had: the line still
    // stands after 2.9 s and is gone after 3.1 s.
    EXPECT_EQ(view().current(), portrait);
    seconds(0.2);
    EXPECT_NE(view().current(), portrait);
}

TEST_F(StoryTest, AnEarlyTapCancelsTheLinesPendingAdvance) {
    start();
    seconds(0.4);  // line 1 typed: its advance is due at about 3.4 s
    tapScreen();   // leaves line 1 now
    auto second = view().current();
    seconds(3.0);  // the cancelled advance would land here, mid-line 2
    EXPECT_EQ(view().current(), second);
    EXPECT_EQ(StoryMcImag::characterCount(second->shownText()), 30);
}

TEST_F(StoryTest, TheSkipEndsAtOnceWithTheSameSignalAndIsNoTap) {
    start();
    const auto first = view().current();
    tapSkip();
    EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{1001, 1}}));
    EXPECT_TRUE(viewUpAtEnd);
    EXPECT_EQ(StoryManager::instance().view(), nullptr);
    EXPECT_EQ(root->numChildren(), 0);
    seconds(4);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(StoryTest, ANewLineFadesTheOldPortraitWhileTheNewSlidesInFromOutside) {
    start();
    // Line 1 on the left slot starts 150 points to its left.
    const auto left = view().display()->getChildByName("Pos_StoryRoleLeft");
    const auto right = view().display()->getChildByName("Pos_StoryRoleRight");
    EXPECT_DOUBLE_EQ(view().current()->display()->x(), left->x() - StoryView::OffsetX);
    seconds(0.4);
    EXPECT_DOUBLE_EQ(view().current()->display()->x(), left->x());
    tapScreen();  // line 1 is complete: on to line 2, right slot
    const auto leaving = view().previous();
    ASSERT_TRUE(leaving);
    // The tap itself runs frames, so the slide may already be under way and only a range can be
    // checked.
    EXPECT_GT(view().current()->display()->x(), right->x());
    EXPECT_LE(view().current()->display()->x(), right->x() + StoryView::OffsetX);
    seconds(0.1);
    EXPECT_LT(leaving->display()->alpha(), 1);
    seconds(0.2);  // the fade takes 1/6 s, the slide 1/4 s
    EXPECT_EQ(view().previous(), nullptr);
    EXPECT_DOUBLE_EQ(view().current()->display()->x(), right->x());
}

TEST_F(StoryTest, OnlyTheFirstLinesMusicPlays) {
    start();
    EXPECT_EQ(core::Music::curBackMusic, "story_bgm");
    tapScreen();
    tapScreen();  // line 2 names another tune
    EXPECT_EQ(core::Music::curBackMusic, "story_bgm");
}

TEST_F(StoryTest, TheScreenNamesStageMapAndChapterAndShowsLinesAsPlainText) {
    start(1002, 1);
    EXPECT_EQ(view().copyName(), "第1章第2关");
    EXPECT_EQ(view().mapName(), "黄巾之乱");
    EXPECT_EQ(view().chapterText(), "第1章");
    tapScreen();
    // The tags belong to the expected text, because a dialog is not read as markup.
    EXPECT_EQ(view().current()->shownText(), "<b>丙</b>");
    EXPECT_EQ(view().current()->emotionClip()->currentFrame(), 1);
}

TEST_F(StoryTest, AnEmotionStopsOnItsLabelAndAnUnknownOneOnFrameOneLogged) {
    start();  // "happy"
    EXPECT_EQ(view().current()->emotionClip()->currentFrameLabel(), "happy");
    EXPECT_TRUE(logs.empty());
    StoryManager::instance().forceToStopStory();
    start(1002, 1);  // "no_such_face"
    EXPECT_EQ(view().current()->emotionClip()->currentFrame(), 1);
    ASSERT_FALSE(logs.empty());
    EXPECT_NE(logs.back().find("no_such_face"), std::string::npos);
}

TEST_F(StoryTest, APortraitFitsItsPictureToThePlaceholderAtTheBottomLeft) {
    start();
    const auto& picture = view().current()->picture();
    ASSERT_TRUE(picture);
    const auto placeholder = view().current()->display()->getChildByName("pos_1");
    // The left and bottom edges must coincide, while width and height are only bounded, so the
    // picture may fit without filling both sides. The lower child index puts it beneath the
    // placeholder.
    EXPECT_NEAR(picture->x(), placeholder->x(), 1e-9);
    EXPECT_NEAR(picture->y() + picture->height(), placeholder->y() + placeholder->height(), 1e-6);
    EXPECT_LE(picture->width(), placeholder->width() + 1e-6);
    EXPECT_LE(picture->height(), placeholder->height() + 1e-6);
    EXPECT_LT(view().current()->display()->getChildIndex(*picture),
              view().current()->display()->getChildIndex(*placeholder));
}

TEST_F(StoryTest, APlayedStoryStartsAgainFromItsFirstLine) {
    start();
    tapScreen();
    tapScreen();
    tapSkip();
    start();
    // The skip left the story on its second line, step 1; starting again has to rewind to 0, or
    // the text checked below would not be the first line's.
    EXPECT_EQ(StoryManager::instance().getStroyData(1001, 1)->currentStep, 0);
    tapScreen();
    EXPECT_EQ(view().current()->shownText(), "甲");
}

}  // namespace

namespace {

TEST_F(StoryTest, TheStoryScreenLooksAsDrawn) {
    // Attached before the story starts, at the 640 by 960 design size. The tap then completes the
    // line, so the image does not depend on how far the typing had got.
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    start();
    tapScreen();  // the first line whole, its portrait in place
    EXPECT_MATCHES_GOLDEN(*renderer, "story_line");
}

}  // namespace
