/*
 * Gives rewards to a player by changing the player state and the matching part of the reply in the
 * same call. Number rewards go through addToField, which clamps the sum and copies the new total
 * into the reply's player part; new cards, pets, skills and equipment go through keepAndList;
 * items go through listItem. grantGoods and grantRewardText sit on top and turn a type name or a
 * JSON text into calls of the single grants. Several grants may run on one reply, since each adds
 * to the parts already there.
 */
#include "devserver/Grants.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <vector>

#include <nlohmann/json.hpp>
#include "devserver/DevData.h"
#include "devserver/DevServer.h"
#include "devserver/ItemOps.h"
#include "devserver/PlayerState.h"

namespace devserver {

namespace {

using PlainJson = nlohmann::json;

// Sums are made in 64 bits and cut to the int32_t range here: 2147483000 + 1000 is held as
// 2147483647 and does not wrap.
std::int32_t held32(std::int64_t value) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// A count from the JSON (a number or its text), 0 unless at least 1.
std::int64_t countOf(const PlainJson& value) {
    // Text that is no number reads as 0 through atof, and a JSON value of another type leaves n at
    // 0. Fractions are cut, so 2.7 counts as 2, and the cap at INT32_MAX comes before the cast.
    double n = 0;
    if (value.is_number())
        n = value.get<double>();
    else if (value.is_string())
        n = std::atof(value.get<std::string>().c_str());
    return n >= 1 ? static_cast<std::int64_t>(std::min(n, double{INT32_MAX})) : 0;
}

// A missing member counts as 0, the same as an unusable one.
std::int64_t amount(const PlainJson& object, const char* key) {
    const auto it = object.find(key);
    return it != object.end() ? countOf(*it) : 0;
}

// The id-to-count entries of a member, an object or the JSON text of one;
// ids and counts that are not integers above 0 are skipped.
std::vector<std::pair<std::int32_t, std::int32_t>> entries(const PlainJson& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    // With exceptions switched off, broken JSON text parses to a discarded value, which is_object
    // then turns away like any other non-object.
    const PlainJson inner = it->is_string() ? PlainJson::parse(it->get<std::string>(), nullptr, false) : *it;
    if (!inner.is_object()) return {};
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    for (const auto& [idText, count] : inner.items()) {
        // The key is read up to its first non-digit and gives 0 without leading digits, which the
        // test below skips. The upper bound keeps the cast to int32_t from changing the id.
        const std::int64_t id = std::atoll(idText.c_str());
        const std::int64_t n = countOf(count);
        if (id > 0 && id <= INT32_MAX && n > 0) out.emplace_back(static_cast<std::int32_t>(id), held32(n));
    }
    return out;
}

std::int32_t wholeConstant(const char* id) {
    return static_cast<std::int32_t>(devConstant(defaultDevdataSource(), id));
}

// Adds to one figure of the player record and puts its new value in the reply's player part.
void addToField(PlayerState& player, proto::OptionalOf<std::int32_t> msg::UserS2C::*field,
                std::int64_t amount, msg::VossaS2CProto& reply) {
    // The same member pointer picks the field in the player's record and in the reply's player
    // part, so both end with the same figure. The reply carries the new total, not the amount
    // added.
    auto& held = player.user.*field;
    held = held32(std::int64_t{held.value()} + amount);
    replyUser(reply).*field = held;
}

// Leaves userExp alone; grantExp settles the experience itself and raiseLevel keeps what the
// player had.
void gainLevel(msg::UserS2C& user) {
    user.userLevel = user.userLevel.value() + 1;
    user.currentTili = user.currentTili.value() + levelUpTili();
    user.currentYongqi = user.currentYongqi.value() + levelUpYongqi();
}

// The next id of a kind of record: one past the highest held, 1 for none.
template <class Record>
std::int32_t nextId(const std::vector<Record>& records) {
    // Ids 3 and 7 give 8. Gaps are not filled.
    std::int32_t id = 1;
    for (const auto& r : records) id = std::max(id, r.id.value() + 1);
    return id;
}

// The new record kept in the state and listed in the reply marked as added.
template <class Record>
void keepAndList(Record record, std::vector<Record>& held, std::optional<std::vector<Record>>& listed) {
    // The record is a copy of the caller's, so its mark can be 0 in the state and 1 in the reply.
    record.modifyType = 0;
    held.push_back(record);
    record.modifyType = 1;
    if (!listed) listed.emplace();
    listed->push_back(record);
}

// The item's record in the reply's list: one per item, a later change of it
// in the same reply replaces the earlier.
void listItem(const msg::ItemS2C& record, msg::VossaS2CProto& reply) {
    // An existing list must be reused, because a new emplace would drop the items that earlier
    // grants listed.
    auto& list = reply.items ? *reply.items : reply.items.emplace();
    const std::int32_t xid = record.xid.value();
    const auto listed =
        std::find_if(list.begin(), list.end(), [xid](const msg::ItemS2C& i) { return i.xid.value() == xid; });
    if (listed != list.end())
        *listed = record;
    else
        list.push_back(record);
}

// Shared by grantExp and raiseLevel, so that both report the same four fields, changed or not.
void putLevelFields(const msg::UserS2C& user, msg::UserS2C& changed) {
    changed.userLevel = user.userLevel;
    changed.userExp = user.userExp;
    changed.currentTili = user.currentTili;
    changed.currentYongqi = user.currentYongqi;
}

}  // namespace

std::int32_t levelUpTili() {
    // Read from the dev data on the first call and kept for the life of the process; later changes
    // to the data are not seen.
    static const std::int32_t tili = wholeConstant("lvup_tili");
    return tili;
}

std::int32_t levelUpYongqi() {
    static const std::int32_t yongqi = wholeConstant("lvup_yongqi");
    return yongqi;
}

double defeatShare() {
    // Kept as a fraction, unlike the whole constants above.
    static const double share = devConstant(defaultDevdataSource(), "Fight_Shibai_Modulus");
    return share;
}

std::int32_t playerLevelExp(std::int32_t level) {
    // Level 1 needs 100, level 2 needs 400, level 3 needs 900. The product fits an int32_t up to
    // level 4634.
    return 100 * level * level;
}

msg::UserS2C& replyUser(msg::VossaS2CProto& reply) {
    // Emplacing over an existing part would clear the fields that earlier grants wrote.
    return reply.user ? *reply.user : reply.user.emplace();
}

void grantMoney(PlayerState& player, std::int64_t money, msg::VossaS2CProto& reply) {
    addToField(player, &msg::UserS2C::userMoney, money, reply);
}

void grantCash(PlayerState& player, std::int64_t cash, msg::VossaS2CProto& reply) {
    addToField(player, &msg::UserS2C::userCash, cash, reply);
}

void grantTili(PlayerState& player, std::int64_t tili, msg::VossaS2CProto& reply) {
    addToField(player, &msg::UserS2C::currentTili, tili, reply);
}

void grantYongqi(PlayerState& player, std::int64_t yongqi, msg::VossaS2CProto& reply) {
    addToField(player, &msg::UserS2C::currentYongqi, yongqi, reply);
}

void grantShengwang(PlayerState& player, std::int64_t shengwang, msg::VossaS2CProto& reply) {
    addToField(player, &msg::UserS2C::userShengwang, shengwang, reply);
}

void grantRankShengwang(PlayerState& player, std::int64_t shengwang, msg::VossaS2CProto& reply) {
    static const std::int32_t doubleFrom = wholeConstant("vip_shengwang");
    // With the VIP level reached, 150 becomes 300; below it the 150 stays. The comparison includes
    // the constant's own level.
    grantShengwang(player, player.user.vipLevel.value() >= doubleFrom ? 2 * shengwang : shengwang, reply);
}

void grantExp(PlayerState& player, std::int64_t exp, msg::VossaS2CProto& reply) {
    msg::UserS2C& user = player.user;
    // Negative experience counts as 0, so a grant cannot lower the total.
    std::int64_t total = std::int64_t{user.userExp.value()} + std::max<std::int64_t>(0, exp);
    // userExp is the progress within the current level, so each step pays the cost of the level
    // being left. From level 1 with 50, a grant of 500 makes 550: minus 100 gives level 2, minus
    // 400 gives level 3, and 50 remains, short of 900.
    while (total >= playerLevelExp(user.userLevel.value())) {
        total -= playerLevelExp(user.userLevel.value());
        gainLevel(user);
    }
    user.userExp = held32(total);
    putLevelFields(user, replyUser(reply));
}

void raiseLevel(PlayerState& player, std::int32_t level, msg::VossaS2CProto& reply) {
    if (player.user.userLevel.value() >= level) return;
    // gainLevel runs once for its gifts, then the level is overwritten: a jump from 5 to 8 passes
    // through 6 and gives one level's stamina and courage, not three.
    gainLevel(player.user);
    player.user.userLevel = level;
    putLevelFields(player.user, replyUser(reply));
}

void grantItem(PlayerState& player, std::int32_t xid, std::int32_t num, msg::VossaS2CProto& reply) {
    // Tested before itemRecord is called, so a useless grant touches neither the bag nor the
    // reply.
    if (xid <= 0 || num <= 0) return;
    msg::ItemS2C& record = itemRecord(player, xid);
    record.num = held32(std::int64_t{record.num.value()} + num);
    listItem(record, reply);
}

void takeItem(PlayerState& player, std::int32_t xid, std::int32_t num, msg::VossaS2CProto& reply) {
    if (xid <= 0 || num <= 0) return;
    msg::ItemS2C& record = itemRecord(player, xid);
    // Taking 5 from 3 leaves 0. The record stays in the bag and is listed with the count 0, from
    // which the reply's reader learns of the change.
    record.num = std::max(0, record.num.value() - num);
    listItem(record, reply);
}

void grantCard(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply) {
    // Card ids are numbers of type double here, so the next id is worked out by hand and not
    // through nextId.
    double id = 1;
    for (const auto& c : player.cards) id = std::max(id, c.id.value().toNumber() + 1);
    // The remainder needs an integer, hence the casts. The last argument cycles through 1 to 5
    // with the id: id 7 gives 3, id 10 gives 1.
    keepAndList(cardRecord(id, kind, 1, 1 + static_cast<std::int32_t>(static_cast<std::int64_t>(id) % 5)),
                player.cards, reply.cards);
}

void grantPet(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply) {
    keepAndList(petRecord(nextId(player.pets), kind, 1, 0, 0), player.pets, reply.pets);
}

void grantSkill(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply) {
    keepAndList(skillRecord(nextId(player.skills), kind, 1, 0, 0), player.skills, reply.skills);
}

void grantEquip(PlayerState& player, std::int32_t kind, msg::VossaS2CProto& reply) {
    keepAndList(equipRecord(nextId(player.equips), kind, 1, 0), player.equips, reply.equips);
}

bool grantGoods(PlayerState& player, std::string_view type, std::int32_t id, std::int32_t num,
                msg::VossaS2CProto& reply) {
    // Goods of a kind, given `num` times (at least once), and goods counted in `num`.
    struct Kinded {
        std::string_view type;
        void (*grant)(PlayerState&, std::int32_t, msg::VossaS2CProto&);
    };
    struct Counted {
        std::string_view type;
        void (*grant)(PlayerState&, std::int64_t, msg::VossaS2CProto&);
    };
    static constexpr Kinded kinded[] = {{"card", grantCard},
                                        {"kapai", grantCard},
                                        {"pet", grantPet},
                                        {"skill", grantSkill},
                                        {"equip", grantEquip}};
    static constexpr Counted counted[] = {{"money", grantMoney},
                                          {"cash", grantCash},
                                          {"tili", grantTili},
                                          {"yongqi", grantYongqi},
                                          {"shengwang", grantShengwang}};
    // Items need both id and num, so they fit neither table.
    if (type == "item") {
        grantItem(player, id, num, reply);
        return true;
    }
    for (const Kinded& k : kinded)
        if (k.type == type) {
            // A num of 0 still gives one. An id that is not positive gives none, yet the type is
            // known and the result is true.
            for (std::int32_t n = 0; id > 0 && n < std::max(1, num); ++n) k.grant(player, id, reply);
            return true;
        }
    for (const Counted& c : counted)
        if (c.type == type) {
            // True tells that the type is known, even if a num of 0 or less gave nothing.
            if (num > 0) c.grant(player, num, reply);
            return true;
        }
    return false;
}

void grantRewardText(const std::string& rewards, PlayerState& player, msg::VossaS2CProto& reply) {
    const PlainJson object = PlainJson::parse(rewards, nullptr, false);
    if (!object.is_object()) return;
    // Money and cash are granted even at 0, so the reply's player part carries both totals after
    // each valid text. The amounts below enter the reply only when above 0.
    grantMoney(player, amount(object, "money"), reply);
    grantCash(player, amount(object, "cash"), reply);
    if (const std::int64_t tili = amount(object, "tili")) grantTili(player, tili, reply);
    if (const std::int64_t yongqi = amount(object, "yongqi")) grantYongqi(player, yongqi, reply);
    if (const std::int64_t shengwang = amount(object, "shengwang")) grantShengwang(player, shengwang, reply);
    for (const auto& [xid, count] : entries(object, "item")) grantItem(player, xid, count, reply);
    // At most ten cards of a kind are given from one text, whatever count it names.
    for (const auto& [kind, count] : entries(object, "kapai"))
        for (std::int32_t i = 0; i < std::min(count, 10); ++i) grantCard(player, kind, reply);
}

}  // namespace devserver
