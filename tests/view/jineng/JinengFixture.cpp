/*
 * Prepares the skill screens' tests on top of the heroine fixture: small tables, the window
 * mediators, a player with skills, and helpers that read requests and answer them. A test first
 * enters the game with enterSkills(), then works the windows, and reads and answers what they
 * sent. Reading and answering use the same index into the fake exchanges. The starting copper
 * comes from the money member, so a different sum must be set before enterSkills().
 */
#include "view/jineng/JinengFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <utility>

#include "lightmvc/Context.h"
#include "lightmvc/MediatorMap.h"
#include "messages/VossaC2SProto.h"
#include "net/support/FakeExchange.h"
#include "runtime/Stage.h"
#include "ui/Button.h"
#include "ui/JinggaoWindow.h"
#include "ui/WindowManager.h"
#include "view/jineng/MDI_SkillChakan.h"
#include "view/jineng/MDI_SkillGenghuan.h"
#include "view/jineng/MDI_SkillQianghua.h"
#include "view/jineng/SkillWindows.h"

void JinengTest::SetUp() {
    MeirenTest::SetUp();
    // Takes only what differs between skills. Effect 10, growth 5, star 3 and the icon are the
    // same for every row.
    const auto skill = [](const char* id, const char* name, const char* type, const char* desc,
                          const char* cost, const char* base, const char* price) {
        return Row{{"id", id},
                   {"name", name},
                   {"type", type},
                   {"desc", desc},
                   {"view_effect", "10"},
                   {"view_effect_up", "5"},
                   {"cost_money", cost},
                   {"base_pro", base},
                   {"sell_price", price},
                   {"icon", "skill_icon"},
                   {"star", "3"}};
    };
    // Each row costs a different sum, 100 to 400, so a cost read from the wrong row shows up. The
    // sell prices are not all distinct: both attack skills bring 300.
    parseTable("skill", {skill("1001", "火球", "gongji", "伤害n点", "100", "30", "300"),
                         skill("1002", "冰箭", "gongji", "冰冻n回合", "200", "30", "300"),
                         skill("1003", "疾风", "fangyu", "防御提高n%", "300", "30", "250"),
                         skill("1101", "经验书", "exp", "吞噬后获得经验", "400", "40", "200")});
    parseTable("skill_upgrade", {{{"id", "1"}, {"need_pro", "100"}, {"desc", "1级"}},
                                 {{"id", "2"}, {"need_pro", "200"}, {"desc", "2级"}},
                                 {{"id", "3"}, {"need_pro", "300"}, {"desc", "3级"}}});
    // The sale question uses its second value before its first: with the name as {0} and the price
    // as {1}, 火球 at 300 reads 以300铜币出售火球？.
    parseTable("language", {{{"id", "技能装备中"}, {"value", "{0}装备中"}},
                            {{"id", "卡牌装备中"}, {"value", "{0}装备中"}},
                            {{"id", "正在装备中，是否更换"}, {"value", "{0}正在装备中，是否更换"}},
                            {{"id", "技能升级成功"}, {"value", "{0}升至{1}级"}},
                            {{"id", "成功添加技能经验"}, {"value", "{0}增加{1}点经验"}},
                            {{"id", "出售技能"}, {"value", "以{1}铜币出售{0}？"}},
                            {{"id", "出售技能成功"}, {"value", "售出{0}得{1}"}}});
    // Mapped before a test opens any of these windows, so that each one gets its mediator.
    auto& mediators = lightmvc::Context::getInsance().mediatorMap();
    mediators.map<view::SkillGenghuanWindow, view::MDI_SkillGenghuan>();
    mediators.map<view::SkillGenghuanChooseWindow, view::MDI_SkillGenghuanChoose>();
    mediators.map<view::SkillQianghuaWindow, view::MDI_SkillQianghua>();
    mediators.map<view::ChooseSkillTunshiWindow, view::MDI_ChooseSkillTunshi>();
    mediators.map<view::SkillChakanWindow, view::MDI_SkillChakan>();
    view::installJinengWindows();
}

msg::SkillS2C JinengTest::skillAt(std::int32_t id, std::int32_t xid, std::int32_t level, std::int32_t exp,
                                  double cardId, std::int32_t posId) {
    msg::SkillS2C s = skill(id, xid, cardId, posId);
    // Sent whole, so a skill taken off a card says so.
    s.cardId = proto::Int64::fromNumber(cardId);
    s.level = level;
    s.exp = exp;
    return s;
}

// Skills 24 and 25 differ only by id, and 21 and 27, like 22 and 26, share a table row at
// different levels. Code that tells skills apart by table id instead of their own id therefore
// fails here.
MeirenTest::Entry JinengTest::skillEntry() const {
    Entry e;
    e.cards = {card(1, 101, 12), card(2, 201, 3)};
    e.lineUp = R"({"1":"1","2":"2"})";
    e.skills = {skillAt(21, 1001, 1, 0, 1, 1), skillAt(22, 1002, 1, 0, 2, 1), skillAt(23, 1003, 1, 0),
                skillAt(24, 1101, 1, 0),       skillAt(25, 1101, 1, 0),       skillAt(26, 1002, 2, 40),
                skillAt(27, 1001, 3, 0)};
    return e;
}

// The copper is merged after entering, so it stands over whatever sum the entry brought.
void JinengTest::enterSkills(Entry entry) {
    enter(std::move(entry));
    msg::VossaS2CProto r;
    msg::UserS2C u;
    u.userMoney = money;
    r.user = u;
    merge(r);
}

// An empty skill list is left out of the reply altogether, so this helper cannot send an empty
// one. Negative copper means no user part, while 0 is sent as a real sum.
void JinengTest::answerSkills(std::size_t i, std::int32_t code, std::vector<msg::SkillS2C> skills,
                              std::int32_t newMoney) {
    msg::VossaS2CProto r = nettest::replyOf(exchanges->request(i).req, code);
    if (!skills.empty()) r.skills.emplace(std::move(skills));
    if (newMoney >= 0) {
        msg::UserS2C u;
        u.userMoney = newMoney;
        r.user = u;
    }
    exchanges->reply(i, r);
    frames(1);
}

// Rounds up to whole frames at the stage's own rate: at 30 frames a second, 50 ms is 1.5 frames
// and runs 2.
void JinengTest::wait(double ms) {
    const double frame = 1000.0 / runtime->stage().frameRate();
    frames(static_cast<int>(std::ceil(ms / frame)));
}

// Gives -1 when the request has no skill part or no id in it; the fixture's own skill ids are all
// positive.
std::int32_t JinengTest::sentSkillId(std::size_t i) const {
    const auto request = exchanges->request(i);
    return request.skill && request.skill->skillId ? request.skill->skillId.value() : -1;
}

// An absent skill part and an absent text both read as empty, so an empty result does not tell
// which it was.
std::string JinengTest::sentIndexes(std::size_t i) const {
    const auto request = exchanges->request(i);
    return request.skill ? request.skill->skillIndexes.value_or("") : std::string();
}

// Looks at the first card of the request only, and gives an empty text when there are no cards or
// no placement was sent.
std::string JinengTest::sentPlacement(std::size_t i) const {
    const auto request = exchanges->request(i);
    return request.cards.empty() ? std::string() : request.cards.front().buzhenSkills.value_or("");
}

void JinengTest::confirmAlert() {
    auto alert = ui::WindowManager::getCurrentOpenedWindowByClass<ui::JinggaoWindow>();
    // Without an open alert this fails the test but leaves only this helper, so the calling test
    // runs on.
    ASSERT_TRUE(alert);
    tap(*alert->_btn_queding->container());
}
