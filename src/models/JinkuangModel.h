// The gold-mine model, so far the level that opens the mines and the two
// mine battles: the switch into them on the occupy and plunder replies that
// bring a fight, and what their return shows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "models/BaseModel.h"

namespace models {

class JinkuangModel : public BaseModel {
public:
    JinkuangModel();
    ~JinkuangModel() override;

    static inline const std::string REQ_OccupyKuangHandler = "OccupyKuangHandler";
    static inline const std::string REQ_LveduoKuangHandler = "LveduoKuangHandler";

    // What the returns show, which lives in the views above: the mine
    // entrance and the mine field windows of an area, and the reward window
    // of a plundered sum. The mines' views install it; until then nothing shows.
    struct Display {
        std::function<void(int areaType)> openMineWindows;
        std::function<void(int money)> showMoneyReward;
    };
    static void installDisplay(Display display);

    // Constant "jinkuang_lv"; 0 when the constant is absent.
    int JinkuangNeedLevel() const;

    void onGameInitComplete() override;
    void destory() override;

    // After an expel battle: the mine windows of the cached area, then
    // "驱赶成功" when the battle was won, else "驱赶失败".
    void quganResult();
    // After a plunder battle: the mine windows of the cached area; when won
    // with a gain above 0, the reward window of that money; when won with a
    // gain of 0 or less, "掠夺成功", and when lost, "掠夺失败", each with the
    // gain's absolute value as argument.
    void lveduoResult();

    // The mine area the player is in.
    std::int32_t cacheKuangType = 0;
    // The money the last plunder reply with result 1 reported
    // (`extrdata.xitongkuangMoney`), with a battle or without.
    double lveduoMoney = 0;

private:
    void onMessage(const std::string& handler);
    void unsubscribe();
    static bool wonLastBattle();
    bool subscribed_ = false;
};

}  // namespace models
