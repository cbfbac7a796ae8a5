// The witch-tower model: the player's tower record, the checks the tower
// windows run before each request, the switch into the battle on a floor's
// challenge reply, and the timed sweep, which asks the server for one floor
// after the other at a fixed period and counts the remaining time down.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"
#include "runtime/Signal.h"

namespace gamevo {
class MonvVO;
}
namespace rt {
class Event;
class Timer;
}  // namespace rt
namespace xmldata {
struct Node_monvta;
}

namespace models {

class MonvModel : public BaseModel {
public:
    using Floors = std::vector<std::shared_ptr<const xmldata::Node_monvta>>;

    MonvModel();
    ~MonvModel() override;

    static inline const std::string REQ_MonvBattleHandler = "ChannlengeMonvtaHandler";

    // The sweep outcomes raised on saodang_SN.
    static constexpr std::int32_t SD_Action = 1;
    static constexpr std::int32_t SD_Fail = -1;
    static constexpr std::int32_t SD_Success = 2;

    // Takes the period of the sweep timer from the constant
    // "monvta_saodang_time" (seconds) and starts listening to the replies and
    // the server second.
    void onGameInitComplete() override;
    // Stops and drops the sweep timer, removes every listener of saodang_SN
    // and initData_SN and leaves the replies and the server second.
    void destory() override;

    // The store's tower record; null while no store exists.
    std::shared_ptr<gamevo::MonvVO> monvVo() const;

    // The floor to fight next: the record's floor, or the one after it once
    // that floor is won.
    std::int32_t curGuankaId() const;
    bool isInSaodang() const;
    bool hasRewards() const;
    // Every floor cleared: the floor to fight lies above the last row.
    bool isTongguan() const;
    // The rows of the swept floors, saodangStart to saodangEnd inclusive,
    // ascending; ids without a row are skipped, a reversed range is empty.
    Floors getSaodangRewardNodes() const;
    // The floors that drop an item, in table order: built on first use and
    // kept; resetRewardNodes drops them for a test's new tables.
    static const Floors& rewardNodes();
    static void resetRewardNodes();

    // The checks before a challenge, a sweep and a reset; the first failing
    // condition decides.
    JudgeResult couldTiaozhanMonv() const;
    JudgeResult couldSaodang() const;
    JudgeResult couldReset() const;

    // Asks for the tower record while it has not been filled since the game
    // was entered; otherwise raises initData_SN before returning.
    void initMonvtaData();
    // Sets the remaining time and starts the sweep timer (a running one
    // goes on as it is).
    void startSaodang();
    // The remaining time from the record: floors left times the period.
    std::int32_t computeSaodangEndTime() const;

    bool sweepTimerRunning() const;
    // The period of the sweep timer in milliseconds; 0 without the constant.
    double sweepPeriodMs() const { return periodMs_; }

    // The remaining sweep time in seconds that the tower window counts down.
    std::int32_t saodangEndTime = 0;
    rt::Signal<std::int32_t> saodang_SN;
    rt::Signal<> initData_SN;

private:
    void onMessage(const std::string& handler);
    void onReplyCode(const std::string& handler, std::int32_t code);
    void onSecond();
    void onTimer(rt::Event& event);
    void endSweep();
    void unsubscribe();

    std::unique_ptr<rt::Timer> timer_;
    double periodMs_ = 0;
    bool subscribed_ = false;
};

}  // namespace models
