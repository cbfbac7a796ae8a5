// The view tab: the count against the capacity, one row per owned card in
// the card model's order with the formula's stats, the rows' two buttons,
// and the refill on every card merge.
#include <gtest/gtest.h>

#include "gamevo/CardVO.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/TextInterface.h"
#include "ui/WindowManager.h"
#include "view/meiren/CardActionWindows.h"
#include "view/meiren/Item_Chakan_MeirenScene.h"
#include "view/meiren/Material_MeirenScene.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/Panel_Chakan_MeirenScene.h"
#include "view/meiren/Wnd_MeirenScene.h"
#include "view/meiren/XiangqingWindow.h"
#include "xmldata/tables/CardTables.h"

namespace {

using view::Item_Chakan_MeirenScene;
using view::Wnd_MeirenScene;

// Every test logs a player in with enter() first and then opens the panel, so what the rows show
// comes from the models that login filled.
class ViewTabTest : public MeirenTest {
protected:
    // Opens the scene on each call, so a test that looks at the panel more than once keeps the
    // returned pointer.
    std::shared_ptr<view::Panel_Chakan_MeirenScene> panel() {
        const auto scene = openScene(Wnd_MeirenScene::ChakanLabel);
        return scene->meirenMaterial()->chakanPanel;
    }
    // Null both for a missing item and for one of another type.
    static std::shared_ptr<Item_Chakan_MeirenScene> row(const view::Panel_Chakan_MeirenScene& p, int i) {
        return std::dynamic_pointer_cast<Item_Chakan_MeirenScene>(p.list()->getRealyItemByIndex(i));
    }
    static std::vector<msg::CardS2C> many(int n) {
        std::vector<msg::CardS2C> out;
        // Ids start at 100 to stay clear of the small ids in standard(). The last argument cycles
        // from 1 to 9: i = 8 gives 9 and i = 9 gives 1 again.
        for (int i = 0; i < n; ++i) out.push_back(card(100 + i, 301, 1 + i % 9));
        return out;
    }
};

TEST_F(ViewTabTest, TheCountIsEmptyWithoutCapacityAndNeverClamped) {
    struct Case {
        int capacity;
        int cards;
        const char* text;
    };
    const Case cases[] = {{0, 3, ""}, {50, 52, "52/50"}, {29, 6, "6/29"}};
    bool first = true;
    for (const Case& c : cases) {
        // A fresh player for each case.
        if (!first) {
            // gtest runs the first SetUp() and the last TearDown() itself. Only the switches
            // between cases are made by hand, so the pairs stay balanced.
            TearDown();
            SetUp();
        }
        first = false;
        // Comes after SetUp() and before the panel opens, so the count is written with this case's
        // capacity.
        levelRows(3, c.capacity);
        Entry e;
        e.cards = many(c.cards);
        enter(e);
        EXPECT_EQ(panel()->countText()->text()->text(), c.text) << c.capacity;
    }
}

TEST_F(ViewTabTest, RowsFollowTheModelsOrderWithTheFormulasStatsElementAndDeployedMark) {
    enter(standard());
    const auto p = panel();
    const auto& order = cards().cardDataArray();
    // Asserted rather than expected, as the loop below uses one index for both the rows and the
    // model's array.
    ASSERT_EQ(p->list()->getItemLength(), static_cast<int>(order.size()));
    for (int i = 0; i < static_cast<int>(order.size()); ++i) {
        const auto r = row(*p, i);
        ASSERT_TRUE(r) << i;
        const auto& card = *order[static_cast<std::size_t>(i)];
        const auto& rec = *card.cardVo;
        // The expected stats are computed again from the card's own record. The loop therefore
        // checks that the right card's values reach the right fields, not the formula itself.
        const auto stats = models::CardModel::ComputeCardProperty(
            card.xid, rec.level(), rec.wuqiId(), rec.yishanId(), rec.shoushiId(), rec.wuxing());
        EXPECT_EQ(r->_fnt_name->text(), card.cardXml()->name);
        EXPECT_EQ(r->_fnt_gongji->text(), std::to_string(stats.attack));
        EXPECT_EQ(r->_fnt_fangyu->text(), std::to_string(stats.defense));
        EXPECT_EQ(r->_fnt_sudu->text(), std::to_string(stats.speed));
        EXPECT_EQ(r->_fnt_xueliang->text(), std::to_string(stats.blood));
        EXPECT_TRUE(r->_pos_wuxing->child()) << i;
        EXPECT_TRUE(r->_pos_touxiang->child()) << i;
        EXPECT_EQ(r->_mc_yichuzhen->visible(), card.cid == 1 || card.cid == 2) << card.cid;
    }
    // Card 1 wears weapon 11 and completes a bond: its attack is above its row's.
    const auto first = row(*p, 1);
    EXPECT_EQ(first->_fnt_name->text(), "貂蝉");
    // 100 + 12 * 10 = 220 is the attack without weapon and bond. The shown number must be strictly
    // above it, which the comparison with the formula alone would not prove.
    EXPECT_GT(std::stoi(first->_fnt_gongji->text()), 100 + 12 * 10);
}

TEST_F(ViewTabTest, ThePortraitOpensTheDetailsAndTheViewButtonTheCardViewWithTheRowsCard) {
    enter(standard());
    const auto p = panel();
    const auto r = row(*p, 1);
    tap(*r->_pos_touxiang);
    const auto details = ui::WindowManager::getCurrentOpenedWindowByClass<view::XiangqingWindow>();
    ASSERT_TRUE(details);
    EXPECT_EQ(details->shownName(), "貂蝉");
    details->close();
    tap(*r->_btn_chakan);
    const auto chakan = ui::WindowManager::getCurrentOpenedWindowByClass<view::ChakanWindow>();
    ASSERT_TRUE(chakan);
    // The params hold the shared pointer itself and this is a pointer to it, hence the double
    // dereference below.
    const auto* given = chakan->_params.as<std::shared_ptr<models::CardData>>();
    ASSERT_TRUE(given);
    EXPECT_EQ((*given)->cid, 1);
}

TEST_F(ViewTabTest, EveryCardMergeRefillsKeepingTheScrollPosition) {
    Entry e = standard();
    for (auto& extra : many(12)) e.cards.push_back(extra);
    enter(e);
    const auto p = panel();
    p->list()->setContainerDirection(-300);
    // Read back instead of assuming -300, so the final check compares with what the list really
    // holds.
    const double at = p->list()->containerDirection();
    msg::VossaS2CProto reply;
    // Card 3 is already owned and is only updated, while card 7 is new: 6 standard cards + 12
    // extra + 1 = 19.
    reply.cards.emplace(std::vector<msg::CardS2C>{card(3, 301, 15), card(7, 401, 1)});
    merge(reply);
    EXPECT_EQ(p->countText()->text()->text(), "19/34");
    EXPECT_EQ(p->list()->getItemLength(), 19);
    EXPECT_DOUBLE_EQ(p->list()->containerDirection(), at);
}

}  // namespace
