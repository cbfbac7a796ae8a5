// The state and rules of the two events always present in the hub: the
// stamina claims inside two daily windows and the daily worship. The claim
// counts, worship days and worship row come only from the replies; the
// window and day tests read the server clock afresh on every call.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

namespace gamevo {
class HuodongVO;
}

namespace models {

class HuoDongModel : public BaseModel {
public:
    // A claim window's begin and end on the clock; hours and minutes.
    struct ClaimWindow {
        int beginHour = 0;
        int beginMinute = 0;
        int endHour = 0;
        int endMinute = 0;
    };

    HuoDongModel();
    ~HuoDongModel() override;

    // Binds the record and reads the claim settings once.
    void onGameInitComplete() override;
    void destory() override;

    // The window test of the first and the second window at the server clock,
    // in the device's time zone; seconds do not count. A window whose text
    // was malformed never opens (not begun).
    JudgeResult getLingqu1State() const;
    JudgeResult getLingqu2State() const;
    // Window 1, or window 2 for any other number: "已经领取" at the count
    // limit, else the window test with "已经结束" or "尚未开始".
    JudgeResult couldLingqu(int window) const;
    // Sends "Lingquhandler".
    void lingqu();
    // The server clock and the last worship fall on different local days.
    bool couldCanbai() const;

    // The window test of one window at a local hour and minute.
    static JudgeResult windowTest(const std::optional<ClaimWindow>& window, int hour, int minute);
    // "HH:MM~HH:MM" into its two texts and the window; the window is empty
    // for a text without "~" or ":" in each half, or with parts that are no
    // whole numbers.
    static std::optional<ClaimWindow> parseWindow(const std::string& text, std::string* begin = nullptr,
                                                  std::string* end = nullptr);

    std::shared_ptr<gamevo::HuodongVO> huodongVo;
    std::string noonBegainTime;
    std::string noonEndTime;
    std::string afternoonBegainTime;
    std::string afternoonEndTime;
    std::int32_t lingquMaxLimit = 0;
    std::int32_t lingquNum = 0;

private:
    void readSettings();

    std::optional<ClaimWindow> noon_;
    std::optional<ClaimWindow> afternoon_;
};

}  // namespace models
