/*
 * Adds up a card's four stats in layers: the table row at the card's level, then the worn
 * equipment with its re-roll bonuses, then the shares given by bonds and mounts. The shares are
 * taken from a snapshot made after the equipment, so they stand side by side and do not compound.
 * A missing model or row leaves its layer out. The stat_math helpers below keep every step defined
 * at 32 bits, and a separate check looks for a skill of the same kind in a card's other positions.
 */
#include "models/ComputeCardProperty.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "gamevo/CardVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/PetVO.h"
#include "lightmvc/Context.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/EquipData.h"
#include "models/EquipModel.h"
#include "models/JibanDynamicData.h"
#include "models/JibanModel.h"
#include "models/LanweiData.h"
#include "models/SkillData.h"
#include "models/SkillModel.h"
#include "models/UserModel.h"
#include "models/ZuoqiData.h"
#include "models/ZuoqiModel.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace stat_math {

// Signed overflow is undefined, unsigned overflow wraps: 2147483647 + 1 gives -2147483648.
std::int32_t add(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// The low 32 bits of a product are the same signed or unsigned, so negative factors survive the
// round trip: -2 x 3 comes back as -6.
std::int32_t mul(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::int32_t truncate(double value) {
    // Converting NaN or an infinity to an integer is undefined, so both leave here.
    if (!std::isfinite(value)) return 0;
    // Whole doubles are exact, so the remainder modulo 2^32 is too.
    const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
    // The remainder keeps its sign and lies within 2^32 of zero, so it fits 64 bits; the unsigned
    // cast then wraps it. 4294967301.7 gives 5 and -1.5 gives -1.
    const auto low = static_cast<std::int64_t>(wrapped);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(low));
}

std::int32_t hold(std::int64_t value) {
    constexpr std::int64_t low = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t high = std::numeric_limits<std::int32_t>::max();
    // Clamping must come before the narrowing: 3000000000 becomes 2147483647, where a bare cast
    // would give -1294967296.
    return static_cast<std::int32_t>(std::clamp(value, low, high));
}

std::int32_t holdTruncate(double value) {
    if (!std::isfinite(value)) return 0;
    // A double holds both limits exactly, so the clamped value fits the cast.
    constexpr double low = std::numeric_limits<std::int32_t>::min();
    constexpr double high = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::trunc(value), low, high));
}

std::int32_t atLevel(std::int32_t base, std::int32_t growth, std::int32_t level) {
    // Level 1 is the base alone. Base 100 with growth 12 at level 5 gives 100 + 4 x 12 = 148.
    return add(base, mul(add(level, -1), growth));
}

}  // namespace stat_math

namespace {

using namespace stat_math;

void addShare(CardProperty& out, const CardProperty& snapshot, double atk, double def, double hp,
              double speed) {
    // Each share is truncated on its own before it is added: 0.1 of 15 adds 1, and two such shares
    // add 2, not 3.
    out.attack = add(out.attack, truncate(snapshot.attack * atk));
    out.defense = add(out.defense, truncate(snapshot.defense * def));
    out.blood = add(out.blood, truncate(snapshot.blood * hp));
    out.speed = add(out.speed, truncate(snapshot.speed * speed));
}

bool listsElement(const xmldata::Node_pet& row, std::int32_t wuxing) {
    for (const int element : xmldata::petElements(row))
        if (element == wuxing) return true;
    return false;
}

}  // namespace

CardProperty CardModel::ComputeCardProperty(std::int32_t kind, std::int32_t level, std::int32_t wuqiId,
                                            std::int32_t yishanId, std::int32_t shoushiId,
                                            std::int32_t wuxing) {
    CardProperty out;
    if (const auto row = xmldata::XMLDataManager::getKapaiById(kind)) {
        out.attack = atLevel(row->atk, row->atk_up, level);
        out.blood = atLevel(row->hp, row->hp_up, level);
        out.defense = atLevel(row->def, row->def_up, level);
        out.speed = atLevel(row->speed, row->speed_up, level);
    }

    if (auto* equips = lightmvc::Context::getInjectInstance<EquipModel>()) {
        for (const std::int32_t id : {wuqiId, yishanId, shoushiId}) {
            // -1 stands for an empty slot; an id without a usable piece is skipped just below.
            if (id == -1) continue;
            const auto piece = equips->getEquipDataById(id);
            if (!piece) continue;
            const auto& record = *piece->equipVO;
            // The view's stat leaves out the re-roll bonus, so the record's bonus is added here.
            out.attack = add(out.attack, add(piece->atk, record.atkXilian()));
            out.blood = add(out.blood, add(piece->hp, record.hpXilian()));
            out.defense = add(out.defense, add(piece->def, record.defXilian()));
            out.speed = add(out.speed, add(piece->speed, record.speedXilian()));
        }
    }

    // Must stay between the equipment and the shares. With attack 200, a bond of 0.1 and a mount
    // of 0.2 add 20 and 40; taken from the running total, the mount would add 44.
    const CardProperty snapshot = out;

    if (auto* jiban = lightmvc::Context::getInjectInstance<JibanModel>()) {
        if (const auto bonds = jiban->getJibanDynamicArray(kind)) {
            for (const auto& bond : *bonds) {
                if (!bond || !bond->jibanNode || !bond->hasCollect()) continue;
                const auto& rates = *bond->jibanNode;
                addShare(out, snapshot, rates.atk, rates.def, rates.hp, rates.speed);
            }
        }
    }

    auto* user = lightmvc::Context::getInjectInstance<UserModel>();
    auto* mounts = lightmvc::Context::getInjectInstance<ZuoqiModel>();
    if (user && mounts) {
        for (const auto& slot : user->lanweiDataArray()) {
            // A slot whose pet id is not above 0 holds no mount.
            if (!slot || slot->petId <= 0) continue;
            const auto mount = mounts->getZuoqiDataById(slot->petId);
            // A mount counts only when the card's element is among those of its pet row.
            if (!mount || !listsElement(*mount->petXml, wuxing)) continue;
            const double rate = mounts->getAddValueNum(mount->petXml.get(), mount->petVo->level());
            const auto stat = ZuoqiModel::getAddShuxing(*mount->petXml);
            if (!stat) continue;
            // One mount raises one stat; the other three get rate 0 and so add nothing.
            addShare(out, snapshot, *stat == "atk" ? rate : 0, *stat == "def" ? rate : 0,
                     *stat == "hp" ? rate : 0, *stat == "speed" ? rate : 0);
        }
    }
    return out;
}

bool CardModel::checkHasSkillThisKind(std::int32_t posId, std::int32_t skillId, const gamevo::CardVO& card) {
    auto* skills = lightmvc::Context::getInjectInstance<SkillModel>();
    const auto chosen = skills ? skills->getSkillDataById(skillId) : nullptr;
    // An unknown skill, or no skill model, gives the same answer as a clash.
    if (!chosen) return true;
    const std::int32_t fields[] = {card.skillId1(), card.skillId2(), card.skillId3()};
    for (std::int32_t pos = 1; pos <= 3; ++pos) {
        // The position being filled is left out, so its present skill cannot clash with the one
        // replacing it.
        if (pos == posId) continue;
        const auto other = skills->getSkillDataById(fields[pos - 1]);
        // Compared by table row, so two different skill records of one kind still clash.
        if (other && other->skillXml->id == chosen->skillXml->id) return true;
    }
    return false;
}

}  // namespace models
