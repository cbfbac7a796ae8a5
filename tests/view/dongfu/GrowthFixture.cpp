/*
 * Prepares the tables, models and links that tests of the forge and the skill compose need on top
 * of an open home. SetUp fills the tables and registers mediators and recording links. A test then
 * calls enterWith, which maps two more models, opens the home with the given copper and delivers
 * the items as a separate reply. Later item changes go through setItems, and the recorded opens
 * and flights() show what the windows did.
 */
#include "GrowthFixture.h"

#include <utility>

#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "lightmvc/ModelMap.h"
#include "messages/VossaS2CProto.h"
#include "models/LueduoModel.h"
#include "models/ModelFixture.h"
#include "models/SkillModel.h"
#include "ui/LayerController.h"
#include "ui/_LayerBase.h"
#include "view/common/ItemMc.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/DazaoWindow.h"
#include "view/dongfu/MDI_Dazao.h"
#include "view/dongfu/MDI_SkillHecheng.h"
#include "view/dongfu/SkillHechengWindow.h"

namespace {

// The using declaration makes the inherited loader callable through the type's name, with no
// object needed. The empty TestBody fills in the virtual that a test class must define.
struct Tables : models::test::ModelFixture {
    using ModelFixture::loadRows;
    void TestBody() override {}
};

using Row = std::vector<std::pair<std::string, std::string>>;

// The second material (4002 x2) and the price are the same in every recipe. A third material of
// "0" with count "0" means there is none, as recipe 2003 uses it.
Row recipe(const char* id, const char* type, const char* third, const char* thirdNum,
           const char* first = "4001", const char* firstNum = "3") {
    return {{"id", id},           {"type", type},        {"cailiao1", first}, {"cailiao1_num", firstNum},
            {"cailiao2", "4002"}, {"cailiao2_num", "2"}, {"cailiao3", third}, {"cailiao3_num", thirdNum},
            {"price", "5000"}};
}

// The stat argument is the column's name, so each piece has exactly one stat column and the others
// are absent from its row.
Row piece(const char* id, const char* name, const char* stat, const char* value) {
    return {{"id", id},    {"name", name}, {"desc", std::string(name) + "的说明"}, {"icon", "equip_icon"},
            {"star", "3"}, {stat, value}};
}

Row item(const char* id, const char* name) {
    return {{"id", id}, {"name", name}, {"icon", "item_icon"}, {"star", "2"}, {"type", "cailiao"}};
}

// All skills share the fragments 5001 and 5002. Only the third one can differ, so the same items
// count towards several skills.
Row skill(const char* id, const char* name, const char* third) {
    return {{"id", id},
            {"name", name},
            {"desc", "造成n点伤害"},
            {"view_effect", "10"},
            {"view_effect_up", "2"},
            {"icon", "skill_icon"},
            {"star", "3"},
            {"suipian1", "5001"},
            {"suipian2", "5002"},
            {"suipian3", third}};
}

}  // namespace

void GrowthTest::tables() {
    // 2001 and 2004 are of the same type and differ only in the count of 4003, 1 against 5, so one
    // stock can be enough for the first and short for the second.
    Tables::loadRows("equipDazao", {recipe("2001", "wuqi", "4003", "1"), recipe("2004", "wuqi", "4003", "5"),
                                    recipe("2002", "yishan", "4003", "1"),
                                    recipe("2003", "shoushi", "0", "0", "4101", "1")});
    Tables::loadRows("equip", {piece("2001", "青龙刀", "atk", "50"), piece("2004", "方天画戟", "atk", "120"),
                               piece("2002", "锦衣", "hp", "200"), piece("2003", "玉佩", "baoji", "0.087")});
    Tables::loadRows("item", {item("4001", "玄铁"), item("4002", "精钢"), item("4003", "陨铁"),
                              item("4101", "装备图谱"), item("5001", "残页上"), item("5002", "残页中"),
                              item("5003", "残页下"), item("5004", "残页秘")});
    Tables::loadRows("skill", {skill("999", "旧技", "5003"), skill("1001", "烈焰斩", "5003"),
                               skill("1002", "冰霜护盾", "5004"), skill("1003", "疾风步", "5003")});
    Tables::loadRows("skill_upgrade", {{{"id", "1"}, {"desc", "1级"}, {"need_pro", "100"}},
                                       {{"id", "2"}, {"desc", "2级"}, {"need_pro", "200"}}});
    Tables::loadRows("language", {{{"id", "攻击增加"}, {"value", "攻击+{0}"}},
                                  {{"id", "血量增加"}, {"value", "血量+{0}"}},
                                  {{"id", "暴击增加"}, {"value", "暴击+{0}%"}},
                                  {{"id", "闪避增加"}, {"value", "闪避+{0}%"}}});
}

void GrowthTest::loadRows(const std::string& table, std::vector<Row> rows) {
    Tables::loadRows(table, std::move(rows));
}

void GrowthTest::SetUp() {
    DongfuTest::SetUp();
    tables();
    auto& context = lightmvc::Context::getInsance();
    context.mediatorMap().map<view::DazaoWindow, view::MDI_Dazao>();
    context.mediatorMap().map<view::SkillHechengWindow, view::MDI_SkillHecheng>();
    for (const char* name : {"CailiaoListWindow", "LueduoWindow"})
        view::WindowLinks::add(
            name, {[this, name](ui::WindowParams params) { linked.emplace_back(name, params.value()); },
                   [] { return false; }, [] {}});
}

// The models are mapped before the home opens, so they are there when the first replies are
// stored.
void GrowthTest::enterWith(std::int32_t money, const std::map<std::int32_t, std::int32_t>& items) {
    auto& models = lightmvc::Context::getInsance().modelMap();
    models.map<models::SkillModel>();
    models.map<models::LueduoModel>();
    msg::UserS2C player = shellPlayer();
    player.userMoney = money;
    enterHome(player);
    setItems(items);
}

// Ids missing from the map are simply not in the reply; they are not sent as 0. An empty map still
// sends an items part, with no records.
void GrowthTest::setItems(const std::map<std::int32_t, std::int32_t>& items) {
    msg::VossaS2CProto reply;
    auto& records = reply.items.emplace();
    for (const auto& [xid, num] : items) {
        msg::ItemS2C record;
        record.xid = xid;
        record.num = num;
        records.push_back(record);
    }
    storeReply(reply);
}

// Counts direct children of the float layer only. Without a layer the result is 0.
int GrowthTest::flights() const {
    const auto& layer = ui::LayerController::instance().floatLayer();
    if (!layer) return 0;
    int n = 0;
    for (int i = 0; i < layer->numChildren(); ++i)
        if (std::dynamic_pointer_cast<view::ItemMc>(layer->getChildAt(i))) ++n;
    return n;
}
