/*
 * Turns player state, roster entries and data rows into the BattleSide values a fight takes. The
 * tables are read from the dev data on first use and shared read-only afterwards. A player's
 * fighters get their stats from cardStats, which builds them in a fixed order: level growth, worn
 * equipment, then bond and pet shares of the total reached so far. Roster opponents get level
 * growth alone, and monsters take their row's figures unchanged. Sides other than the player's are
 * numbered last, once their fighters are settled. An id without a row yields a side with no
 * fighters, which putFight answers with a scripted record.
 */
#include "devserver/BattleSides.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <utility>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/LineupOps.h"
#include "devserver/PlayerState.h"
#include "devserver/World.h"

namespace devserver {

namespace {

// The ids of the other side's fighters, above every card id the stand-in deals.
constexpr double kOtherSideIds = 9000000000.0;

// The whole cell must parse as a finite number: a missing column, "0.1x" or "inf" all count as 0,
// so a bad rate adds nothing.
double rowReal(const DevRow& row, const std::string& name) {
    const auto it = row.find(name);
    if (it == row.end()) return 0;
    double value = 0;
    const char* end = it->second.data() + it->second.size();
    const auto [last, error] = std::from_chars(it->second.data(), end, value);
    return error == std::errc{} && last == end && std::isfinite(value) ? value : 0;
}

// The whole numbers of a list text such as "[101,201]".
std::vector<std::int32_t> numbersOf(const std::string& text) {
    // Any character that is not a digit separates numbers, so brackets, commas, spaces and minus
    // signs are all skipped and an empty text gives an empty list.
    std::vector<std::int32_t> out;
    const char* at = text.data();
    const char* end = at + text.size();
    while (at < end) {
        if (*at < '0' || *at > '9') {
            ++at;
            continue;
        }
        std::int32_t value = 0;
        // from_chars moves past the whole run of digits even when it does not fit 32 bits; value
        // then stays 0 and a 0 is listed, so the loop still advances.
        at = std::from_chars(at, end, value).ptr;
        out.push_back(value);
    }
    return out;
}

std::string textOf(const DevRow& row, const std::string& name) {
    const auto it = row.find(name);
    return it == row.end() ? std::string() : it->second;
}

// The client's integer stat arithmetic: sums wrap at 32 bits, shares are cut toward zero.
std::int32_t add(std::int32_t a, std::int32_t b) {
    // The sum is taken unsigned because signed overflow is undefined in C++: 2147483647 + 1 comes
    // out as -2147483648.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// Level 1 is the bare base and each further level adds one growth: base 100, growth 12, level 5
// gives 100 + 4 * 12 = 148. The product wraps like the sum.
std::int32_t atLevel(std::int32_t base, std::int32_t growth, std::int32_t level) {
    return add(base, static_cast<std::int32_t>(static_cast<std::uint32_t>(level - 1) *
                                               static_cast<std::uint32_t>(growth)));
}

// A value of 250 at rate 0.15 is 37.5 and gives 37; -250 gives -37. The clamp comes before the
// cast because converting an out-of-range double to an integer is undefined; a result that is not
// finite gives 0.
std::int32_t share(std::int32_t value, double rate) {
    const double cut = std::trunc(value * rate);
    return std::isfinite(cut) ? static_cast<std::int32_t>(std::clamp(cut, -2147483648.0, 2147483647.0)) : 0;
}

// Stats at level 1, and in the Up fields what each level above it adds.
struct StatRow {
    std::int32_t hp = 0, atk = 0, def = 0, speed = 0;
    std::int32_t hpUp = 0, atkUp = 0, defUp = 0, speedUp = 0;
};

// The values are matched to StatRow by position, so this order must change together with the field
// order there.
StatRow statRow(const DevRow& row) {
    return {rowNumber(row, "hp"),     rowNumber(row, "atk"),     rowNumber(row, "def"),
            rowNumber(row, "speed"),  rowNumber(row, "hp_up"),   rowNumber(row, "atk_up"),
            rowNumber(row, "def_up"), rowNumber(row, "speed_up")};
}

CardStats statsAt(const StatRow& row, std::int32_t level) {
    return {atLevel(row.hp, row.hpUp, level), atLevel(row.atk, row.atkUp, level),
            atLevel(row.def, row.defUp, level), atLevel(row.speed, row.speedUp, level)};
}

// baseCard is the id bonds compare, so different kinds with the same base card count as the same
// bond member.
struct KindRow {
    std::int32_t baseCard = 0;
    StatRow stats;
};

struct EquipRow {
    std::string type;
    StatRow stats;
};

// The four rates are fractions of a card's stats, given only while every member is deployed.
struct BondRow {
    std::vector<std::int32_t> members;  // base cards
    double hp = 0, atk = 0, def = 0, speed = 0;
};

struct PetRow {
    std::vector<std::int32_t> elements;
    // The one stat it raises (the last of atk, def, hp, speed with a rate above 0,
    // as the client picks it) and the rate at level 1 and per level.
    std::string stat;
    double rate = 0;
    double rateUp = 0;
};

// Carries no growth columns: the stats are final, and level is only passed on to the fighter.
struct MonsterRow {
    std::string name;
    std::int32_t level = 1;
    std::int32_t wuxing = 0;
    std::int32_t hp = 0, atk = 0, def = 0, speed = 0;
};

// The dev data's tables the sides read, once.
struct Tables {
    std::map<std::int32_t, KindRow> kinds;
    std::map<std::int32_t, EquipRow> equips;
    std::vector<std::int32_t> enhanceLevels;
    std::vector<BondRow> bonds;
    std::map<std::int32_t, PetRow> pets;
    std::vector<std::int32_t> stableSlots;
    std::map<std::int32_t, MonsterRow> monsters;
    std::map<std::int32_t, DevRow> stages, floors, adventure, bosses, robots;
};

// emplace keeps the first row of a repeated id and drops later ones. The id is read before the row
// is moved from. The map also makes later walks run in ascending id order.
std::map<std::int32_t, DevRow> rowsById(const std::filesystem::path& file) {
    std::map<std::int32_t, DevRow> out;
    for (DevRow& row : readDevRows(file)) {
        const std::int32_t id = rowNumber(row, "id");
        out.emplace(id, std::move(row));
    }
    return out;
}

Tables readTables() {
    const std::filesystem::path data = defaultDevdataSource();
    Tables t;
    // A kind without a base_card is its own base.
    for (const auto& [id, row] : rowsById(data / "kapai.xml"))
        t.kinds[id] = {rowNumber(row, "base_card", id), statRow(row)};
    for (const auto& [id, row] : rowsById(data / "equip.xml"))
        t.equips[id] = {textOf(row, "type"), statRow(row)};
    // Only the ids are kept: cardStats uses them as the list of levels at which a piece counts.
    for (const auto& [id, row] : rowsById(data / "equipEnhance.xml")) t.enhanceLevels.push_back(id);
    for (const DevRow& row : readDevRows(data / "jiban.xml"))
        t.bonds.push_back({numbersOf(textOf(row, "kapai_id")), rowReal(row, "hp"), rowReal(row, "atk"),
                           rowReal(row, "def"), rowReal(row, "speed")});
    for (const auto& [id, row] : rowsById(data / "pet.xml")) {
        PetRow pet;
        pet.elements = numbersOf(textOf(row, "wuxing"));
        // No break here, so the last positive column names the stat, while the two loops below
        // keep the first positive value. They agree when a row has one positive stat; with none,
        // stat stays empty and the pet raises nothing.
        for (const char* stat : {"atk", "def", "hp", "speed"})
            if (rowReal(row, stat) > 0) pet.stat = stat;
        for (const char* stat : {"atk", "def", "hp", "speed"})
            if (pet.rate <= 0 && rowReal(row, stat) > 0) pet.rate = rowReal(row, stat);
        for (const char* stat : {"atk_up", "def_up", "hp_up", "speed_up"})
            if (pet.rateUp <= 0 && rowReal(row, stat) > 0) pet.rateUp = rowReal(row, stat);
        t.pets[id] = pet;
    }
    for (const auto& [id, row] : rowsById(data / "shoulan.xml")) t.stableSlots.push_back(id);
    for (const auto& [id, row] : rowsById(data / "monster.xml"))
        t.monsters[id] = {textOf(row, "name"),    rowNumber(row, "lv", 1), rowNumber(row, "wuxing"),
                          rowNumber(row, "hp"),   rowNumber(row, "atk"),   rowNumber(row, "def"),
                          rowNumber(row, "speed")};
    // These rows are kept whole, since their name and monster columns are looked up only when a
    // side is built.
    t.stages = rowsById(data / "copy.xml");
    t.floors = rowsById(data / "monvta.xml");
    t.adventure = rowsById(data / "copy_maoxian.xml");
    t.bosses = rowsById(data / "boss.xml");
    t.robots = rowsById(data / "robot.xml");
    return t;
}

const Tables& tables() {
    // Initialised on the first call, once even with several threads, and kept until the program
    // ends; data files changed later are not picked up.
    static const Tables t = readTables();
    return t;
}

// Equipment of any other type is ignored by cardStats.
bool isSlotType(const std::string& type) {
    return type == "wuqi" || type == "yishan" || type == "shoushi";
}

// The base cards of the deployed cards, for the bonds.
std::vector<LineupMember> deployed(const PlayerState& player) {
    // An unset line-up and one readLineup cannot read both count as nobody deployed.
    if (!player.chuzhen.chuzhenData) return {};
    return readLineup(*player.chuzhen.chuzhenData).value_or(std::vector<LineupMember>{});
}

// Line-up entries whose card the player does not own are skipped; a card of unknown kind stands
// under its own xid. Repeats stay in, as callers only test for membership.
std::vector<std::int32_t> deployedBases(const PlayerState& player) {
    std::vector<std::int32_t> bases;
    for (const LineupMember& m : deployed(player))
        if (const msg::CardS2C* card = ownedCard(player, m.cardId)) {
            const auto kind = tables().kinds.find(card->xid.value());
            bases.push_back(kind == tables().kinds.end() ? card->xid.value() : kind->second.baseCard);
        }
    return bases;
}

// Shares are taken from snapshot, not from the running total, so bonuses add up without
// compounding: 1000 hp with rates 0.25 and 0.5 becomes 1000 + 250 + 500 = 1750, not 1875.
void addShares(CardStats& out, const CardStats& snapshot, double hp, double atk, double def, double speed) {
    out.hp = add(out.hp, share(snapshot.hp, hp));
    out.atk = add(out.atk, share(snapshot.atk, atk));
    out.def = add(out.def, share(snapshot.def, def));
    out.speed = add(out.speed, share(snapshot.speed, speed));
}

// The monster row as a fighter of the other side.
std::optional<Fighter> monsterFighter(std::int32_t xid) {
    const auto row = tables().monsters.find(xid);
    if (row == tables().monsters.end()) return std::nullopt;
    const MonsterRow& m = row->second;
    // The id is left for numberOtherSide, which needs the fighter's final place in the side.
    Fighter f;
    f.xid = xid;
    f.kapaiType = 2;
    f.level = m.level;
    f.wuxing = m.wuxing;
    f.hp = m.hp;
    f.atk = m.atk;
    f.def = m.def;
    f.speed = m.speed;
    return f;
}

// The monster columns monster1 to monster15 of a row, in that order, 0s left out.
std::vector<std::int32_t> monsterColumns(const DevRow& row) {
    // A monster named in two columns is listed twice and fights twice.
    std::vector<std::int32_t> out;
    for (int i = 1; i <= 15; ++i)
        if (const std::int32_t id = rowNumber(row, "monster" + std::to_string(i)); id > 0) out.push_back(id);
    return out;
}

BattleSide monstersOfRow(const std::map<std::int32_t, DevRow>& table, std::int32_t id) {
    const auto row = table.find(id);
    if (row == table.end()) return {};
    return monsterSide(textOf(row->second, "name"), monsterColumns(row->second));
}

// Ids come from the position, so two copies of one monster stay distinct: the third fighter gets
// 9000000003. Call it only after the last fighter is added.
void numberOtherSide(BattleSide& side) {
    for (std::size_t i = 0; i < side.fighters.size(); ++i)
        side.fighters[i].id = kOtherSideIds + static_cast<double>(i + 1);
}

}  // namespace

// A card not owned, or of a kind without a row, gives a default CardStats. The steps below depend
// on their order, since bonds and pets take shares of the sum of level and equipment.
CardStats cardStats(const PlayerState& player, std::int64_t cardId) {
    const msg::CardS2C* card = ownedCard(player, cardId);
    if (!card) return {};
    const auto kind = tables().kinds.find(card->xid.value());
    if (kind == tables().kinds.end()) return {};
    CardStats out = statsAt(kind->second.stats, card->level.value());

    // The pieces worn, one per slot type: the last of each type holds the slot.
    std::map<std::string, const msg::EquipS2C*> slots;
    for (const msg::EquipS2C& piece : player.equips) {
        // Pieces worn by no card or by another one are passed over, as are those with a negative
        // modifyType.
        if (!piece.cardId || piece.cardId->value() != cardId || piece.modifyType.value() < 0) continue;
        const auto row = tables().equips.find(piece.xid.value());
        if (row != tables().equips.end() && isSlotType(row->second.type)) slots[row->second.type] = &piece;
    }
    const auto& levels = tables().enhanceLevels;
    for (const auto& [type, piece] : slots) {
        const std::int32_t level = piece->level.value();
        // The slot is already decided here: a piece at a level outside the list adds nothing, not
        // even its Xilian amounts, and an earlier piece of its type does not step in.
        if (std::find(levels.begin(), levels.end(), level) == levels.end()) continue;
        const CardStats worn = statsAt(tables().equips.at(piece->xid.value()).stats, level);
        // The Xilian amounts are flat additions on top of the piece's stats at its level, and do
        // not grow with it.
        out.hp = add(out.hp, add(worn.hp, piece->hpXilian.value()));
        out.atk = add(out.atk, add(worn.atk, piece->atkXilian.value()));
        out.def = add(out.def, add(worn.def, piece->defXilian.value()));
        out.speed = add(out.speed, add(worn.speed, piece->speedXilian.value()));
    }

    // Taken after the equipment and before the first share, so bonds and pets all work from the
    // same figures whatever their order.
    const CardStats snapshot = out;
    const std::int32_t base = kind->second.baseCard;
    const std::vector<std::int32_t> bases = deployedBases(player);
    const auto deployedBase = [&](std::int32_t b) {
        return std::find(bases.begin(), bases.end(), b) != bases.end();
    };
    for (const BondRow& bond : tables().bonds) {
        // Passes over bonds that do not name this card's base. It also keeps out a bond with no
        // members, for which all_of below would be true.
        if (std::find(bond.members.begin(), bond.members.end(), base) == bond.members.end()) continue;
        // The card's own base must be among the deployed too, so a card left out of the line-up
        // gets no bond unless a deployed card shares its base.
        if (std::all_of(bond.members.begin(), bond.members.end(), deployedBase))
            addShares(out, snapshot, bond.hp, bond.atk, bond.def, bond.speed);
    }

    const auto& stable = tables().stableSlots;
    // Pets are not tied to one card: one standing in a listed stable slot raises every card whose
    // wuxing is among its elements, and several pets add up.
    for (const msg::PetS2C& pet : player.pets) {
        if (pet.posId.value() <= 0 || pet.modifyType.value() < 0) continue;
        if (std::find(stable.begin(), stable.end(), pet.posId.value()) == stable.end()) continue;
        const auto row = tables().pets.find(pet.xid.value());
        if (row == tables().pets.end()) continue;
        const PetRow& mount = row->second;
        if (std::find(mount.elements.begin(), mount.elements.end(), card->wuxing.value()) ==
            mount.elements.end())
            continue;
        // A rate of 0.1 with 0.02 per level gives 0.1 + 0.02 * 2 = 0.14 at level 3.
        const double rate = mount.rate + mount.rateUp * (pet.level.value() - 1);
        addShares(out, snapshot, mount.stat == "hp" ? rate : 0, mount.stat == "atk" ? rate : 0,
                  mount.stat == "def" ? rate : 0, mount.stat == "speed" ? rate : 0);
    }
    return out;
}

BattleSide playerSide(const PlayerState& player, std::int32_t userId) {
    BattleSide side{player.name, userId, {}};
    std::vector<LineupMember> members = deployed(player);
    // Fighters stand in slot order, whatever order the line-up text has.
    std::sort(members.begin(), members.end(),
              [](const LineupMember& a, const LineupMember& b) { return a.slot < b.slot; });
    for (const LineupMember& m : members) {
        const msg::CardS2C* card = ownedCard(player, m.cardId);
        // An entry without an owned card leaves no gap; the next one moves up. An owned card of
        // unknown kind still joins, with the default stats.
        if (!card) continue;
        const CardStats stats = cardStats(player, m.cardId);
        Fighter f;
        f.id = static_cast<double>(m.cardId);
        f.xid = card->xid.value();
        f.kapaiType = 1;
        f.level = card->level.value();
        f.wuxing = card->wuxing.value();
        f.hp = stats.hp;
        f.atk = stats.atk;
        f.def = stats.def;
        f.speed = stats.speed;
        side.fighters.push_back(f);
    }
    return side;
}

// Stats come from kind and level alone, without equipment, bonds or pets, and wuxing keeps the
// Fighter default. Cards of unknown kind are dropped before numbering, so the ids run without
// gaps.
BattleSide rosterSide(const RosterPlayer& player) {
    BattleSide side{player.name, player.userId, {}};
    for (const RosterPlayer::Card& card : player.lineup) {
        const auto kind = tables().kinds.find(card.xid);
        if (kind == tables().kinds.end()) continue;
        const CardStats stats = statsAt(kind->second.stats, card.level);
        Fighter f;
        f.xid = card.xid;
        f.kapaiType = 1;
        f.level = card.level;
        f.hp = stats.hp;
        f.atk = stats.atk;
        f.def = stats.def;
        f.speed = stats.speed;
        side.fighters.push_back(f);
    }
    numberOtherSide(side);
    return side;
}

// Keeps the list's order and repeats, and drops ids without a monster row, so the side can end up
// empty. The user id 0 stands for no player.
BattleSide monsterSide(std::string name, const std::vector<std::int32_t>& monsters) {
    BattleSide side{std::move(name), 0, {}};
    for (const std::int32_t xid : monsters)
        if (auto f = monsterFighter(xid)) side.fighters.push_back(*f);
    numberOtherSide(side);
    return side;
}

BattleSide stageSide(std::int32_t stage) {
    return monstersOfRow(tables().stages, stage);
}

BattleSide towerSide(std::int32_t floor) {
    return monstersOfRow(tables().floors, floor);
}

BattleSide adventureSide(std::int32_t stage) {
    return monstersOfRow(tables().adventure, stage);
}

BattleSide bossSide(std::int32_t boss) {
    const auto row = tables().bosses.find(boss);
    if (row == tables().bosses.end()) return {};
    std::vector<std::int32_t> monsters = numbersOf(textOf(row->second, "monster_list"));
    // The single monster column counts only when the list holds no number at all; a list naming
    // only unknown monsters does not fall back to it.
    if (monsters.empty()) monsters.push_back(rowNumber(row->second, "monster"));
    return monsterSide(textOf(row->second, "name"), monsters);
}

BattleSide robotSide(std::int32_t robot) {
    const auto row = tables().robots.find(robot);
    if (row == tables().robots.end()) return {};
    BattleSide side = monsterSide(textOf(row->second, "name"), monsterColumns(row->second));
    // Unlike the other monster sides, a robot fights under its own id as user id; putFight resets
    // it to 0 if it equals the player's.
    side.userId = robot;
    return side;
}

}  // namespace devserver
