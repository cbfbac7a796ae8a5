// The choose-equipment window and its rows: the pieces of one type for the
// cached card, the put-on request (asked first for a worn piece), the unload
// button, and the close on the replies; and the art every heroine view wraps.
#include <gtest/gtest.h>

#include "messages/VossaC2SProto.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/EquipData.h"
#include "net/support/FakeExchange.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/JinggaoWindow.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/meiren/GenghuanChooseWindow.h"
#include "view/meiren/MeirenFixture.h"
#include "view/meiren/ZhuangbeiChooseItem.h"

namespace {

using view::GenghuanChooseWindow;
using view::ZhuangbeiChooseItem;

class EquipChooseTest : public MeirenTest {
protected:
    std::shared_ptr<GenghuanChooseWindow> open(const std::string& type, double cardId) {
        GenghuanChooseWindow::openFor(type, cardById(cardId));
        frames(1);
        return ui::WindowManager::getCurrentOpenedWindowByClass<GenghuanChooseWindow>();
    }
    static std::shared_ptr<ZhuangbeiChooseItem> row(const GenghuanChooseWindow& w, int i) {
        return std::dynamic_pointer_cast<ZhuangbeiChooseItem>(w.scroller()->getRealyItemByIndex(i));
    }
    static std::shared_ptr<ui::JinggaoWindow> alert() {
        return ui::WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    }
};

TEST_F(EquipChooseTest, TheWindowListsThePiecesOfItsTypeForTheCardItCaches) {
    enter(standard());
    const auto window = open("wuqi", 2);
    ASSERT_TRUE(window);
    EXPECT_EQ(cards().cacheCardData->cid, 2);
    ASSERT_EQ(window->scroller()->getItemLength(), 2);
    const auto worn = row(*window, 0);
    EXPECT_EQ(worn->equipData()->id, 11);
    EXPECT_EQ(worn->face.name->text(), "青锋剑");
    EXPECT_EQ(worn->face.level->text(), "强化1级");
    EXPECT_EQ(worn->face.stat->text(), "攻击+" + std::to_string(worn->equipData()->atk));
    EXPECT_EQ(worn->face.owner->text(), "貂蝉装备中");
    EXPECT_EQ(row(*window, 1)->face.owner->text(), "");
    EXPECT_EQ(worn->btn_choose->name(), "btn_choose");
}

TEST_F(EquipChooseTest, AnUnwornPieceGoesOnAtOnceAWornOneAsksWithTheWearersName) {
    enter(standard());
    const auto window = open("wuqi", 2);
    tap(*row(*window, 1)->btn_choose);
    ASSERT_EQ(sent(), std::vector<std::string>{"CardArmEquiphandler"});
    const auto request = exchanges->request(0);
    ASSERT_EQ(request.cards.size(), 1u);
    EXPECT_EQ(request.cards[0].id.toNumber(), 2);
    ASSERT_EQ(request.equip.size(), 1u);
    EXPECT_EQ(request.equip[0].id, 12);

    tap(*row(*window, 0)->btn_choose);
    ASSERT_TRUE(alert());
    EXPECT_EQ(alert()->descField()->text(), "貂蝉正在装备中，是否更换");
    tap(*alert()->cancelButton());
    EXPECT_EQ(sent().size(), 1u);
    tap(*row(*window, 0)->btn_choose);
    tap(*alert()->_btn_queding);
    EXPECT_EQ(sent().size(), 2u);
}

TEST_F(EquipChooseTest, WithoutACachedCardARowSendsNothing) {
    enter(standard());
    const auto window = open("wuqi", 2);
    cards().cacheCardData.reset();
    tap(*row(*window, 1)->btn_choose);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(alert());
}

TEST_F(EquipChooseTest, TheRepliesCloseItWithTheirTextsAndUnloadingAnEmptySlotOnlyCloses) {
    struct Case {
        const char* type;
        double card;
        bool unload;
        const char* handler;
        const char* text;
    };
    const Case cases[] = {{"wuqi", 2, false, "CardArmEquiphandler", "武器穿戴成功"},
                          {"wuqi", 1, true, "CardRemoveEquipHandler", "武器已卸下"},
                          {"shoushi", 1, true, nullptr, nullptr}};
    bool first = true;
    for (const Case& c : cases) {
        if (!first) {
            TearDown();
            SetUp();
        }
        first = false;
        enter(standard());
        const auto window = open(c.type, c.card);
        if (c.unload)
            tap(*window->unloadButton());
        else
            tap(*row(*window, 1)->btn_choose);
        if (!c.handler) {
            EXPECT_TRUE(sent().empty());
            EXPECT_TRUE(window->closed());
            continue;
        }
        ASSERT_EQ(sent(), std::vector<std::string>{c.handler});
        EXPECT_FALSE(window->closed());
        answer(0, 1);
        EXPECT_TRUE(window->closed()) << c.handler;
        EXPECT_EQ(flowTexts().back(), c.text);
    }
}

TEST(MeirenArtTest, EveryWrappedChildIsInItsClip) {
    struct Case {
        const char* clip;
        std::vector<std::string> children;
    };
    std::vector<std::string> slots;
    for (int i = 1; i <= 15; ++i) slots.push_back("pos_" + std::to_string(i));
    std::vector<std::string> window{"btn_close",  "btn_queding",  "fnt_chuzhen", "fnt_gongji",
                                    "fnt_fangyu", "fnt_xueliang", "fnt_sudu"};
    window.insert(window.end(), slots.begin(), slots.end());
    const Case cases[] = {
        {"SceneMeiren",
         {"btn_xuanxiu1", "btn_chakan", "btn_chuzhen", "btn_jinhua", "btn_shengji", "pos_container_tab"}},
        {"SceneChakan", {"fnt_chika", "pos_scroll_v_chakan"}},
        {"ItemChakan",
         {"fnt_name", "fnt_lv", "pos_touxiang", "fnt_gongji", "fnt_fangyu", "fnt_sudu", "fnt_xueliang",
          "pos_wuxing", "mc_yichuzhen", "btn_chakan"}},
        {"SceneChuzhen",
         {"pos_scroll_h_kapai", "pos_scroll_v_touxiang", "mc_zhuangbei", "mc_zhuangbei.pos_wuqi",
          "mc_zhuangbei.pos_yishan", "mc_zhuangbei.pos_shoushi", "mc_zhuangbei.btn_skill", "mc_skill",
          "mc_skill.pos_skill1", "mc_skill.pos_skill2", "mc_skill.pos_skill3", "mc_skill.btn_zhaungbei",
          "btn_buzhen", "mc_jiban", "mc_jiban.mc_fnt1.fnt_1", "mc_jiban.mc_fnt2.fnt_1"}},
        {"ItemChuzhen", {"pos_touxiang", "pos_touxiangkuang", "fnt_lv", "mc_suozi"}},
        {"McEquip", {"pos_wuqi", "btnbiaoshi_ketianjia"}},
        {"McSkillZhuangpei", {"pos_wuqi", "mc_suozi", "fnt_lv", "mc_wenzidi", "btnbiaoshi_ketianjia"}},
        {"WindowChuzhen", window},
        {"WindowChooseChuzhen", {"btn_close", "pos_scroll_v_choseitem"}},
        {"ItemChooseChuzhen",
         {"fnt_name", "pos_touxiang", "pos_wuxing", "fnt_gongji", "fnt_fangyu", "fnt_sudu", "fnt_xueliang",
          "fnt_meili", "btn_choose"}},
        {"ItemZhuangbeiChoose",
         {"fnt_name", "fnt_desc", "fnt_lv", "fnt_shuxing", "fnt_kapai", "pos_zhuangbei", "btn_choose"}},
        {"WindowGenghuanChoose", {"btn_close", "btn_xiezai", "pos_scroll_v_zhuangbei"}},
    };
    for (const Case& c : cases) {
        auto art = rt::ClipLibrary::create(c.clip);
        for (const std::string& name : c.children) {
            auto child = art->getChildByName(name);
            ASSERT_TRUE(child) << c.clip << " lacks " << name;
            const std::string leaf = name.substr(name.rfind('.') + 1);
            if (leaf.rfind("btn_", 0) == 0) {
                auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child);
                EXPECT_TRUE(clip && clip->totalFrames() >= 5) << c.clip << " " << name;
            } else if (leaf.rfind("fnt_", 0) == 0) {
                EXPECT_TRUE(std::dynamic_pointer_cast<rt::TextField>(child)) << c.clip << " " << name;
            } else {
                EXPECT_GT(child->width() * child->height(), 0) << c.clip << " " << name;
            }
        }
    }
}

}  // namespace
