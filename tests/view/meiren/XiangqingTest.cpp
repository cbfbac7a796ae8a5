// The card details: an owned card or a card row, the first two bonds in
// their colours as the line-up stands, the glows by star, the tap that closes.
#include <gtest/gtest.h>

#include "lightmvc/Context.h"
#include "models/CardData.h"
#include "models/JibanDynamicData.h"
#include "runtime/HtmlText.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/FontField.h"
#include "ui/WindowManager.h"
#include "view/common/KapaiMc.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/XiangqingWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace {

using view::XiangqingWindow;

// Adds its own bond table to the card fixture, chosen so that one login offers a complete bond, a
// partial one and a card without any.
class XiangqingTest : public MeirenTest {
protected:
    void SetUp() override {
        MeirenTest::SetUp();
        // 101 is in three bonds, 301 in none; 401 (not owned) in the second.
        parseTable("jiban",
                   {{{"id", "1"}, {"name", "闭月"}, {"kapai_id", "[101,201]"}, {"desc_shuxing", "攻击+10%"}},
                    {{"id", "2"}, {"name", "倾城"}, {"kapai_id", "[101,401]"}, {"desc_shuxing", "防御+10%"}},
                    {{"id", "3"}, {"name", "三美"}, {"kapai_id", "[101,201,401]"}, {"desc_shuxing", "-"}}});
        // The phrase that follows the joined member names in a bond's description, as in
        // "貂蝉、小乔同时上阵".
        parseTable("language", {{{"id", "羁绊同时上阵"}, {"value", "同时上阵"}}});
    }
    using Runs = std::vector<std::pair<std::string, std::uint32_t>>;
    // Turns a field's markup into pairs of text and colour, in reading order. Neighbouring text of
    // one colour forms a single pair: a green name followed by a grey separator, name and phrase
    // gives two. A run without a colour is kept with 0, so it still counts in the comparison.
    static Runs colours(const rt::TextField& field) {
        Runs out;
        for (const auto& run : rt::parseHtmlText(field.htmlText()))
            out.emplace_back(run.text, run.color.value_or(0));
        return out;
    }
    // The argument may hold an owned card, a table row or something else entirely, and is passed
    // on whole. After one frame the window is looked up again among the open ones, so the result
    // also tells whether it really opened.
    std::shared_ptr<XiangqingWindow> open(const std::any& card) {
        ui::WindowManager::getWindowByClass<XiangqingWindow>(ui::WindowParams::whole(card))->open();
        frames(1);
        return ui::WindowManager::getCurrentOpenedWindowByClass<XiangqingWindow>();
    }
};

TEST_F(XiangqingTest, TheFirstTwoBondsShowInTheirColoursAsTheLineUpStands) {
    enter(standard());  // cards 1 (101) and 2 (201) deployed
    const auto window = open(cardById(1));
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->_mc_jiban->visible());
    // Card 101 is in all three bonds but only two places exist. Bond 1 has both members deployed
    // and bond 2 lacks 401, so the two places differ in background frame and colours.
    const auto& complete = *window->_jiban1;
    const auto& partial = *window->_jiban2;
    using models::JibanDynamicData;
    EXPECT_EQ(complete._fnt_name->text(), "闭月");
    EXPECT_EQ(complete._fnt_desc->text(), "貂蝉、小乔同时上阵");
    EXPECT_EQ(complete._mc_diban1->currentFrame(), 1);
    EXPECT_EQ(colours(*complete._fnt_shuxing), (Runs{{"攻击+10%", JibanDynamicData::FC_Qiquan}}));
    EXPECT_EQ(partial._fnt_desc->text(), "貂蝉、甄姬同时上阵");
    EXPECT_EQ(partial._mc_diban1->currentFrame(), 2);
    EXPECT_EQ(colours(*partial._fnt_name), (Runs{{"倾城", JibanDynamicData::FC_Buquan}}));
    // The deployed member in green, the missing one in grey.
    EXPECT_EQ(colours(*partial._fnt_desc),
              (Runs{{"貂蝉", JibanDynamicData::FC_Qiquan}, {"、甄姬同时上阵", JibanDynamicData::FC_Buquan}}));
    EXPECT_TRUE(partial.view->visible());
    auto* mediator = lightmvc::Context::getInjectInstance<view::MDI_Xiangqing>();
    ASSERT_TRUE(mediator);
    // Compares pointers: the mediator must hand out the very field of the first bond, not a field
    // with equal text.
    EXPECT_EQ(mediator->getJibanItem(), complete._fnt_shuxing);
    // A tap anywhere closes it.
    tap(*window->_fnt_desc);
    EXPECT_TRUE(window->closed());
}

TEST_F(XiangqingTest, ARowShowsItsStartingLevelAndANonBondCardNoBondArea) {
    enter(standard());
    const auto row = xmldata::XMLDataManager::getKapaiById(401);
    const auto window = open(row);
    ASSERT_TRUE(window);
    EXPECT_EQ(window->shownLevel(), "Lv.1");
    EXPECT_EQ(window->_kapai->attackField()->text(), "200");
    EXPECT_TRUE(window->_mc_jiban->visible());
    // 401 is in bonds 2 and 3, so bond 2 moves up to the first place here.
    EXPECT_EQ(window->_jiban1->_fnt_desc->text(), "貂蝉、甄姬同时上阵");
    // Closed before the next open(), whose lookup by class should find the new window and not this
    // one.
    window->close();

    const auto none = open(cardById(3));  // 301 is in no bond
    EXPECT_FALSE(none->_mc_jiban->visible());
    none->close();
    // An int is neither a card nor a row. The window still opens, but with an empty name, no card
    // and no bond area.
    const auto other = open(std::any(5));
    EXPECT_EQ(other->shownName(), "");
    EXPECT_FALSE(other->_kapai);
    EXPECT_FALSE(other->_mc_jiban->visible());
}

TEST_F(XiangqingTest, TheGlowsFollowTheStarsAndTheBarsAreHidden) {
    enter(standard());
    // The second glow comes only together with the first. The kinds are opened as table rows, so
    // 401 works here without being owned.
    const struct {
        int kind;
        bool first, second;
    } cases[] = {{301, false, false}, {101, true, false}, {102, true, false}, {401, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        const auto window = open(xmldata::XMLDataManager::getKapaiById(c.kind));
        EXPECT_EQ(window->_mc_kapaitexiao1->visible(), c.first);
        EXPECT_EQ(window->_mc_kapaitexiao2->visible(), c.second);
        ASSERT_TRUE(window->uiStatus());
        window->close();
    }
}

}  // namespace
