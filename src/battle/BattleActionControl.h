// The replay of one battle record: both sides and the round list built from
// the value-object store, then one state per go(), each returning the action
// records the battle screen shows before it asks again. It draws no random
// numbers and reads no clock: one record always replays the same way.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Signal.h"

namespace battle {

class BattleAction;
class BattleEnity;
class EnityList;
class RoundList;

class BattleActionControl : public std::enable_shared_from_this<BattleActionControl> {
public:
    static constexpr std::int32_t ST_Start = 0;
    static constexpr std::int32_t ST_CardEnter = 1;
    static constexpr std::int32_t ST_Wuxing = 2;
    static constexpr std::int32_t ST_ZhanQian = 3;
    static constexpr std::int32_t ST_ZhanKaisi = 4;
    static constexpr std::int32_t ST_SuduPanding = 5;
    static constexpr std::int32_t ST_SkillShifang = 6;
    static constexpr std::int32_t ST_HuihePanding = 7;
    static constexpr std::int32_t ST_CardDie = 8;
    static constexpr std::int32_t ST_End = 9;

    static constexpr std::int32_t FORWARD = 1;
    static constexpr std::int32_t BACKWARD = -1;
    static constexpr std::int32_t NODIR = 0;

    using Records = std::vector<std::shared_ptr<BattleAction>>;

    // Held by a shared pointer, so that a finishSN listener may drop the
    // replay while go() is still running.
    static std::shared_ptr<BattleActionControl> create();
    ~BattleActionControl();
    BattleActionControl(const BattleActionControl&) = delete;
    BattleActionControl& operator=(const BattleActionControl&) = delete;

    // Builds both sides and the rounds from the store, state 0. Throws
    // BattleDataError naming what is wrong (an empty side, no rounds, too few
    // cards, a card or round the tables or the JSON reader refuse); the
    // replay then keeps what it had before the call.
    void init();
    // The same set-up without keeping it: the error text, or nothing when the
    // stored record can be replayed.
    static std::optional<std::string> checkRecord();

    // The current state's step; moves on and returns its records (often none).
    // Nothing after destory().
    Records go();

    std::int32_t state() const { return state_; }
    std::int32_t attackDir() const { return attackDir_; }
    // The round cursor: -1 before the first round.
    std::int32_t roundTick() const;
    const std::shared_ptr<EnityList>& jingongList() const { return jgEnityList_; }
    const std::shared_ptr<EnityList>& fangshouList() const { return fyEnityList_; }
    const std::shared_ptr<RoundList>& roundList() const { return roundList_; }

    // Drops both sides and the rounds and every listener of finishSN.
    void destory();

    // One attack of card `a` on card `d` with acting id `s` and reaction id
    // `r`: its records in the order main, reaction, self-revival (a dodge
    // gives its one record alone). Changes both cards and the direction.
    Records excuteSkill(const std::shared_ptr<BattleEnity>& a, const std::shared_ptr<BattleEnity>& d,
                        std::int32_t s, std::int32_t r);

    rt::Signal<> finishSN;

private:
    BattleActionControl();

    Records judge();
    void turnRound() { attackDir_ = -attackDir_; }

    std::shared_ptr<EnityList> jgEnityList_;
    std::shared_ptr<EnityList> fyEnityList_;
    std::shared_ptr<RoundList> roundList_;
    std::int32_t state_ = ST_Start;
    std::int32_t attackDir_ = NODIR;
    bool destroyed_ = false;
};

}  // namespace battle
