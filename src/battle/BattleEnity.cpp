/*
 * Holds one card's state through a battle. initFormVo() fills it from the stored record and the
 * data tables; after that the setters keep attack, defence and speed within their bounds, while hp
 * is only cut to an integer. Skill getters hand out the skills due in each phase, with flags that
 * stop a repeat in later rounds. Birth and death build records from the card itself, so the card
 * must be owned by a shared pointer.
 */
#include "battle/BattleEnity.h"

#include <string>

#include "battle/BattleAction.h"
#include "battle/BattleDataError.h"
#include "battle/BattleManager.h"
#include "battle/BattleNumber.h"
#include "battle/BattleSkill.h"
#include "battle/UserSkillHelper.h"
#include "gamevo/BattlekapaiVO.h"
#include "runtime/JsonValue.h"
#include "xmldata/ConstReader.h"
#include "xmldata/FieldValue.h"
#include "xmldata/XMLDataManager.h"

namespace battle {

namespace {

// Turns the reader's exception into BattleDataError, the type that checkRecord() catches.
double constValue(const std::string& key) {
    try {
        return xmldata::ConstReader::value(key);
    } catch (const xmldata::MissingConstError&) {
        throw BattleDataError("no const " + key);
    }
}

// Goes through JSON because the id is a double, which std::to_string would print with six
// decimals.
std::string cardName(const gamevo::BattlekapaiVO& vo) {
    return "card " + rt::dumpJson(rt::jsonNumber(vo.id()));
}

// A JSON value read as a 32-bit integer: a number or a text holding one; 0 otherwise.
std::int32_t intOf(const rt::Json& value) {
    const auto n = rt::looseNumber(value);
    return n ? toInt32(*n) : 0;
}

}  // namespace

// The first two limits are ratios, applied to each card's base values later; the speed floor is an
// absolute number shared by all cards.
BattleEnity::BattleEnity()
    : floor_level(constValue("shuxing_limit_down")),
      up_level(constValue("shuxing_limit_up")),
      floor_sudu(toInt32(constValue("speed_limit_down"))) {}

BattleEnity& BattleEnity::initFormVo(const gamevo::BattlekapaiVO& vo, bool gongji) {
    isGongji = gongji;
    id = vo.id();
    wuxing = vo.wuxing();
    base_xueliang = vo.baseXueliang();
    base_gongji = vo.baseGongji();
    base_fangyu = vo.baseFangyu();
    base_sudu = vo.baseSudu();
    cur_xueliang_ = vo.curXueliang();
    cur_gongji_ = vo.curGongji();
    cur_fangyu_ = vo.curFangyu();
    cur_sudu_ = vo.curSudu();
    level = vo.level();

    // Example: a floor ratio of 0.5 on base 105 gives 52.5, cut to 52. These must be set before
    // any bounded setter is used.
    floor_gongji = toInt32(floor_level * base_gongji);
    floor_fangyu = toInt32(floor_level * base_fangyu);
    up_gongji = toInt32(up_level * base_gongji);
    up_fangyu = toInt32(up_level * base_fangyu);

    // The skills text: a JSON list of objects mapping skill ids to levels.
    const auto& text = vo.skills();
    if (!text) throw BattleDataError(cardName(vo) + ": no skills text");
    const rt::JsonParseResult parsed = rt::parseJson(*text);
    if (!parsed || !parsed.value->is_array())
        throw BattleDataError(cardName(vo) + ": skills text is not a JSON list: " + *text);
    skills.clear();
    for (const rt::Json& entry : *parsed.value) {
        // Entries that are not objects are skipped without an error. An entry {"7": "3"} adds
        // skill 7 at level 3.
        if (!entry.is_object()) continue;
        for (const auto& [key, value] : entry.items()) {
            const std::int32_t skillId = toInt32(xmldata::toNumber(key));
            // The plain attack is added as a built-in below, so a listed one would be a duplicate.
            if (skillId == UserSkillHelper::JI_Gongji) continue;
            if (!xmldata::XMLDataManager::getSkillById(skillId))
                throw BattleDataError(cardName(vo) + ": no skill row " + std::to_string(skillId));
            skills.push_back(BattleSkill::init(skillId, intOf(value)));
        }
    }
    skills.push_back(BattleSkill::builtIn(UserSkillHelper::JI_Gongji));
    skills.push_back(BattleSkill::builtIn(UserSkillHelper::JI_SHANBI));
    // Must stay last: getSkillById falls back to the end of the list.
    skills.push_back(BattleSkill::builtIn(UserSkillHelper::JI_BAOJI));

    xid = vo.xid();
    const std::int32_t kapaiType = vo.kapaiType();
    // Type 2 is a monster on either side; type 0 is one only for a defender while the manager
    // reports an NPC battle. That flag must therefore be set before the card is built.
    const bool monster = kapaiType == 2 || (kapaiType == 0 && !gongji && BattleManager::instance().hasNPC());
    if (monster) {
        const auto row = xmldata::XMLDataManager::getMonsterById(xid);
        if (!row) throw BattleDataError(cardName(vo) + ": no monster row " + std::to_string(xid));
        name = row->name;
        kapai = row->monster;
        kapai_dikuang = row->fight_dikuang;
        kapai_touxiang = row->monster_touxiang;
        kapai_touxiangkuang = row->kapai_touxiangkuang;
    } else {
        const auto row = xmldata::XMLDataManager::getKapaiById(xid);
        if (!row) throw BattleDataError(cardName(vo) + ": no card row " + std::to_string(xid));
        name = row->name;
        kapai = row->kapai;
        kapai_dikuang = row->fight_dikuang;
        kapai_touxiang = row->kapai_touxiang;
        kapai_touxiangkuang = row->kapai_touxiangkuang;
    }
    // The row is not used here; the check makes a bad element fail during set-up.
    if (!xmldata::XMLDataManager::getWuxingById(wuxing))
        throw BattleDataError(cardName(vo) + ": no element row " + std::to_string(wuxing));
    // The full bar follows base hp, so a card that enters with 80 of 200 shows as wounded.
    total_xueliang = base_xueliang;
    return *this;
}

void BattleEnity::set_cur_xueliang(double value) {
    cur_xueliang_ = toInt32(value);
}

void BattleEnity::set_cur_gongji(double value) {
    // Cut first, then bounded. The upper bound is applied last and wins if the two ever cross.
    std::int32_t v = toInt32(value);
    if (v < floor_gongji) v = floor_gongji;
    if (v > up_gongji) v = up_gongji;
    cur_gongji_ = v;
}

void BattleEnity::set_cur_fangyu(double value) {
    std::int32_t v = toInt32(value);
    if (v < floor_fangyu) v = floor_fangyu;
    if (v > up_fangyu) v = up_fangyu;
    cur_fangyu_ = v;
}

void BattleEnity::set_cur_sudu(double value) {
    std::int32_t v = toInt32(value);
    // Speed has a floor but no upper bound.
    if (v < floor_sudu) v = floor_sudu;
    cur_sudu_ = v;
}

// Needs a non-empty list, so initFormVo() must have run. The reference points into skills and is
// valid only while that list is unchanged.
const std::shared_ptr<const BattleSkill>& BattleEnity::getSkillById(std::int32_t skillId) const {
    for (const auto& s : skills)
        if (s->xid == skillId) return s;
    return skills.back();
}

std::int32_t BattleEnity::wuxingBuffValue() const {
    // The rate is factor - 1: with base 100, a factor of 1.5 gives 50, 0.5 gives -50, and 1 gives
    // none.
    return toInt32(base_gongji * wuxingRate_);
}

std::shared_ptr<BattleAction> BattleEnity::birth() {
    if (hasBirth) return nullptr;
    hasBirth = true;
    auto record = std::make_shared<BattleAction>(BattleAction::AT_Birth);
    record->setInitAttr(shared_from_this());
    return record;
}

std::shared_ptr<BattleAction> BattleEnity::deathRecord(std::int32_t kind,
                                                       const std::shared_ptr<BattleEnity>& other) {
    // Marks the card without touching its hp. Both snapshots are taken back to back, so the record
    // shows no change.
    hasDie = true;
    auto record = std::make_shared<BattleAction>(kind);
    record->setInitAttr(shared_from_this(), other);
    record->setFinallyAttr(shared_from_this(), other);
    return record;
}

std::shared_ptr<BattleAction> BattleEnity::die(const std::shared_ptr<BattleEnity>& other) {
    return deathRecord(BattleAction::AT_Die, other);
}

std::shared_ptr<BattleAction> BattleEnity::dieBaoyi(const std::shared_ptr<BattleEnity>& other) {
    return deathRecord(BattleAction::AT_Baoyi, other);
}

void BattleEnity::winBattle() {
    // Counts across rounds; this class does not lower the flag again.
    ++killCards;
    showLianshaFlag = true;
}

std::shared_ptr<const BattleSkill> BattleEnity::excuteSkill_Zhanqian() {
    if (zhanqianDone_) return nullptr;
    for (const auto& s : skills) {
        if (s->time_type == UserSkillHelper::ZHANDOU_QIAN) {
            // Set only on a find. A surviving card passes this phase again in the next round and
            // must not repeat the skill.
            zhanqianDone_ = true;
            return s;
        }
    }
    return nullptr;
}

std::vector<std::shared_ptr<const BattleSkill>> BattleEnity::excuteSkill_ZhanKaisi() {
    std::vector<std::shared_ptr<const BattleSkill>> found;
    if (zhankaisiDone_) return found;
    // Used up even if nothing is found. A round without attacks never asks, so the skills wait for
    // the card's next round.
    zhankaisiDone_ = true;
    for (const auto& s : skills)
        if (s->time_type == UserSkillHelper::ZHANDOU_KAISHI) found.push_back(s);
    return found;
}

}  // namespace battle
