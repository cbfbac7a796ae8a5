// The rules of cards, skills, rounds and the replay's judgement, case by case.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "BattleFixture.h"
#include "battle/BattleAction.h"
#include "battle/BattleActionControl.h"
#include "battle/BattleDataError.h"
#include "battle/BattleEnity.h"
#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleSkill.h"
#include "battle/BattleSwitchQuery.h"
#include "battle/EnityList.h"
#include "battle/RoundResult.h"
#include "battle/UserSkillHelper.h"
#include "battle/WuxingHelper.h"
#include "devserver/BattleScripts.h"
#include "gamevo/BattlekapaiVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/RoundresultVO.h"

namespace {

using battle::BattleAction;
using battle::BattleActionControl;
using battle::BattleEnity;

// One card's record values, with a default for each field so that a test names just what matters
// to it. Base and current values are separate fields and nothing ties them together: setting hp to
// 1000 leaves curHp at 500. Designated initializers must follow the order of declaration, so
// moving a field breaks the callers that name several.
struct CardFields {
    double id = 7;
    std::int32_t xid = 101;
    std::int32_t hp = 500, atk = 100, def = 40, spd = 50;
    std::int32_t curHp = 500, curAtk = 100, curDef = 40, curSpd = 50;
    const char* skills = "[]";
    std::int32_t kapaiType = 1;
    std::int32_t wuxing = 0;
};

// Copies the fields one to one into the record form that set-up reads. Skills stay as JSON text
// here, so a bad list is not noticed until a card is built from it.
std::shared_ptr<gamevo::BattlekapaiVO> record(const CardFields& c) {
    auto vo = std::make_shared<gamevo::BattlekapaiVO>();
    vo->setId(c.id);
    vo->setXid(c.xid);
    vo->setWuxing(c.wuxing);
    vo->setBaseXueliang(c.hp);
    vo->setBaseGongji(c.atk);
    vo->setBaseFangyu(c.def);
    vo->setBaseSudu(c.spd);
    vo->setCurXueliang(c.curHp);
    vo->setCurGongji(c.curAtk);
    vo->setCurFangyu(c.curDef);
    vo->setCurSudu(c.curSpd);
    vo->setSkills(std::string(c.skills));
    vo->setKapaiType(c.kapaiType);
    return vo;
}

// Builds a card by the same set-up a replayed record goes through. The result depends on
// BattleManager's battleType as well as on the fields, because the name table is chosen from it;
// gongji is true for the attacking side.
std::shared_ptr<BattleEnity> card(const CardFields& c, bool gongji = true) {
    auto e = std::make_shared<BattleEnity>();
    e->initFormVo(*record(c), gongji);
    return e;
}

class BattleRulesTest : public battletest::BattleTest {};

TEST_F(BattleRulesTest, NumbersCutTowardZeroAndSaturate) {
    // The cut is toward zero and not downward, so -5.5 gives -5 where a floor would give -6. The
    // damage cases below rely on this when hp falls under zero.
    EXPECT_EQ(battle::toInt32(-5.5), -5);
    EXPECT_EQ(battle::toInt32(89.5), 89);
    EXPECT_EQ(battle::toInt32(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(battle::toInt32(1e12), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(battle::toInt32(-1e12), std::numeric_limits<std::int32_t>::min());
    // Ids arrive as doubles and keep their low 32 bits: 4294967297 is 2^32 + 1 and leaves 1, while
    // 4294967295 has 32 one bits and reads as -1. As a double, 1e30 is a multiple of 2^32, so
    // plain wrapping would give 0; the expected -1 equals the low half of the largest 64-bit
    // integer.
    EXPECT_EQ(battle::lowBits32(4294967297.0), 1);
    EXPECT_EQ(battle::lowBits32(4294967295.0), -1);
    EXPECT_EQ(battle::lowBits32(1e30), -1);
    EXPECT_EQ(battle::lowBits32(std::numeric_limits<double>::infinity()), 0);
}

TEST_F(BattleRulesTest, SetUpCopiesCurrentValuesAndTruncatesBounds) {
    // Current values lie outside the bounds on purpose: base attack 301 allows 150 to 602, yet 900
    // is kept. Set-up copies the record as it is, and the bounds act on later writes.
    auto c = card({.atk = 301, .def = 41, .curHp = 9000, .curAtk = 900, .curDef = 1, .curSpd = 1});
    EXPECT_EQ(c->cur_xueliang(), 9000);
    EXPECT_EQ(c->cur_gongji(), 900);  // above the ceiling until the first write
    EXPECT_EQ(c->cur_fangyu(), 1);
    EXPECT_EQ(c->cur_sudu(), 1);
    EXPECT_EQ(c->floor_gongji, 150);  // int(0.5 x 301)
    EXPECT_EQ(c->up_gongji, 602);
    EXPECT_EQ(c->floor_fangyu, 20);
    EXPECT_EQ(c->up_fangyu, 82);
    // The speed floor is a fixed 10. Half of the base speed, 50, would be 25.
    EXPECT_EQ(c->floor_sudu, 10);
    // The total comes from the base hp, 500, and not from the current 9000.
    EXPECT_EQ(c->total_xueliang, 500);
    EXPECT_EQ(c->name, "貂蝉");
    EXPECT_EQ(c->kapai, "kapai_101");
    EXPECT_EQ(battle::KapaiAttr(*c).id, 7);
}

// Attack and defence are held between half and twice their base, here 50 to 200 and 20 to 80.
// Speed has a floor of 10 and no ceiling below the 32-bit limit. Hp has no bound but the integer
// range and may go negative, which is how a killing blow stays visible.
TEST_F(BattleRulesTest, WritesApplyEachAttributesBound) {
    auto c = card({.atk = 100, .def = 40});
    struct Case {
        double written;
        std::int32_t atk, def, spd, hp;
    };
    const Case cases[] = {
        {0, 50, 20, 10, 0},
        {1000, 200, 80, 1000, 1000},
        {-3000.7, 50, 20, 10, -3000},
        {120.9, 120, 80, 120, 120},
        {1e15, 200, 80, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::max()}};
    // The setters take an absolute value and not a change, so one card serves the whole table and
    // no case depends on the one before it.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.written);
        c->set_cur_gongji(k.written);
        c->set_cur_fangyu(k.written);
        c->set_cur_sudu(k.written);
        c->set_cur_xueliang(k.written);
        EXPECT_EQ(c->cur_gongji(), k.atk);
        EXPECT_EQ(c->cur_fangyu(), k.def);
        EXPECT_EQ(c->cur_sudu(), k.spd);
        EXPECT_EQ(c->cur_xueliang(), k.hp);
    }
    // A floor above the ceiling (a negative base): the ceiling wins.
    auto odd = card({.atk = -10, .def = 0});
    // Base -10 gives a floor of -5 and a ceiling of -20. The written 0 passes the floor and is
    // then cut to -20, so the ceiling has to be applied last. With base 0 both bounds are 0 and 55
    // becomes 0.
    odd->set_cur_gongji(0);
    EXPECT_EQ(odd->cur_gongji(), -20);
    odd->set_cur_fangyu(55);
    EXPECT_EQ(odd->cur_fangyu(), 0);
}

// Type 0 is the one that depends on its surroundings: it reads the NPC table for a defender in a
// battle with NPCs, and the ordinary card table otherwise. Type 2 reads the NPC table even for an
// attacker in BT_Leitai, while types 1 and 7 read the card table even for a defender in an NPC
// battle.
TEST_F(BattleRulesTest, TableChosenByKapaiTypeSideAndBattleType) {
    struct Case {
        std::int32_t kapaiType;
        bool gongji;
        std::int32_t battleType;
        std::int32_t xid;
        const char* name;
    };
    const Case cases[] = {
        {0, false, battle::BattleManager::BT_Copy, 60001, "黄巾贼兵"},
        {0, false, battle::BattleManager::BT_Maoxian, 60001, "黄巾贼兵"},
        {0, false, battle::BattleManager::BT_Boss, 60001, "黄巾贼兵"},
        {0, false, battle::BattleManager::BT_Leitai, 101, "貂蝉"},
        {0, true, battle::BattleManager::BT_Copy, 101, "貂蝉"},
        {2, true, battle::BattleManager::BT_Leitai, 60002, "黄巾力士"},
        {1, false, battle::BattleManager::BT_Copy, 201, "小乔"},
        {7, false, battle::BattleManager::BT_Boss, 201, "小乔"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.kapaiType) + " " + std::to_string(k.battleType));
        // The battle type is shared state and must be set before card() runs, since the name is
        // looked up during set-up.
        battle::BattleManager::instance().battleType = k.battleType;
        EXPECT_EQ(card({.xid = k.xid, .kapaiType = k.kapaiType}, k.gongji)->name, k.name);
    }
    // The NPC battles are exactly types 1, 4 and 5 among the eight, so a new type has to be placed
    // on one side of this rule deliberately.
    for (std::int32_t t = 1; t <= 8; ++t) {
        battle::BattleManager::instance().battleType = t;
        EXPECT_EQ(battle::BattleManager::instance().hasNPC(), t == 1 || t == 4 || t == 5) << t;
    }
}

TEST_F(BattleRulesTest, SkillsInRecordOrderThenTheBuiltIns) {
    // The list mixes the shapes that are accepted: several ids in one object, a level given as a
    // string, and an id held twice. The entry for id 0 is dropped, because 0 is one of the
    // built-ins that set-up appends itself, in the order 0, 2, 1 and at level 0.
    auto c = card({.skills = R"([{"0":3},{"1003":2},{"1002":1,"1009":"3"},{"1003":1}])"});
    std::string ids;
    for (const auto& s : c->skills) ids += std::to_string(s->xid) + "@" + std::to_string(s->level) + " ";
    EXPECT_EQ(ids, "1003@2 1002@1 1009@3 1003@1 0@0 2@0 1@0 ");
    // With a duplicate id the first entry wins, so 1003 is found at level 2 and not at level 1.
    EXPECT_EQ(c->getSkillById(1003)->level, 2);
    EXPECT_EQ(c->getSkillById(0)->xid, 0);
    EXPECT_EQ(c->getSkillById(1011)->xid, 1);  // not held: the crit
    EXPECT_EQ(c->getSkillById(2)->xid, 2);
    const auto& crit = *c->getSkillById(1);
    // The crit carries no effect value, and NaN marks that. Arithmetic with it would spread NaN,
    // and toInt32 would then turn the result into 0.
    EXPECT_TRUE(std::isnan(crit.effect_value));
    EXPECT_EQ(crit.time_type, battle::UserSkillHelper::ZHANDOU_ZHONG);
    EXPECT_EQ(crit.movieName, "skill_swc_1");
    EXPECT_EQ(crit.color, 0);
    EXPECT_EQ(crit.music, "");

    // The first pre-battle skill once; the start skills once.
    EXPECT_EQ(c->excuteSkill_Zhanqian()->level, 2);
    EXPECT_EQ(c->excuteSkill_Zhanqian(), nullptr);
    // Of the held skills only 1002 belongs to the battle start. The call hands out the whole group
    // and marks it as used, so the next call is empty.
    EXPECT_EQ(c->excuteSkill_ZhanKaisi().size(), 1u);
    EXPECT_TRUE(c->excuteSkill_ZhanKaisi().empty());
    // A card without a pre-battle skill keeps looking; one without start skills is done at once.
    auto plain = card({});
    EXPECT_EQ(plain->excuteSkill_Zhanqian(), nullptr);
    EXPECT_TRUE(plain->excuteSkill_ZhanKaisi().empty());
}

// The effect value depends on the level, and level 0 is valid: 1001 gives 40, 50 and 70 at levels
// 0, 1 and 3, which is 40 plus 10 per level. The clip name depends on the id alone.
TEST_F(BattleRulesTest, SkillRowsByLevel) {
    struct Case {
        std::int32_t id, level;
        double value;
        std::int32_t timeType, color;
        const char* type;
        const char* sound;
    };
    const Case cases[] = {{1001, 1, 50, 3, 0xffe900, "gongji", "shouji1"},
                          {1001, 0, 40, 3, 0xffe900, "gongji", "shouji1"},
                          {1001, 3, 70, 3, 0xffe900, "gongji", "shouji1"},
                          {1003, 2, 0.625, 1, 0xffeb00, "fangyu", "sound_shout"},
                          {1002, 1, 0.25, 2, 0xffea00, "gongji", "shouji2"},
                          {2001, 1, 0.25, 3, 0x00ff01, "fangyu", "atk1"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.id) + "@" + std::to_string(k.level));
        const auto s = battle::BattleSkill::init(k.id, k.level);
        EXPECT_DOUBLE_EQ(s->effect_value, k.value);
        EXPECT_EQ(s->time_type, k.timeType);
        EXPECT_EQ(s->color, k.color);
        EXPECT_EQ(s->type, k.type);
        EXPECT_EQ(s->music, k.sound);
        EXPECT_EQ(s->movieName, "skill_swc_" + std::to_string(k.id));
    }
    // An id without a row is an error in the data and throws, unlike getSkillById, which falls
    // back to the crit.
    EXPECT_THROW(battle::BattleSkill::init(1999, 1), battle::BattleDataError);
    // Only some skills have an effect picture; nullopt means there is none to show, and callers
    // must expect it.
    EXPECT_EQ(battle::UserSkillHelper::getSkillEffectAttr(1002), "fnt_atk_up");
    EXPECT_EQ(battle::UserSkillHelper::getSkillEffectAttr(2002), "fnt_aptk_down");
    EXPECT_EQ(battle::UserSkillHelper::getSkillEffectAttr(1001), std::nullopt);
    EXPECT_EQ(battle::UserSkillHelper::getSkillEffectAttr(1009), std::nullopt);
}

TEST_F(BattleRulesTest, SnapshotsAndTheirDifferences) {
    // This id does not fit in 32 bits. The snapshot keeps its low half, so the difference below
    // carries id 1.
    auto a = card({.id = 4294967297.0});
    auto d = card({.id = 8});
    BattleAction record(BattleAction::AT_Skill);
    // The opening snapshot has to be taken before the cards change. Each close is measured against
    // it and not against the previous close: 80 - 500 gives -420, and after the second close 100 -
    // 500 gives -400.
    record.setInitAttr(a, d);
    a->set_cur_xueliang(80);
    d->set_cur_gongji(150);
    record.setFinallyAttr(a, d);
    EXPECT_EQ(record.derMainKapaiAttr->xueliang, -420);
    a->set_cur_xueliang(100);
    record.setFinallyAttr(a, d);  // the second close replaces the first
    EXPECT_EQ(record.finalMainKapaiAttr->xueliang, 100);
    EXPECT_EQ(record.derMainKapaiAttr->xueliang, -400);
    EXPECT_EQ(record.derMainKapaiAttr->totalXueliang, 0);
    EXPECT_EQ(record.derMainKapaiAttr->id, 1);
    EXPECT_EQ(record.derMinorKapaiAttr->gongji, 50);
    try {
        (void)battle::KapaiAttr(*a).differ(battle::KapaiAttr(*d));
        // Reached only if differ did not throw. A difference makes sense for two moments of one
        // card, so the ids 1 and 8 are refused.
        ADD_FAILURE() << "differ of two cards";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "id不匹配");
    }
    // Birth once; death snapshots at one moment.
    EXPECT_NE(a->birth(), nullptr);
    EXPECT_EQ(a->birth(), nullptr);
    // die() marks the card dead without looking at its hp, which is still 100 here. Opening and
    // closing snapshots match, so the difference is zero in each value.
    const auto death = a->die(d);
    EXPECT_TRUE(a->hasDie);
    EXPECT_EQ(*death->derMainKapaiAttr, battle::KapaiAttr(*a).differ(battle::KapaiAttr(*a)));
}

TEST_F(BattleRulesTest, SideBringsCardsInOrder) {
    // A new side has no current card, and cardBirth() moves to the next one. That is allowed when
    // a card is waiting and the current one, if there is one, has died.
    battle::EnityList side("s", 3, false);
    EXPECT_FALSE(side.couldBirth());  // no cards: never a current card
    side.addKapai(*record({.id = 1}));
    side.addKapai(*record({.id = 2}));
    EXPECT_TRUE(side.couldBirth());
    EXPECT_EQ(side.cardBirth()->mainKapai->id, 1);
    EXPECT_FALSE(side.couldBirth());  // the current card lives
    // A death needs no opponent, so null is accepted. Dying does not move the side on; the dead
    // card stays current until the next cardBirth().
    side.curEnity()->die(nullptr);
    EXPECT_TRUE(side.couldBirth());
    EXPECT_EQ(side.cardBirth()->mainKapai->id, 2);
    side.curEnity()->die(nullptr);
    EXPECT_FALSE(side.couldBirth());  // the last card stays current, dead or not
    EXPECT_EQ(side.curEnity()->id, 2);
}

// The result holds the factor of the first element and then that of the second, so the pair (1, 2)
// favours the first with 1.2 against 0.8. Unrelated elements give 1 for both, and an element the
// table lacks throws.
TEST_F(BattleRulesTest, ElementFactors) {
    EXPECT_EQ(battle::WuxingHelper::compareWuxing(1, 2), (std::array<double, 2>{1.2, 0.8}));
    EXPECT_EQ(battle::WuxingHelper::compareWuxing(1, 4), (std::array<double, 2>{0.8, 1.2}));
    EXPECT_EQ(battle::WuxingHelper::compareWuxing(1, 3), (std::array<double, 2>{1, 1}));
    EXPECT_EQ(battle::WuxingHelper::compareWuxing(0, 0), (std::array<double, 2>{1, 1}));
    EXPECT_THROW(battle::WuxingHelper::compareWuxing(1, 77), battle::BattleDataError);
    // Base attack is 40 while current attack keeps its default 100. The bonus of 10 shows that it
    // is taken from the base: 40 x 0.25 = 10, where the current value would give 25.
    auto c = card({.atk = 40});
    c->setWuxingYinxiang(1.25);
    EXPECT_DOUBLE_EQ(c->wuxinRate(), 0.25);
    EXPECT_EQ(c->wuxingBuffValue(), 10);
    c->setWuxingYinxiang(0.75);
    EXPECT_EQ(c->wuxingBuffValue(), -10);
}

// A round has as many ticks as the longer of its two lists, and the side that has run out reads 0.
// Lists of 3 and 5 entries give 5 ticks, the last two with 0 for the first side. Null reads as 0,
// a numeric string as its number, 2.9 as 2, and huge numbers saturate.
TEST_F(BattleRulesTest, RoundTicks) {
    struct Case {
        const char* fire1;
        const char* fire2;
        int ticks;
        const char* read;  // "s1,s2 " per tick
    };
    const Case cases[] = {{"[]", "[]", 0, ""},
                          {"[1,2,3]", "[4,5,6,7,1009]", 5, "1,4 2,5 3,6 0,7 0,1009 "},
                          {"[1001,null,\"1002\",2.9]", "[0]", 4, "1001,0 0,0 1002,0 2,0 "},
                          {"[1e20,-1e20]", "[]", 2, "2147483647,0 -2147483648,0 "}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.fire1);
        gamevo::RoundresultVO vo;
        vo.setId(4);
        vo.setCard1Fire(std::string(k.fire1));
        vo.setCard2Fire(std::string(k.fire2));
        battle::RoundResult round;
        round.initFromVo(vo);
        EXPECT_EQ(round.attcackLength, k.ticks);
        std::string read;
        while (round.hasNextTick()) {
            // The round starts before its first tick, so it has to advance before the skills are
            // read.
            round.goNextTick();
            read += std::to_string(round.getCurSkill_1()) + "," + std::to_string(round.getCurSkill_2()) + " ";
        }
        EXPECT_EQ(read, k.read);
        EXPECT_FALSE(round.hasSetDir());
        // The first direction set in a round stays: the later 1 does not replace -1.
        round.setStartAttackDir(-1);
        round.setStartAttackDir(1);
        EXPECT_EQ(round.getStartDir(), -1);
        EXPECT_TRUE(round.hasSetDir());
    }
}

// The worked damage cases, as attacks of one card on another.
TEST_F(BattleRulesTest, DamageThroughTheBoundedElementBonus) {
    // No record is delivered and init() is not called; excuteSkill works on the cards it is
    // handed.
    auto control = BattleActionControl::create();
    struct Case {
        std::int32_t skill;
        std::int32_t atk, curAtk, def, dHp;
        double factor;
        std::int32_t hpAfter, atkAfter;
    };
    const Case cases[] = {
        // base 60 bounds [30, 120], bonus int(60 x 0.25) = 15: d = 115 - int(33 / 2) = 99.
        {0, 60, 100, 33, 200, 1.25, 101, 100},
        {1, 60, 100, 33, 200, 1.25, 51, 100},  // 200 - 148.5
        // the bonus pushes the attack past the ceiling: 120 - 16 = 104; the record's
        // attack above the ceiling comes down to it.
        {0, 60, 130, 33, 200, 1.25, 96, 120},
        {1, 10, 10, 80, 100, 1, 98, 10},  // d = 10 - 40 lifted to 1: 100 - 1.5
        {1, 10, 12, 66, 5, 1, 3, 12},     // d = 1 again
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::to_string(k.skill) + " " + std::to_string(k.curAtk));
        // Fresh cards for each case, since an attack changes both the target's hp and possibly the
        // attacker's attack.
        auto a = card({.id = 1, .atk = k.atk, .curAtk = k.curAtk});
        auto d = card({.id = 2, .hp = k.dHp, .def = k.def, .curHp = k.dHp, .curDef = k.def}, false);
        a->setWuxingYinxiang(k.factor);
        const auto records = control->excuteSkill(a, d, k.skill, 0);
        ASSERT_EQ(records.size(), 1u);
        // The cut is made on the remaining hp and not on the damage: 200 - 148.5 = 51.5 gives 51,
        // where cutting the damage to 148 first would leave 52.
        EXPECT_EQ(d->cur_xueliang(), k.hpAfter);
        // The bonus lasts for the blow only: in the first case the attack counts as 115 and is
        // back at 100 afterwards.
        EXPECT_EQ(a->cur_gongji(), k.atkAfter);
    }
    // A crit for d = 7: 100 -> 89, 5 -> -5.
    for (auto [hp, after] : {std::pair{100, 89}, std::pair{5, -5}}) {
        auto a = card({.id = 1, .atk = 20, .curAtk = 20});
        auto d = card({.id = 2, .def = 26, .curHp = hp, .curDef = 26}, false);
        control->excuteSkill(a, d, 1, 0);
        EXPECT_EQ(d->cur_xueliang(), after);
    }
}

TEST_F(BattleRulesTest, AttackRulesOfHealsAndRevivals) {
    auto control = BattleActionControl::create();
    // 1010 at full hp heals nothing; below base it heals up to the base only.
    auto a = card({.id = 1, .hp = 500, .atk = 100, .curHp = 500, .skills = R"([{"1010":1},{"1011":1}])"});
    auto d = card({.id = 2, .def = 20, .curDef = 20}, false);
    control->excuteSkill(a, d, 1010, 0);
    EXPECT_EQ(a->cur_xueliang(), 500);
    a->set_cur_xueliang(480);
    control->excuteSkill(a, d, 1010, 0);  // d = 90: + 45, capped at 500
    EXPECT_EQ(a->cur_xueliang(), 500);
    // 1011 with hp 500, e 0.125, d 90: D loses 90 and 11 more; A loses 62.
    const std::int32_t before = d->cur_xueliang();
    control->excuteSkill(a, d, 1011, 0);
    // The attacker's price is cut before it is taken: 500 x 0.125 = 62.5 becomes 62, leaving 438.
    // Subtracting 62.5 and then cutting would leave 437.
    EXPECT_EQ(a->cur_xueliang(), 438);
    EXPECT_EQ(d->cur_xueliang(), before - 101);

    // A reaction 1013 with base hp 1000 and eD 0.5; the reviver's side takes the turn.
    auto reviver = card({.id = 3, .hp = 1000, .curHp = 10, .skills = R"([{"1013":1}])"});
    const auto records = control->excuteSkill(card({.id = 4}, false), reviver, 0, 1013);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(reviver->cur_xueliang(), 500);
    // The blow of 100 - 20 = 80 first takes the card from 10 to -70. The second record opens at
    // that point, so the revival to 500 counts as 570.
    EXPECT_EQ(records[1]->derMainKapaiAttr->xueliang, 500 - (10 - 80));
    EXPECT_EQ(control->attackDir(), BattleActionControl::FORWARD);

    // A reaction id the card lacks gives no reaction record; 2 is a dodge with opening snapshots only.
    EXPECT_EQ(control->excuteSkill(card({.id = 5}), card({.id = 6}, false), 0, 2003).size(), 1u);
    // The dodge replaces the attack: the one record carries skill 2 and not 1001. With no closing
    // snapshot the final and difference fields stay empty, so whoever shows a record must test
    // them first.
    const auto dodge = control->excuteSkill(card({.id = 5}), card({.id = 6}, false), 1001, 2);
    ASSERT_EQ(dodge.size(), 1u);
    EXPECT_EQ(dodge[0]->skill->xid, 2);
    EXPECT_FALSE(dodge[0]->finalMainKapaiAttr);
    EXPECT_FALSE(dodge[0]->derMinorKapaiAttr);

    // Acting 1013 with reaction 2001: main, reaction, then the self-revival.
    auto b = card({.id = 7, .curHp = 100, .skills = R"([{"1013":1}])"});
    const auto order =
        control->excuteSkill(b, card({.id = 8, .skills = R"([{"2001":1}])"}, false), 1013, 2001);
    ASSERT_EQ(order.size(), 3u);
    EXPECT_EQ(order[0]->skill->xid, 1013);
    EXPECT_EQ(order[1]->skill->xid, 2001);
    EXPECT_EQ(order[2]->skill->xid, 1013);
    // The self-revival has no opponent, so the minor card is null.
    EXPECT_EQ(order[2]->minorKapai, nullptr);
    EXPECT_EQ(b->cur_xueliang(), 500);
}

// Each case is refused twice, by checkRecord() as a message and by init() as an exception, so a
// caller that skips the check still cannot start a battle on such a record.
TEST_F(BattleRulesTest, RefusedRecordsNameWhatIsWrong) {
    struct Case {
        const char* script;
        const char* what;
    };
    const Case cases[] = {
        {"refused_few_fighters", "2 cards for 1 + 2 fighters"},
        {"refused_empty_side", "the attacking side has no cards"},
        {"refused_no_rounds", "no rounds"},
        {"refused_missing_fire", "round 1: card2Fire is missing"},
        {"refused_fire_not_list", "round 1: card1Fire is not a JSON list"},
        {"refused_bad_skills", "card 2001: skills text is not a JSON list"},
        {"refused_bad_debug", "round 1: debug is not JSON"},
        {"refused_skill_without_row", "card 1001: no skill row 1999"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.script);
        // Clears what the previous case delivered; otherwise its leftovers could decide this one.
        gamevo::GameVOManager::getInstance().reset();
        deliver(k.script);
        EXPECT_TRUE(devserver::battleScript(k.script).refused);
        const auto error = BattleActionControl::checkRecord();
        ASSERT_TRUE(error);
        // Only a part of the message is matched, so its surrounding wording may change.
        EXPECT_NE(error->find(k.what), std::string::npos) << *error;
        auto control = BattleActionControl::create();
        EXPECT_THROW(control->init(), battle::BattleDataError);
        EXPECT_EQ(control->jingongList(), nullptr);  // nothing half-built is kept
        EXPECT_TRUE(control->go().empty());
    }
    // The opposite direction: a check that is too strict would show up here on a playable script.
    for (const auto& script : devserver::battleScripts()) {
        if (script.refused) continue;
        gamevo::GameVOManager::getInstance().reset();
        deliver(script.name);
        EXPECT_FALSE(BattleActionControl::checkRecord().has_value()) << script.name;
    }
}

// A set-up that throws must leave the object as it was, so the new sides have to be complete
// before they replace the old ones. The same pointer afterwards shows that nothing was swapped.
TEST_F(BattleRulesTest, FailedSetUpKeepsTheEarlierReplay) {
    deliver("arena_lost");
    auto control = replay();
    const auto side = control->jingongList();
    deliver("refused_bad_skills");
    EXPECT_THROW(control->init(), battle::BattleDataError);
    EXPECT_EQ(control->jingongList(), side);
}

TEST_F(BattleRulesTest, ClothesBurstEndsTheLastJudgementAlone) {
    deliver("stage_won");
    battle::installCouldShowBaoyifu([] { return true; });
    auto control = replay();
    BattleActionControl::Records last;
    while (control->state() != BattleActionControl::ST_End) {
        // Read before go(), which moves the state on. Together with the test after the call it
        // picks out the one judgement that leads to the end.
        const bool judging = control->state() == BattleActionControl::ST_HuihePanding;
        auto records = control->go();
        if (judging && control->state() == BattleActionControl::ST_End) last = records;
    }
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0]->type, BattleAction::AT_Baoyi);
    EXPECT_EQ(last[0]->mainKapai->id, 5002);
    EXPECT_EQ(last[0]->minorKapai->id, 1001);
    EXPECT_TRUE(last[0]->mainKapai->hasDie);
    // The burst kills the defender in place of an ordinary win, so the attacker's count stays at
    // what it earned before this round.
    EXPECT_EQ(control->jingongList()->curEnity()->killCards, 1);  // the last round counts no win
}

TEST_F(BattleRulesTest, FinishFiresOnEveryCallAndMayDropTheReplay) {
    deliver("arena_lost");
    auto control = replay();
    int finishes = 0;
    control->finishSN.add([&] { ++finishes; });
    while (control->state() != BattleActionControl::ST_End) control->go();
    // The call that reaches ST_End does not fire the signal. Each call made after that does, so
    // these two give a count of 2, and a listener must cope with being called again.
    control->go();
    control->go();
    EXPECT_EQ(finishes, 2);

    // A listener leaving the battle drops the last hold on the replay inside go().
    std::shared_ptr<BattleActionControl> held = replay();
    // The listener empties held while go() is still running, so the loop needs a pointer that does
    // not own the object. The lambda captures held by reference; a copy would keep the replay
    // alive.
    BattleActionControl* raw = held.get();
    held->finishSN.add([&] {
        held->destory();
        held.reset();
    });
    while (raw->state() != BattleActionControl::ST_End) raw->go();
    // go() has to keep its own object alive until it returns. The raw pointer must not be used
    // after this call.
    raw->go();
    EXPECT_EQ(held, nullptr);
}

TEST_F(BattleRulesTest, DestoryDropsSidesAndListeners) {
    deliver("arena_lost");
    auto control = replay();
    int finishes = 0;
    control->finishSN.add([&] { ++finishes; });
    // After this, go() is still allowed but does nothing: it returns no records, and with the
    // listeners gone the count stays 0.
    control->destory();
    EXPECT_EQ(control->jingongList(), nullptr);
    EXPECT_EQ(control->finishSN.numListeners(), 0u);
    EXPECT_TRUE(control->go().empty());
    EXPECT_EQ(finishes, 0);
}

TEST_F(BattleRulesTest, LongRecordBringsEveryCardIn) {
    deliver("long_30");
    auto control = replay();
    int finishes = 0;
    control->finishSN.add([&] { ++finishes; });
    int calls = 0;
    // The limit turns a replay that never finishes into a failed expectation and not a hanging
    // test.
    while (finishes == 0 && calls < 100000) {
        control->go();
        ++calls;
    }
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(control->roundTick(), 29);
    for (const auto& side : {control->jingongList(), control->fangshouList()}) {
        ASSERT_EQ(side->enityVect.size(), 10u);
        for (const auto& c : side->enityVect) EXPECT_TRUE(c->hasBirth) << c->id;
    }
}

}  // namespace
