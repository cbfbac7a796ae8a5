// The equipment window: its tabs and lists in store order, the rows' face,
// the lists following the model (the shown one at once, a hidden one when
// shown), and the rows' strengthen and re-roll buttons.
#include <gtest/gtest.h>

#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/ScrollController.h"
#include "ui/TabController.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "view/zhuangbei/EquipXilianWindow.h"
#include "view/zhuangbei/QianghuaWindow.h"
#include "view/zhuangbei/ZhuangbeiFixture.h"
#include "view/zhuangbei/ZhuangbeiWindow.h"

namespace {

using ui::WindowManager;
using view::ZhuangbeiItem;
using view::ZhuangbeiScene;
using view::ZhuangbeiWindow;

// Opens the equipment window and compares its three lists with the pieces the player holds. ids()
// reads the data behind a list and row() the item drawn for it, so a list with the wrong pieces
// can be told from one that draws them wrongly.
class ZhuangbeiWindowTest : public ZhuangbeiTest {
protected:
    std::shared_ptr<ZhuangbeiWindow> open() {
        WindowManager::getWindowByClass<ZhuangbeiWindow>()->open();
        frames(1);
        return WindowManager::getCurrentOpenedWindowByClass<ZhuangbeiWindow>();
    }
    // i is the place in the list, not the piece's id. The cast gives null if the item is of
    // another class.
    static std::shared_ptr<ZhuangbeiItem> row(const ZhuangbeiScene& list, int i) {
        return std::dynamic_pointer_cast<ZhuangbeiItem>(list.scroller()->getRealyItemByIndex(i));
    }
    static std::vector<std::int32_t> ids(const ZhuangbeiScene& list) {
        std::vector<std::int32_t> out;
        for (int i = 0; i < list.scroller()->getItemLength(); ++i) {
            const auto* data = list.scroller()->getDataArray();
            // The entries are std::any, and any_cast wants the exact type: an entry put in as
            // another pointer type would throw here.
            out.push_back(std::any_cast<std::shared_ptr<models::EquipData>>((*data)[i])->id);
        }
        return out;
    }
};

TEST_F(ZhuangbeiWindowTest, OpensOnTheWeaponsWithEachTypeInStoreOrderAndTheRowsFace) {
    // The default six pieces: weapons 1, 3 and 6, clothes 2 and 5, accessory 4.
    enterWith();
    const auto window = open();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->_tab->focused(), window->_btn_wuqi);
    // A list is on the stage while its tab is shown and off it otherwise. The hidden lists have
    // their data already, as the ids below show.
    EXPECT_TRUE(window->_wuqiScene->stage());
    EXPECT_FALSE(window->_shoushiScene->stage());
    EXPECT_EQ(ids(*window->_wuqiScene), (std::vector<std::int32_t>{1, 3, 6}));
    EXPECT_EQ(ids(*window->_yishanScene), (std::vector<std::int32_t>{2, 5}));
    EXPECT_EQ(ids(*window->_shoushiScene), (std::vector<std::int32_t>{4}));

    const auto worn = row(*window->_wuqiScene, 0);
    EXPECT_EQ(worn->name(), "item_zhuangbei_1");
    EXPECT_EQ(worn->face.name->text(), "青龙刀");
    EXPECT_EQ(worn->face.desc->text(), "青龙刀的说明");
    EXPECT_EQ(worn->face.level->text(), "+3");
    EXPECT_EQ(worn->face.stat->text(), "攻击+60") << "50 + 5 x (3 - 1)";
    EXPECT_EQ(worn->face.owner->text(), "貂蝉装备中");
    // Row 1 is piece 3, which no card wears, so the field is emptied.
    EXPECT_EQ(row(*window->_wuqiScene, 1)->face.owner->text(), "");

    // The accessory tab; the weapons again on a new opening.
    tap(*window->_btn_shoushi);
    EXPECT_TRUE(window->_shoushiScene->stage());
    EXPECT_FALSE(window->_wuqiScene->stage());
    // 20 + 2 x (1 - 1); the crit value is not part of the text.
    EXPECT_EQ(row(*window->_shoushiScene, 0)->face.stat->text(), "速度+20");
    window->close();
    frames(1);
    // The accessories were shown last, so the chosen tab does not survive a close.
    EXPECT_EQ(open()->_tab->focused()->name(), "btn_wuqi");
}

TEST_F(ZhuangbeiWindowTest, APieceWithoutMainStatShowsNoStatAndAMissingWearerAnEmptyName) {
    // The player has cards 1 and 2 but no 99. The second piece still counts as worn, and the {0}
    // of the wearer text is filled with nothing.
    enterWith(50000, 9, {piece(1, 2006, 1), piece(2, 2003, 1, 99)});
    const auto window = open();
    tap(*window->_btn_shoushi);
    EXPECT_EQ(row(*window->_shoushiScene, 0)->face.stat->text(), "");
    EXPECT_EQ(row(*window->_shoushiScene, 1)->face.owner->text(), "装备中");
}

TEST_F(ZhuangbeiWindowTest, TheShownListReloadsAtOnceAHiddenOneWhenItsTabIsShown) {
    enterWith();
    const auto window = open();
    // A new weapon stands last; the dress 5 melted while its tab is hidden.
    auto added = piece(7, 2004, 1);
    // 1 marks a new piece and -1 a removed one. Both travel in one merge, so a single reply
    // touches the shown list and a hidden one.
    added.modifyType = 1;
    auto melted = piece(5, 2005, 1);
    melted.modifyType = -1;
    mergePieces({added, melted});
    EXPECT_EQ(ids(*window->_wuqiScene), (std::vector<std::int32_t>{1, 3, 6, 7}));
    EXPECT_FALSE(window->_wuqiScene->stale());
    EXPECT_TRUE(window->_yishanScene->stale());
    // The melted piece 5 is still listed: a hidden list keeps its old data and is marked stale
    // until its tab is pressed.
    EXPECT_EQ(ids(*window->_yishanScene), (std::vector<std::int32_t>{2, 5}));
    tap(*window->_btn_yishan);
    EXPECT_FALSE(window->_yishanScene->stale());
    EXPECT_EQ(ids(*window->_yishanScene), (std::vector<std::int32_t>{2}));

    // A strengthened piece's row shows its new level on the shown list.
    tap(*window->_btn_wuqi);
    // Sent without a modifyType, so piece 6 is changed where it stands and keeps row 2 of 1, 3, 6,
    // 7.
    mergePieces({piece(6, 2001, 4)});
    EXPECT_EQ(row(*window->_wuqiScene, 2)->face.level->text(), "+4");
}

TEST_F(ZhuangbeiWindowTest, StrengthenRefusesCritAndDodgePiecesElseOpensForTheIdOverTheList) {
    enterWith();
    const auto window = open();
    tap(*window->_btn_yishan);
    tap(*row(*window->_yishanScene, 1)->_btn_qianghua);  // the dodge cloak
    tap(*window->_btn_shoushi);
    tap(*row(*window->_shoushiScene, 0)->_btn_qianghua);  // the crit jade
    // One float for each of the two presses, from a dodge piece and from a crit piece.
    EXPECT_EQ(floats(), (std::vector<std::string>{"该装备无法升级", "该装备无法升级"}));
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<view::QianghuaWindow>());

    tap(*window->_btn_wuqi);
    // Row 1 holds piece 3, a 2004 with neither crit nor dodge, so the press goes through and the
    // window gets id 3.
    tap(*row(*window->_wuqiScene, 1)->_btn_qianghua);
    const auto strengthen = WindowManager::getCurrentOpenedWindowByClass<view::QianghuaWindow>();
    ASSERT_TRUE(strengthen);
    EXPECT_EQ(strengthen->eid(), 3);
    EXPECT_FALSE(window->closed());
    // Closed first, so that the re-roll window is opened from the list with nothing else over it.
    strengthen->close();
    frames(1);

    // The re-roll opens for the dodge cloak too, with its view, unchecked.
    tap(*window->_btn_yishan);
    tap(*row(*window->_yishanScene, 1)->_btn_xilian);
    const auto reroll = WindowManager::getCurrentOpenedWindowByClass<view::EquipXilianWindow>();
    ASSERT_TRUE(reroll);
    // The same piece 5 that strengthening refused above.
    EXPECT_EQ(reroll->equipData()->id, 5);
    EXPECT_EQ(reroll->_fnt_name->text(), "灵狐披风");
    EXPECT_FALSE(window->closed());
}

TEST_F(ZhuangbeiWindowTest, TheLinksOpenTheFoldersWindowsAndTheCloseButtonCloses) {
    // The links are static and outlast a test, so they are cleared before installing and again at
    // the end. Without that, has() could be answered by links from another test.
    view::WindowLinks::reset();
    view::installZhuangbeiWindows();
    enterWith();
    EXPECT_TRUE(view::WindowLinks::has("QianghuaWindow"));
    EXPECT_TRUE(view::WindowLinks::has("EquipXilianWindow"));
    // Opened by name alone, with no window class passed; the class is used afterwards to check
    // which window came up.
    ASSERT_TRUE(view::WindowLinks::open("ZhuangbeiWindow"));
    frames(1);
    const auto window = WindowManager::getCurrentOpenedWindowByClass<ZhuangbeiWindow>();
    ASSERT_TRUE(window);
    tap(*window->_btn_close);
    EXPECT_TRUE(window->closed());
    EXPECT_FALSE(WindowManager::getCurrentOpenedWindowByClass<ZhuangbeiWindow>());
    view::WindowLinks::reset();
}

}  // namespace
