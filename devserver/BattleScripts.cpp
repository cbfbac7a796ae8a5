#include "devserver/BattleScripts.h"

#include <stdexcept>
#include <utility>

namespace devserver {

namespace {

struct Card {
    double id;
    std::int32_t xid;
    std::int32_t wuxing;
    std::int32_t hp, atk, def, spd;
    const char* skills;
    std::int32_t kapaiType;
    std::int32_t level;
};

msg::BattlekapaiS2C kapai(const Card& c) {
    msg::BattlekapaiS2C k;
    k.id = proto::Int64::fromNumber(c.id);
    k.xid = c.xid;
    k.wuxing = c.wuxing;
    k.baseXueliang = c.hp;
    k.baseGongji = c.atk;
    k.baseFangyu = c.def;
    k.baseSudu = c.spd;
    if (c.skills) k.skills = std::string(c.skills);
    k.level = c.level;
    k.useHeadpic = 0;
    k.headpic = std::string();
    k.curXueliang = c.hp;
    k.curGongji = c.atk;
    k.curFangyu = c.def;
    k.curSudu = c.spd;
    k.kapaiType = c.kapaiType;
    return k;
}

msg::RoundresultS2C round(std::int32_t id, double card1, double card2, const char* fire1, const char* fire2,
                          double winId) {
    msg::RoundresultS2C r;
    r.id = id;
    r.card1Id = proto::Int64::fromNumber(card1);
    r.card2Id = proto::Int64::fromNumber(card2);
    r.card1CurXueliang = 0;
    r.card2CurXueling = 0;
    if (fire1) r.card1Fire = std::string(fire1);
    if (fire2) r.card2Fire = std::string(fire2);
    r.winId = proto::Int64::fromNumber(winId);
    return r;
}

msg::BattleS2C header(std::int32_t g, std::int32_t f, const char* gName, const char* fName,
                      std::int32_t gUser, std::int32_t fUser, std::int32_t winUser, std::int32_t rounds) {
    msg::BattleS2C b;
    b.version = 1;
    b.gongjiNum = g;
    b.fangyuNum = f;
    b.gongjiName = std::string(gName);
    b.fangyuName = std::string(fName);
    b.roundNum = rounds;
    b.gongjiUserid = gUser;
    b.fangyuUserid = fUser;
    b.winUserid = winUser;
    return b;
}

constexpr std::int32_t kOpponent = 20002;

// A stage fight (type 1) against two monsters, one named by kapaiType 0 on
// the defending side and one by kapaiType 2; the player wins the last round.
BattleRecord stageWon() {
    BattleRecord r{"stage_won", 1,
                   false,       header(1, 2, "玩家", "敌军", kBattlePlayerUserId, 0, kBattlePlayerUserId, 2),
                   {},          {}};
    r.kapais = {kapai({1001, 101, 1, 800, 100, 40, 60, R"([{"1003":1}])", 1, 20}),
                kapai({5001, 60001, 2, 300, 60, 20, 40, "[]", 0, 1}),
                kapai({5002, 60002, 0, 400, 70, 30, 70, R"([{"0":1},{"1001":2}])", 2, 1})};
    r.rounds = {round(1, 1001, 5001, "[0,0,1]", "[0,0,0]", 1001),
                round(2, 1001, 5002, "[0,0,1]", "[1001,2,0]", 1001)};
    return r;
}

// An arena battle (type 3) against another player's card, lost: the
// defender's kapaiType 0 names the card table.
BattleRecord arenaLost() {
    BattleRecord r{"arena_lost", 3,
                   false,        header(1, 1, "玩家", "对手", kBattlePlayerUserId, kOpponent, kOpponent, 1),
                   {},           {}};
    r.kapais = {kapai({1001, 101, 0, 800, 100, 40, 60, "[]", 1, 1}),
                kapai({2001, 201, 0, 500, 120, 40, 60, R"([{"1002":1}])", 0, 1})};
    r.rounds = {round(1, 1001, 2001, "[0]", "[0]", 2001)};
    r.rounds[0].debug = std::string(R"(["{\"id\":1001}","{\"id\":2001}"])");
    return r;
}

// One long round in which every acting id shows its rule: 1001 to 1008 by
// the attacker (1003 before battle, 1002 and 1005 at battle start), 1009 to
// 1013, 2001 and a skill of no battle rule by the defender, ids the attacker
// lacks (1009, 1013) acting as its crit, and a reaction 2002; nobody wins.
BattleRecord actingIds() {
    BattleRecord r{"acting_ids", 3,
                   false,        header(1, 1, "玩家", "对手", kBattlePlayerUserId, kOpponent, kOpponent, 1),
                   {},           {}};
    r.kapais = {
        kapai({11, 301, 0, 1000, 100, 40, 50,
               R"([{"1001":1},{"1002":1},{"1003":1},{"1004":1},{"1005":1},{"1006":1},{"1007":1},{"1008":1}])",
               1, 1}),
        kapai(
            {21, 401, 0, 1000, 80, 30, 40,
             R"([{"1009":1},{"1010":1},{"1011":1},{"1012":1},{"1013":1},{"2001":1},{"2002":1},{"2003":1},{"1101":1}])",
             1, 1})};
    r.rounds = {round(1, 11, 21, "[1001,0,0,1004,0,1006,0,1007,1008,0,1002,1009,0,1013,0,0]",
                      "[0,1009,1010,0,1011,0,1012,0,0,1013,0,0,2001,0,1101,2002]", 0)};
    return r;
}

// Reactions and chains in a plunder (type 2): 2003, 2001, 1012 and a
// revival 1013 answering a 1009 chain, a chain ended by a dodge, a crit,
// unequal tick lists, a reaction id the card lacks, a round without ticks, a
// winner naming neither card, more rounds than the attacker has cards, and a
// fighter id sent twice (the second values hold).
BattleRecord reactionsChains() {
    BattleRecord r{"reactions_chains",
                   2,
                   false,
                   header(1, 2, "玩家", "对手", kBattlePlayerUserId, kOpponent, kBattlePlayerUserId, 4),
                   {},
                   {}};
    r.kapais = {kapai({31, 501, 0, 600, 100, 40, 50, R"([{"1009":1},{"2003":1},{"1012":1}])", 1, 1}),
                kapai({41, 601, 0, 1, 1, 1, 1, "[]", 1, 1}),
                kapai({42, 701, 0, 400, 60, 30, 30, R"([{"1013":2}])", 1, 1}),
                kapai({41, 601, 0, 500, 80, 20, 60, R"([{"2001":1},{"1013":1}])", 1, 1})};
    r.rounds = {round(7, 31, 41, "[2003,1009,1009,1012,1009,1001,0]", "[0,2001,2,1,1013]", 41),
                round(3, 31, 41, "[]", "[]", 999), round(5, 31, 42, "[0,0]", "[0]", 42),
                round(9, 31, 42, "[0]", "[0]", 31)};
    return r;
}

// Thirty rounds, ten cards a side, each round four ticks of mixed skills.
BattleRecord long30() {
    BattleRecord r{"long_30", 3,
                   false,     header(10, 10, "玩家", "对手", kBattlePlayerUserId, kOpponent, kOpponent, 30),
                   {},        {}};
    const std::int32_t cards[] = {101, 201, 301, 401, 501, 601, 701, 801, 102, 202};
    const char* skills[] = {R"([{"1001":1},{"1003":1}])", R"([{"1009":1},{"2001":1}])",
                            R"([{"1010":1},{"1002":1}])", R"([{"1011":1},{"1005":1}])",
                            R"([{"1013":1},{"2003":1}])"};
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < 10; ++i)
            r.kapais.push_back(
                kapai({static_cast<double>(side == 0 ? 100 + i : 200 + i), cards[i], i % 6, 3000 + 100 * i,
                       120 + 5 * i, 40 + 2 * i, 50 + (i * 7) % 20, skills[(i + side) % 5], 1, 10 + i}));
    const char* fire1[] = {"[0,1009,1,0]", "[1001,0,2,1011]", "[1010,0,1013,0]", "[0,2,0,1]"};
    const char* fire2[] = {"[0,2001,0,2]", "[1009,1,0,0]", "[0,2003,0,1013]", "[1013,0,1,0]"};
    // The winners alternate in runs, so both sides run through their cards.
    int jg = 0;
    int fy = 0;
    for (int k = 0; k < 30; ++k) {
        const double a = 100 + jg;
        const double d = 200 + fy;
        const bool attackerWins = (k % 3) != 1;
        r.rounds.push_back(round(k + 1, a, d, fire1[k % 4], fire2[(k + 1) % 4], attackerWins ? a : d));
        if (attackerWins && fy < 9) ++fy;
        if (!attackerWins && jg < 9) ++jg;
    }
    return r;
}

// Records that break the rules; each differs from a sound one in one point.
std::vector<BattleRecord> refusedRecords() {
    std::vector<BattleRecord> out;
    auto variant = [&](const char* name, auto edit) {
        BattleRecord r = arenaLost();
        r.name = name;
        r.refused = true;
        edit(r);
        out.push_back(std::move(r));
    };
    variant("refused_few_fighters", [](BattleRecord& r) { r.battle.fangyuNum = 2; });
    variant("refused_empty_side", [](BattleRecord& r) {
        r.battle.gongjiNum = 0;
        r.battle.fangyuNum = 2;
    });
    variant("refused_no_rounds", [](BattleRecord& r) { r.rounds.clear(); });
    variant("refused_missing_fire", [](BattleRecord& r) { r.rounds[0].clearCard2Fire(); });
    variant("refused_fire_not_list",
            [](BattleRecord& r) { r.rounds[0].card1Fire = std::string(R"({"0":1})"); });
    variant("refused_bad_skills",
            [](BattleRecord& r) { r.kapais[1].skills = std::string(R"([{"1002":1})"); });
    variant("refused_bad_debug",
            [](BattleRecord& r) { r.rounds[0].debug = std::string("[\"{\\\"id\\\":1}\""); });
    variant("refused_skill_without_row",
            [](BattleRecord& r) { r.kapais[0].skills = std::string(R"([{"1999":1}])"); });
    return out;
}

std::vector<BattleRecord> allRecords() {
    std::vector<BattleRecord> out = {stageWon(), arenaLost(), actingIds(), reactionsChains(), long30()};
    for (auto& r : refusedRecords()) out.push_back(std::move(r));
    return out;
}

}  // namespace

const std::vector<BattleRecord>& battleScripts() {
    static const std::vector<BattleRecord> records = allRecords();
    return records;
}

const BattleRecord& battleScript(const std::string& name) {
    for (const auto& r : battleScripts())
        if (r.name == name) return r;
    throw std::out_of_range("no battle script " + name);
}

void putBattle(const BattleRecord& record, msg::VossaS2CProto& reply) {
    reply.battle = record.battle;
    reply.battlekapais = record.kapais;
    reply.roundresults = record.rounds;
}

void putBattle(BattleRecord record, msg::VossaS2CProto& reply, std::int32_t self) {
    if (self > 0)
        for (auto* side :
             {&record.battle.gongjiUserid, &record.battle.fangyuUserid, &record.battle.winUserid})
            if (side->value() == kBattlePlayerUserId) *side = self;
    putBattle(record, reply);
}

std::function<void(msg::VossaS2CProto&)> battleReply(const std::string& name) {
    const BattleRecord& record = battleScript(name);
    return [&record](msg::VossaS2CProto& reply) {
        reply.retCode = 1;
        putBattle(record, reply);
    };
}

}  // namespace devserver
