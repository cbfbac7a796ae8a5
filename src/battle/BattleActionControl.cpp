/*
 * Replays a stored battle as a state machine. init() builds both sides and the round list from the
 * store; go() then runs the step for state_, changes the live cards and returns that step's
 * records. A round runs through card entry, element factors, pre-battle skills, start skills and
 * speed comparison, then alternates attack and judge() until no tick is left; a round of length 0
 * goes from the pre-battle skills straight to judge(). The steps share attackDir_: excuteSkill()
 * turns it and the next attack reads it. Before init(), go() returns nothing.
 */
#include "battle/BattleActionControl.h"

#include <algorithm>
#include <string>

#include "battle/BattleAction.h"
#include "battle/BattleDataError.h"
#include "battle/BattleEnity.h"
#include "battle/BattleNumber.h"
#include "battle/BattleSkill.h"
#include "battle/BattleSwitchQuery.h"
#include "battle/EnityList.h"
#include "battle/RoundResult.h"
#include "battle/UserSkillHelper.h"
#include "battle/WuxingHelper.h"
#include "gamevo/BattleVO.h"
#include "gamevo/BattlekapaiVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/RoundresultVO.h"

namespace battle {

namespace {

using H = UserSkillHelper;

// The attribute a skill id changes, as its pair of live and base values.
enum class Attr { None, Gongji, Fangyu, Sudu, Xueliang };

// The 100x ids work on the acting skill's side of excuteSkill and the 200x ids on its reaction
// side. Mind the order: JI_1002 maps to Gongji, but among the reactions it is JI_2002, while
// JI_2001 maps to Fangyu.
Attr skillEffectAttr(std::int32_t id) {
    switch (id) {
        case H::JI_1002:
        case H::JI_1006:
        case H::JI_2002:
            return Attr::Gongji;
        case H::JI_1003:
        case H::JI_1007:
        case H::JI_2001:
            return Attr::Fangyu;
        case H::JI_1004:
        case H::JI_1008:
        case H::JI_2003:
            return Attr::Sudu;
        case H::JI_1005:
            return Attr::Xueliang;
        default:
            return Attr::None;
    }
}

// Adds int(base x factor) x sign to the card's live value of the attribute.
void changeAttr(BattleEnity& card, Attr attr, double factor, int sign) {
    // The step is taken from the base value, so repeated changes add up evenly and do not
    // compound. It is cut before the sign is applied: base 105 with e = 0.1 gives 10.5, cut to 10,
    // so a live 100 becomes 110 or 90. The setter then applies its bound.
    const double e = amountOf(factor);
    switch (attr) {
        case Attr::Gongji:
            card.set_cur_gongji(card.cur_gongji() +
                                sign * static_cast<double>(toInt32(card.base_gongji * e)));
            break;
        case Attr::Fangyu:
            card.set_cur_fangyu(card.cur_fangyu() +
                                sign * static_cast<double>(toInt32(card.base_fangyu * e)));
            break;
        case Attr::Sudu:
            card.set_cur_sudu(card.cur_sudu() + sign * static_cast<double>(toInt32(card.base_sudu * e)));
            break;
        case Attr::Xueliang:
            card.set_cur_xueliang(card.cur_xueliang() +
                                  sign * static_cast<double>(toInt32(card.base_xueliang * e)));
            break;
        case Attr::None:
            break;
    }
}

// The fraction is cut after the subtraction: 100 - 22.5 = 77.5 is stored as 77. Hp has no lower
// bound here and may go below zero.
void loseHp(BattleEnity& card, double amount) {
    card.set_cur_xueliang(card.cur_xueliang() - amount);
}

struct Sides {
    std::shared_ptr<EnityList> jg;
    std::shared_ptr<EnityList> fy;
    std::shared_ptr<RoundList> rounds;
};

// Everything init() builds, or the data error; nothing is kept on failure.
Sides buildFromStore() {
    gamevo::GameVOManager& store = gamevo::GameVOManager::getInstance();
    const auto& header = store.battle();
    if (!header) throw BattleDataError("no battle header");
    const auto& cards = store.battlekapais();
    const auto& records = store.roundresults();
    // Checks surplus entries too, although only the first gongjiNum + fangyuNum cards are used
    // below.
    for (std::size_t i = 0; i < cards.size(); ++i)
        if (!cards[i]) throw BattleDataError("card entry " + std::to_string(i) + " is empty");

    const std::int64_t gongjiNum = header->gongjiNum();
    const std::int64_t fangyuNum = header->fangyuNum();
    if (gongjiNum < 1)
        throw BattleDataError("the attacking side has no cards (gongjiNum " + std::to_string(gongjiNum) +
                              ")");
    if (fangyuNum < 1)
        throw BattleDataError("the defending side has no cards (fangyuNum " + std::to_string(fangyuNum) +
                              ")");
    if (records.empty()) throw BattleDataError("no rounds");

    Sides s;
    s.jg = std::make_shared<EnityList>(header->gongjiName().value_or(""), header->gongjiUserid(), true);
    s.fy = std::make_shared<EnityList>(header->fangyuName().value_or(""), header->fangyuUserid(), false);
    const std::int64_t total = gongjiNum + fangyuNum;
    if (static_cast<std::int64_t>(cards.size()) < total)
        throw BattleDataError(std::to_string(cards.size()) + " cards for " + std::to_string(gongjiNum) +
                              " + " + std::to_string(fangyuNum) + " fighters");
    // The store holds the attackers first. With 3 and 2 fighters, entries 0 to 2 join jg and
    // entries 3 and 4 join fy; later entries are left out.
    for (std::int64_t i = 0; i < total; ++i) {
        const auto& vo = *cards[static_cast<std::size_t>(i)];
        (i < gongjiNum ? s.jg : s.fy)->addKapai(vo);
    }
    s.rounds = std::make_shared<RoundList>();
    s.rounds->initByVoArray(records);
    return s;
}

}  // namespace

std::shared_ptr<BattleActionControl> BattleActionControl::create() {
    // The constructor is private, so std::make_shared cannot reach it. Shared ownership is also
    // what lets go() lock a pointer to itself.
    return std::shared_ptr<BattleActionControl>(new BattleActionControl());
}

BattleActionControl::BattleActionControl() = default;
BattleActionControl::~BattleActionControl() = default;

void BattleActionControl::init() {
    // This is the step that may throw on bad data, so it comes before any member is changed.
    Sides s = buildFromStore();
    jgEnityList_ = std::move(s.jg);
    fyEnityList_ = std::move(s.fy);
    roundList_ = std::move(s.rounds);
    state_ = ST_Start;
    destroyed_ = false;
}

std::optional<std::string> BattleActionControl::checkRecord() {
    try {
        // The built sides are dropped at once; the call is made for its exceptions. Errors of
        // other types than BattleDataError pass through to the caller.
        buildFromStore();
    } catch (const BattleDataError& e) {
        return std::string(e.what());
    }
    return std::nullopt;
}

std::int32_t BattleActionControl::roundTick() const {
    return roundList_ ? roundList_->getCurRoundIndex() : -1;
}

void BattleActionControl::destory() {
    // From here go() returns empty until init() clears the flag. Listeners of finishSN are removed
    // too and must be added again for a new replay. The null checks allow a call before init() or
    // a second call.
    destroyed_ = true;
    if (jgEnityList_) jgEnityList_->destory();
    if (fyEnityList_) fyEnityList_->destory();
    if (roundList_) roundList_->destory();
    jgEnityList_.reset();
    fyEnityList_.reset();
    roundList_.reset();
    finishSN.removeAll();
}

BattleActionControl::Records BattleActionControl::go() {
    Records out;
    if (destroyed_ || !roundList_) return out;
    const std::shared_ptr<BattleEnity> jg = jgEnityList_->curEnity();
    const std::shared_ptr<BattleEnity> fy = fyEnityList_->curEnity();
    switch (state_) {
        case ST_Start:
            state_ = ST_CardEnter;
            break;
        case ST_CardEnter:
            // The round cursor starts at -1, so this first call must come before any step that
            // reads curRound().
            roundList_->goNextRound();
            if (jgEnityList_->couldBirth())
                if (auto b = jgEnityList_->cardBirth()) out.push_back(std::move(b));
            if (fyEnityList_->couldBirth())
                if (auto b = fyEnityList_->cardBirth()) out.push_back(std::move(b));
            state_ = ST_Wuxing;
            break;
        case ST_Wuxing: {
            // The factors are stored on the cards as factor - 1 and take effect later, when
            // excuteSkill reckons damage.
            const auto factors = WuxingHelper::compareWuxing(jg->wuxing, fy->wuxing);
            jg->setWuxingYinxiang(factors[0]);
            fy->setWuxingYinxiang(factors[1]);
            state_ = ST_ZhanQian;
            break;
        }
        case ST_ZhanQian:
            // The attacking side goes first, so the defender's skill already works on the changed
            // cards. A reaction id of 0 is passed because the round's ticks have not begun.
            if (auto s = jg->excuteSkill_Zhanqian()) {
                Records r = excuteSkill(jg, fy, s->xid, 0);
                out.insert(out.end(), r.begin(), r.end());
            }
            if (auto s = fy->excuteSkill_Zhanqian()) {
                Records r = excuteSkill(fy, jg, s->xid, 0);
                out.insert(out.end(), r.begin(), r.end());
            }
            // With no attacks in the round there is nobody to strike first. NODIR also tells
            // judge() to leave the winner's speed alone.
            if (roundList_->curRound().attcackLength == 0) {
                attackDir_ = NODIR;
                state_ = ST_HuihePanding;
            } else {
                state_ = ST_ZhanKaisi;
            }
            break;
        case ST_ZhanKaisi:
            // Both sides' start skills run before the speed comparison, so a speed change made
            // here can decide who strikes first.
            for (const auto& s : jg->excuteSkill_ZhanKaisi()) {
                Records r = excuteSkill(jg, fy, s->xid, 0);
                out.insert(out.end(), r.begin(), r.end());
            }
            for (const auto& s : fy->excuteSkill_ZhanKaisi()) {
                Records r = excuteSkill(fy, jg, s->xid, 0);
                out.insert(out.end(), r.begin(), r.end());
            }
            state_ = ST_SuduPanding;
            break;
        case ST_SuduPanding: {
            // A tie goes to the attacking side: 120 against 120 gives FORWARD. The opening
            // direction is also kept in the round, because attackDir_ turns during the fight and
            // judge() needs to know who began.
            attackDir_ = jg->cur_sudu() >= fy->cur_sudu() ? FORWARD : BACKWARD;
            RoundResult& round = roundList_->curRound();
            if (!round.hasSetDir()) round.setStartAttackDir(attackDir_);
            state_ = ST_SkillShifang;
            break;
        }
        case ST_SkillShifang: {
            RoundResult& round = roundList_->curRound();
            // The tick must advance before the two ids are read. Skill 1 belongs to the attacking
            // side and skill 2 to the defending side, so the direction decides which one acts and
            // which one reacts.
            round.goNextTick();
            const bool forward = attackDir_ != BACKWARD;
            const std::int32_t s = forward ? round.getCurSkill_1() : round.getCurSkill_2();
            const std::int32_t r = forward ? round.getCurSkill_2() : round.getCurSkill_1();
            out = forward ? excuteSkill(jg, fy, s, r) : excuteSkill(fy, jg, s, r);
            state_ = ST_HuihePanding;
            break;
        }
        case ST_HuihePanding:
            out = judge();
            break;
        case ST_End: {
            // A listener may leave the battle and drop this replay.
            const auto keep = weak_from_this().lock();
            // The local pointer keeps this object alive until the dispatch has returned. The state
            // stays ST_End, so a further go() dispatches again.
            finishSN.dispatch();
            break;
        }
        default:
            break;
    }
    return out;
}

BattleActionControl::Records BattleActionControl::excuteSkill(const std::shared_ptr<BattleEnity>& a,
                                                              const std::shared_ptr<BattleEnity>& d,
                                                              std::int32_t s, std::int32_t r) {
    // An id the card lacks yields the last skill of its list, so both lookups give a skill. Some
    // tests below use the raw ids s and r and others the xid of the skill found; the two differ
    // after such a fallback.
    const auto& sA = a->getSkillById(s);
    const auto& sD = d->getSkillById(r);
    auto main = std::make_shared<BattleAction>(BattleAction::AT_Skill, sA);
    main->setInitAttr(a, d);

    // A dodge passes the turn and leaves both cards unchanged. The main record is dropped, and the
    // dodge record has opening snapshots only, with the striking card still as its main card.
    if (r == H::JI_SHANBI) {
        turnRound();
        auto dodge = std::make_shared<BattleAction>(BattleAction::AT_Skill, sD);
        dodge->setInitAttr(a, d);
        return {dodge};
    }

    double m = 1;
    bool hit = false;
    // Only a skill timed ZHANDOU_ZHONG hands the turn to the other card, so skills of the earlier
    // phases leave the direction as it is.
    bool pass = sA->time_type == H::ZHANDOU_ZHONG;
    const double e = sA->effect_value;
    switch (sA->xid) {
        case H::JI_Gongji:
            hit = true;
            break;
        case H::JI_BAOJI:
            hit = true;
            m = 1.5;
            break;
        case H::JI_1001:
            // A flat loss that depends on neither attack nor defence; hit stays false, so the
            // reckoned damage is not added.
            loseHp(*d, amountOf(e));
            break;
        case H::JI_1002:
        case H::JI_1003:
        case H::JI_1004:
        case H::JI_1005:
            changeAttr(*a, skillEffectAttr(sA->xid), e, 1);
            break;
        case H::JI_1006:
        case H::JI_1007:
        case H::JI_1008:
            changeAttr(*d, skillEffectAttr(sA->xid), e, -1);
            break;
        case H::JI_1009:
            hit = true;
            // Keeps the direction, so the same card acts again on the next tick.
            pass = false;
            break;
        case H::JI_1010:
        case H::JI_1011:
        case H::JI_1012:
        case H::JI_1013:
            hit = true;
            break;
        default:
            break;
    }
    if (pass) turnRound();

    // The damage, with the element bonus on the attack for this one reckoning.
    const std::int32_t g = a->cur_gongji();
    // The setter bounds the raised value, so the bonus cannot lift attack above up_gongji.
    // Example: attack 100, bonus 50 and defence 61 give 150 - 30 = 120 if the bound allows 150.
    // The old value is put back so that the bonus does not build up.
    a->set_cur_gongji(static_cast<double>(g) + a->wuxingBuffValue());
    double damage = static_cast<double>(a->cur_gongji()) - toInt32(d->cur_fangyu() / 2.0);
    a->set_cur_gongji(g);
    // A hit costs at least 1 hp, however high the defence. With 120, a crit takes 180 through m;
    // the skill effects below use the 120.
    if (damage < 1) damage = 1;

    if (hit) loseHp(*d, damage * m);
    // Heals by a share of the damage, up to base hp: with damage 120 and e = 0.5, 170 of 200
    // becomes 200, not 230. The outer test keeps a card already above its base from being cut down
    // to it.
    if (s == H::JI_1010 && a->cur_xueliang() < a->base_xueliang)
        a->set_cur_xueliang(std::min(static_cast<double>(a->cur_xueliang()) + toInt32(damage * amountOf(e)),
                                     static_cast<double>(a->base_xueliang)));
    if (s == H::JI_1011) {
        // Comes on top of the normal hit. With damage 120 and e = 0.25, the target loses 120 + 30,
        // and the acting card loses a quarter of its own live hp.
        loseHp(*a, toInt32(a->cur_xueliang() * amountOf(e)));
        loseHp(*d, toInt32(damage * amountOf(e)));
    }
    std::shared_ptr<BattleAction> revival;
    if (s == H::JI_1013) {
        // The refill gets its own record, so its opening snapshot is taken before hp is set. It is
        // added to the output last.
        revival = std::make_shared<BattleAction>(BattleAction::AT_Skill, sA);
        revival->setInitAttr(a);
        a->set_cur_xueliang(a->base_xueliang);
        revival->setFinallyAttr(a);
    }
    // Taken after the heal, the self-inflicted loss and the refill, so the main record's closing
    // values include them, but before the reaction changes anything.
    main->setFinallyAttr(a, d);
    Records out{main};

    if (sD->xid != H::JI_Gongji) {
        const double eD = sD->effect_value;
        std::shared_ptr<BattleAction> reaction;
        switch (sD->xid) {
            case H::JI_2001:
            case H::JI_2002:
            case H::JI_2003:
                reaction = std::make_shared<BattleAction>(BattleAction::AT_Skill, sD);
                // In reaction records the reacting card is the main one, so the roles are swapped
                // against the main record.
                reaction->setInitAttr(d, a);
                // Lowers the striking card after the damage was reckoned, so the change counts
                // from the next attack on.
                changeAttr(*a, skillEffectAttr(sD->xid), eD, -1);
                reaction->setFinallyAttr(d, a);
                break;
            case H::JI_1012:
                reaction = std::make_shared<BattleAction>(BattleAction::AT_Skill, sD);
                reaction->setInitAttr(d, a);
                reaction->setFinallyAttr(d, a);
                break;
            case H::JI_1013:
                reaction = std::make_shared<BattleAction>(BattleAction::AT_Skill, sD);
                reaction->setInitAttr(d, a);
                reaction->setFinallyAttr(d, a);
                // The card comes back with a share of its base hp: base 200 with eD = 0.25 gives
                // 50, whatever the blow left it.
                d->set_cur_xueliang(d->base_xueliang * amountOf(eD));
                reaction->setFinallyAttr(d, a);
                // Overrides the turn change made above: the revived card's side strikes next.
                attackDir_ = d->isGongji ? FORWARD : BACKWARD;
                break;
            default:
                break;
        }
        if (reaction) out.push_back(std::move(reaction));
    }
    if (revival) out.push_back(std::move(revival));
    return out;
}

BattleActionControl::Records BattleActionControl::judge() {
    RoundResult& round = roundList_->curRound();
    // The round goes on with the next attack; nobody falls before its last tick.
    if (round.hasNextTick()) {
        state_ = ST_SkillShifang;
        return {};
    }
    const std::shared_ptr<BattleEnity> jg = jgEnityList_->curEnity();
    const std::shared_ptr<BattleEnity> fy = fyEnityList_->curEnity();
    const double winner = round.winnerId;
    if (roundList_->hasNextRound()) {
        state_ = ST_CardEnter;
        if (attackDir_ != NODIR) {
            // A winner that struck first pays for it by carrying less speed into the next round:
            // 120 against 80 leaves 40, or floor_sudu if that is higher. A winner that struck
            // second keeps its speed.
            if (round.getStartDir() == FORWARD && jg->id == winner)
                jg->set_cur_sudu(static_cast<double>(jg->cur_sudu()) - fy->cur_sudu());
            else if (round.getStartDir() == BACKWARD && fy->id == winner)
                fy->set_cur_sudu(static_cast<double>(fy->cur_sudu()) - jg->cur_sudu());
        }
    } else {
        state_ = ST_End;
    }

    Records out;
    // At the end of the battle this one record stands in for the win count and the ordinary death
    // records.
    if (state_ == ST_End && couldShowBaoyifu()) {
        out.push_back(fy->dieBaoyi(jg));
        return out;
    }
    // A winnerId of 0 means no win is counted. Each card whose id differs from winnerId then dies,
    // so both can fall in one round.
    if (winner != 0) (jg->id == winner ? jg : fy)->winBattle();
    if (jg->id != winner) out.push_back(jg->die(fy));
    if (fy->id != winner) out.push_back(fy->die(jg));
    return out;
}

}  // namespace battle
