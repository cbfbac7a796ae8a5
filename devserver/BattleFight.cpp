/*
 * Fights a battle between two sides and writes it down as a record for replay. Fighters meet in
 * list order, one duel a round; the winner stays on with the hit points it has left, and the
 * loser's next fighter steps up. Nothing is random, so the same sides and rules give the same
 * battle. When the caller asks for a verdict that the plain fight doesn't give, the fight is
 * repeated with growing luck for the chosen side, and at last with its win forced at a tick limit.
 * The element and limit values come from the dev data.
 */
#include "devserver/BattleFight.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"

namespace devserver {

namespace {

// The tick entries the fights write: a normal blow, a crit, a dodge.
constexpr int kBlow = 0;
// Fire codes go into the record as numbers, so changing one changes what a replay reads.
constexpr int kCrit = 1;
constexpr int kDodge = 2;
constexpr double kCritFactor = 1.5;

// An id of -1 stands for no such element, and factors of 1 leave the attack unchanged, so a row
// with missing columns is neutral.
struct ElementRow {
    std::int32_t kezhi = -1;
    double kezhiVar = 1;
    std::int32_t beike = -1;
    double beikeVar = 1;
    double putong = 1;
};

// The limits here hold when the const table lacks the entry or its value is not a number.
struct Rules {
    std::map<std::int32_t, ElementRow> elements;
    double floorShare = 0.5;        // const "shuxing_limit_down"
    double upShare = 2;             // const "shuxing_limit_up"
    std::int32_t lowestSpeed = 10;  // const "speed_limit_down"
};

// The whole text must be a number: "1.5" is read, while "1.5x" or an empty text gives the
// fallback.
double real(const DevRow& row, const std::string& name, double fallback) {
    const auto it = row.find(name);
    if (it == row.end()) return fallback;
    double value = 0;
    const char* end = it->second.data() + it->second.size();
    const auto [last, error] = std::from_chars(it->second.data(), end, value);
    return error == std::errc{} && last == end ? value : fallback;
}

Rules readRules() {
    const std::filesystem::path data = defaultDevdataSource();
    Rules rules;
    for (const DevRow& row : readDevRows(data / "wuxing.xml"))
        rules.elements[rowNumber(row, "id")] = {rowNumber(row, "kezhi", -1), real(row, "kezhi_var", 1),
                                                rowNumber(row, "beike", -1), real(row, "beike_var", 1),
                                                real(row, "putong", 1)};
    for (const DevRow& row : readDevRows(data / "const.xml")) {
        const auto id = row.find("id");
        if (id == row.end()) continue;
        if (id->second == "shuxing_limit_down") rules.floorShare = real(row, "value", rules.floorShare);
        if (id->second == "shuxing_limit_up") rules.upShare = real(row, "value", rules.upShare);
        if (id->second == "speed_limit_down")
            rules.lowestSpeed = static_cast<std::int32_t>(real(row, "value", rules.lowestSpeed));
    }
    return rules;
}

// The tables are read at the first use and kept, so later edits to the files don't reach a running
// process.
const Rules& rules() {
    static const Rules r = readRules();
    return r;
}

// Drops the fraction toward zero, 2.9 to 2 and -2.9 to -2. Values are clamped first because
// casting a double outside the integer's range is undefined.
std::int32_t cut(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

// The element factors of a duel, the attacking side's first.
std::pair<double, double> elementFactors(std::int32_t attacker, std::int32_t defender) {
    // The attacker's row decides which relation holds, and each side then takes its own factor for
    // it. An element missing from the table makes the duel neutral.
    const auto& table = rules().elements;
    const auto a = table.find(attacker);
    const auto d = table.find(defender);
    if (a == table.end() || d == table.end()) return {1, 1};
    if (a->second.kezhi == defender) return {a->second.kezhiVar, d->second.beikeVar};
    if (a->second.beike == defender) return {a->second.beikeVar, d->second.kezhiVar};
    return {a->second.putong, d->second.putong};
}

// A fighter as the replay holds it while the battle goes on.
struct Live {
    // Points into the caller's side, which must outlive the fight. Hit points and speed carry over
    // from duel to duel, while the element rate is set anew for each.
    const Fighter* fighter = nullptr;
    std::int32_t hp = 0;
    std::int32_t speed = 0;
    double elementRate = 0;

    // The blow's damage as the replay works it out: attack with the element
    // bonus (held to the attack's bounds) less half the other's defence, at least 1.
    std::int32_t blowAt(const Live& other) const {
        // With attack 100, rate 0.5 and the other's defence 40, the bonus is 50 and the blow 150 -
        // 20 = 130. At rate -0.75 the attack would drop to 25, but the default lower share of 0.5
        // holds it at 50, so the blow is 30.
        const Fighter& f = *fighter;
        const std::int32_t bonus = cut(f.atk * elementRate);
        const std::int32_t floor = cut(rules().floorShare * f.atk);
        const std::int32_t up = cut(rules().upShare * f.atk);
        // The upper bound is raised to the lower one if the data has them crossed, since clamp
        // needs them in order.
        const std::int32_t attack = std::clamp(f.atk + bonus, floor, std::max(floor, up));
        return std::max(1, attack - other.fighter->def / 2);
    }
};

// How much luck the side a walk asks to win has.
enum class Luck { None, Crits, CritsAndHalfDodged, CritsAndAllDodged };

// One duel. The two fire lists grow together, one entry a tick, with the attacking side in the
// first; the hit points are those left at its end.
struct Round {
    std::vector<int> fire1;
    std::vector<int> fire2;
    double card1 = 0;
    double card2 = 0;
    std::int32_t hp1 = 0;
    std::int32_t hp2 = 0;
    double winner = 0;
};

struct Outcome {
    std::vector<Round> rounds;
    bool attackerWins = false;
    // Whether the battle ended at the tick limit rather than with a side out of fighters.
    bool cutShort = false;
};

std::vector<Live> liveSide(const BattleSide& side) {
    // A fighter may enter hurt: its starting hit points are used if given, otherwise its full
    // ones.
    std::vector<Live> out;
    for (const Fighter& f : side.fighters) out.push_back({&f, f.startHp.value_or(f.hp), f.speed, 0});
    return out;
}

// The share of a side's full hit points still standing.
double standing(const std::vector<Live>& side, std::size_t from) {
    // Fallen fighters still count in the full sum: with two fighters of 100, the first fallen and
    // the second at 50, the share is 50 / 200 = 0.25.
    double left = 0;
    double full = 0;
    for (std::size_t i = 0; i < side.size(); ++i) {
        full += std::max(1, side[i].fighter->hp);
        if (i >= from) left += std::max(0, side[i].hp);
    }
    return full > 0 ? left / full : 0;
}

// Fights the battle out. `lucky` is the side with `luck` (true: the attacker);
// `forced` makes it win its round at the tick limit.
Outcome fight(const BattleSide& attacker, const BattleSide& defender, bool lucky, Luck luck, bool forced,
              int mostTicks) {
    std::vector<Live> jg = liveSide(attacker);
    std::vector<Live> fy = liveSide(defender);
    Outcome out;
    std::size_t a = 0;
    std::size_t d = 0;
    // Ticks and blows are counted over the whole battle, not per round, so the limit bounds the
    // total length of the record.
    int ticks = 0;
    int blowsAtLucky = 0;
    while (a < jg.size() && d < fy.size()) {
        Live& A = jg[a];
        Live& D = fy[d];
        // A factor of 1.3 becomes a rate of 0.3, the share of the attack added as a bonus.
        const auto [fa, fd] = elementFactors(A.fighter->wuxing, D.fighter->wuxing);
        A.elementRate = fa - 1;
        D.elementRate = fd - 1;
        Round round;
        round.card1 = A.fighter->id;
        round.card2 = D.fighter->id;
        // The faster fighter strikes first, and the attacker does at equal speed.
        const bool startForward = A.speed >= D.speed;
        bool attackerActs = startForward;
        bool over = false;
        while (!over && ticks < mostTicks) {
            Live& actor = attackerActs ? A : D;
            Live& target = attackerActs ? D : A;
            const bool actorLucky = attackerActs == lucky;
            int act = kBlow;
            int reaction = kBlow;
            if (luck != Luck::None && actorLucky) act = kCrit;
            if (!actorLucky && luck != Luck::None && luck != Luck::Crits) {
                ++blowsAtLucky;
                // With half the blows dodged, the second, fourth and so on miss, and the count
                // runs on into the next round.
                if (luck == Luck::CritsAndAllDodged || blowsAtLucky % 2 == 0) reaction = kDodge;
            }
            if (reaction != kDodge) {
                const double factor = act == kCrit ? kCritFactor : 1;
                // The cut falls on what is left, not on the damage: a critical blow of 31 takes
                // 46.5, so 100 hit points become 53.
                target.hp = cut(target.hp - actor.blowAt(target) * factor);
            }
            // Sorted by side, not by who acts: the first list holds the attacker's blow on its
            // turn and its reaction on the other's.
            round.fire1.push_back(attackerActs ? act : reaction);
            round.fire2.push_back(attackerActs ? reaction : act);
            ++ticks;
            over = target.hp <= 0;
            attackerActs = !attackerActs;
        }
        // The duel stopped with both still up, so the ticks ran out. The shares of hit points then
        // decide, a tie going to the attacker, unless the win is forced.
        const bool limit = !over;
        bool attackerRound = A.hp > 0;
        if (limit) {
            out.cutShort = true;
            const double mine = standing(jg, a);
            const double theirs = standing(fy, d);
            attackerRound = forced ? lucky : mine >= theirs;
        }
        round.winner = attackerRound ? A.fighter->id : D.fighter->id;
        round.hp1 = A.hp;
        round.hp2 = D.hp;
        out.rounds.push_back(std::move(round));
        if (limit) {
            out.attackerWins = attackerRound;
            return out;
        }
        // The winner of a round it struck first in gives up the loser's speed.
        Live& winner = attackerRound ? A : D;
        const Live& loser = attackerRound ? D : A;
        // With the default lowest speed of 10, a winner at 50 beating a loser at 30 goes on at 20,
        // and one at 35 stops at 10 instead of 5. It may then strike second against the next
        // fighter.
        if (startForward == attackerRound)
            winner.speed = std::max(rules().lowestSpeed, winner.speed - loser.speed);
        // Only the loser's place moves on, so the next duel finds the winner as this one left it.
        if (attackerRound)
            ++d;
        else
            ++a;
    }
    out.attackerWins = a < jg.size();
    return out;
}

std::string fireText(const std::vector<int>& ticks) {
    std::string text = "[";
    for (std::size_t i = 0; i < ticks.size(); ++i) text += (i ? "," : "") + std::to_string(ticks[i]);
    return text + "]";
}

// Base and current values differ only in the hit points, and only for a fighter that enters hurt.
msg::BattlekapaiS2C kapaiOf(const Fighter& f) {
    msg::BattlekapaiS2C k;
    k.id = proto::Int64::fromNumber(f.id);
    k.xid = f.xid;
    k.wuxing = f.wuxing;
    k.baseXueliang = f.hp;
    k.baseGongji = f.atk;
    k.baseFangyu = f.def;
    k.baseSudu = f.speed;
    k.skills = std::string("[]");
    k.level = f.level;
    k.useHeadpic = 0;
    k.headpic = std::string();
    k.curXueliang = f.startHp.value_or(f.hp);
    k.curGongji = f.atk;
    k.curFangyu = f.def;
    k.curSudu = f.speed;
    k.kapaiType = f.kapaiType;
    return k;
}

}  // namespace

BattleRecord fightBattle(const BattleSide& attacker, const BattleSide& defender, std::int32_t battleType,
                         std::optional<bool> attackerWins) {
    // Checked first, since each round needs a fighter from both sides.
    if (attacker.fighters.empty() || defender.fighters.empty())
        throw std::invalid_argument("a battle needs a fighter on each side");
    // A plain fight stands if no verdict is asked or it already gives the right one, even when it
    // ended at the tick limit.
    Outcome outcome = fight(attacker, defender, true, Luck::None, false, kMostBattleTicks);
    if (attackerWins && outcome.attackerWins != *attackerWins) {
        // The lucky side is the one meant to win, so asking for a defeat gives the defender the
        // luck.
        const bool lucky = *attackerWins;
        bool held = false;
        for (const Luck luck : {Luck::Crits, Luck::CritsAndHalfDodged, Luck::CritsAndAllDodged}) {
            outcome = fight(attacker, defender, lucky, luck, false, kMostBattleTicks);
            // A lucky fight is kept only if it ends with the other side out of fighters; one
            // decided at the limit leads to the next degree of luck.
            held = outcome.attackerWins == lucky && !outcome.cutShort;
            if (held) break;
        }
        if (!held)
            outcome = fight(attacker, defender, lucky, Luck::CritsAndAllDodged, true, kForcedRoundTicks);
    }

    BattleRecord record;
    record.name = "fought";
    record.battleType = battleType;
    msg::BattleS2C& b = record.battle;
    b.version = 1;
    b.gongjiNum = static_cast<std::int32_t>(attacker.fighters.size());
    b.fangyuNum = static_cast<std::int32_t>(defender.fighters.size());
    b.gongjiName = attacker.name;
    b.fangyuName = defender.name;
    b.roundNum = static_cast<std::int32_t>(outcome.rounds.size());
    b.gongjiUserid = attacker.userId;
    b.fangyuUserid = defender.userId;
    b.winUserid = outcome.attackerWins ? attacker.userId : defender.userId;
    // Attackers' cards come first, then the defenders', each in fighting order.
    for (const BattleSide* side : {&attacker, &defender})
        for (const Fighter& f : side->fighters) record.kapais.push_back(kapaiOf(f));
    std::int32_t id = 0;
    // Rounds are numbered from 1 in the order they were fought.
    for (const Round& r : outcome.rounds) {
        msg::RoundresultS2C round;
        round.id = ++id;
        round.card1Id = proto::Int64::fromNumber(r.card1);
        round.card2Id = proto::Int64::fromNumber(r.card2);
        round.card1CurXueliang = r.hp1;
        round.card2CurXueling = r.hp2;
        round.card1Fire = fireText(r.fire1);
        round.card2Fire = fireText(r.fire2);
        round.winId = proto::Int64::fromNumber(r.winner);
        record.rounds.push_back(std::move(round));
    }
    return record;
}

}  // namespace devserver
