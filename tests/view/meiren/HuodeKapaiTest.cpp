// The card-obtained window: the card's description, picture and star glows,
// the effect on opening without window sounds or bars, and a tap anywhere
// that closes it and counts as the tutorial's click.
#include "view/meiren/HuodeKapaiWindow.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/Music.h"
#include "global/PlayerGuideManager.h"
#include "models/CardData.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/BarStatus.h"
#include "ui/WindowManager.h"
#include "view/meiren/MeirenFixture.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace {

using ui::WindowManager;
using view::HuodeKapaiWindow;

// Opens the window through WindowManager with a card as its whole parameter, runs one frame, and
// reads the window's clips, its bar settings and the keys of the sounds played. SetUp installs a
// small sound table and enters as the standard player first, because the tests look sounds up by
// key and fetch cards by id.
class HuodeKapaiTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        core::Music::installSoundTable([] {
            return std::vector<core::SoundRow>{
                {"open", "open.mp3"}, {"close", "close.mp3"}, {"getcard", "getcard.mp3"}};
        });
        core::Music::LoadSoundXmlMaterial();
        enter(standard());
    }
    std::shared_ptr<HuodeKapaiWindow> openWith(std::any card) {
        auto window =
            WindowManager::getWindowByClass<HuodeKapaiWindow>(ui::WindowParams::whole(std::move(card)));
        window->open();
        frames(1);
        return window;
    }
    // Searches all that sounds() returns, so it tells whether a key was played at some point, not
    // when or how often.
    bool played(const std::string& key) const {
        const auto all = sounds();
        return std::find(all.begin(), all.end(), key) != all.end();
    }
};

TEST_F(HuodeKapaiTest, TheGlowsFollowTheStars) {
    // 301 has 2 stars, 101 3, 102 4, 401 5.
    const struct {
        int kind;
        bool first, second;
    } cases[] = {{301, false, false}, {101, true, false}, {102, true, false}, {401, true, true}};
    // The first glow starts at 3 stars and the second at 5: kind 102 with 4 stars still shows the
    // first alone.
    for (const auto& c : cases) {
        const auto w = openWith(xmldata::XMLDataManager::getKapaiById(c.kind));
        EXPECT_EQ(w->_mc_kapaitexiao1->visible(), c.first) << c.kind;
        EXPECT_EQ(w->_mc_kapaitexiao2->visible(), c.second) << c.kind;
        // Closed before the next case, so that each kind is shown by a fresh opening.
        w->close();
        frames(1);
    }
}

TEST_F(HuodeKapaiTest, OpeningPlaysTheEffectWithoutWindowSoundsAndATapAnywhereClosesAsTheTutorialsClick) {
    // During the tutorial.
    auto& tutorial = global::PlayerGuideManager::getInstance();
    const bool complete = tutorial._tutorialComplete;
    tutorial._tutorialComplete = false;
    const auto w = openWith(cardById(1));
    EXPECT_TRUE(played(HuodeKapaiWindow::OpenSound));
    EXPECT_FALSE(played("open"));
    ASSERT_TRUE(w->uiStatus());
    EXPECT_FALSE(w->uiStatus()->s || w->uiStatus()->t || w->uiStatus()->u);
    EXPECT_EQ(w->_fnt_desc->text(), cardById(1)->cardXml()->desc);

    tap(*w->_fnt_desc);
    // No frame runs after the tap, so the window has to be gone from the opened ones at once.
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<HuodeKapaiWindow>());
    EXPECT_FALSE(played("close"));
    ASSERT_FALSE(stageClicks.empty());
    EXPECT_EQ(stageClicks.back(), "tutorial:closeHuodeKapai");
    tutorial._tutorialComplete = complete;
}

}  // namespace
