// The gold-mine model: the two mine tables and three constants, the area
// gate, the field's cells, the output, plunder gain and cooldown, the log
// texts, the detail of a tapped mine routed to its window, the two mine
// battles started from the replies and what their return shows.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "models/JinkuangData.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
class JinkuangVO;
class JinkuanglogVO;
class XitongkuangpersonVO;
}  // namespace gamevo

namespace models {

class JinkuangModel : public BaseModel {
public:
    JinkuangModel();
    ~JinkuangModel() override;

    static inline const std::string REQ_GetUserKuangHandler = "GetUserKuangHandler";
    static inline const std::string REQ_GetServerKuangInfoHandler = "GetServerKuangInfoHandler";
    static inline const std::string REQ_GetTargetKuangInfoHandler = "GetTargetKuangInfoHandler";
    static inline const std::string REQ_OccupyKuangHandler = "OccupyKuangHandler";
    static inline const std::string REQ_FushuKuangHandler = "FushuKuangHandler";
    static inline const std::string REQ_LveduoKuangHandler = "LveduoKuangHandler";
    static inline const std::string REQ_GainKuangHandler = "GainKuangHandler";
    static inline const std::string REQ_RetreatKuangHandler = "RetreatKuangHandler";
    static inline const std::string REQ_GetUserInfoKuangHandler = "GetUserInfoKuangHandler";
    static inline const std::string REQ_GatherUserInfoKuangHandler = "GatherUserInfoKuangHandler";

    // The positive result codes of the mine replies.
    static constexpr std::int32_t Success = 1;
    static constexpr std::int32_t KUANG_NO_PEPOLE = 3001;
    static constexpr std::int32_t OCCUPY_MASTER_FIRST = 3002;
    static constexpr std::int32_t FIGHT_MASTER_FIRST = 3003;
    static constexpr std::int32_t ALREADEY_OCCUPY = 3004;
    static constexpr std::int32_t NO_SlAVE_KUANG = 3005;
    static constexpr std::int32_t MASTER_KUANG_NO_PEPOLE = 3006;
    static constexpr std::int32_t SELF_CANNT_FUSHU = 3007;
    static constexpr std::int32_t MASTER_NOT_YOUR_FRIEND = 3008;
    static constexpr std::int32_t YOUR_NOT_MASTER_FRIEND = 3009;
    static constexpr std::int32_t SLAVE_KUANG_HAS_PEPOLE = 3010;
    static constexpr std::int32_t LVEDUO_MASTER_FIRST = 3011;
    static constexpr std::int32_t NOT_YOUR_KUANG = 3012;

    // The log types.
    static constexpr std::int32_t REWARD_LVEDUO = 1;
    static constexpr std::int32_t REWARD_QUGAN = 2;
    static constexpr std::int32_t REWARD_ZIDONGJIESUAN = 3;
    static constexpr std::int32_t REWARD_ZHUKUANG_CHEDUI_JIESUAN = 4;

    using Area = std::shared_ptr<const xmldata::Node_jinkuangrukou>;
    using Mine = std::shared_ptr<const xmldata::Node_jinkuang>;

    // What the model opens and closes, which lives in the views above. The
    // mines' views install it; until then nothing shows.
    struct Display {
        // The area list, then the field of the area (or of none) on top.
        std::function<void(const Area& area)> openMineWindows;
        // The reward window of so much copper.
        std::function<void(int money)> showMoneyReward;
        // The free-mine and the occupied-mine window, with the detail's code.
        std::function<void(std::int32_t code)> openFreeMine;
        std::function<void(std::int32_t code)> openOccupiedMine;
        // Closes the free-mine window when one is open.
        std::function<void()> closeFreeMine;
        // The confirm dialog of the language key; its OK calls the function.
        std::function<void(const std::string& key, std::function<void()> ok)> confirm;
    };
    static void installDisplay(Display display);

    // ---- tables and constants

    static std::vector<Area> getJinkuangrukouList();
    // Every mine of the type, in table order.
    static std::vector<Mine> getJinkuangNodeListByType(std::int32_t type);
    static bool checkIfIsAssistJinkuang(std::int32_t id);
    // Constant "jinkuang_lv"; 0 when the constant is absent.
    int JinkuangNeedLevel() const;
    static double LveduoBili();
    static std::int32_t JiesuanTime();
    // The output times the whole settlement periods in so many seconds; 0
    // for a period that is not positive.
    static std::int32_t computeShouhuoMoney(std::int64_t seconds, std::int32_t output);
    // The produced total times the plunder share, cut toward zero.
    static std::int32_t computeLveduoMoney(std::int32_t total);

    // ---- the player and the field

    bool checkCouldJinru(const xmldata::Node_jinkuangrukou& area) const;
    Area getCouldJinruJinkuangNode() const;
    std::vector<JinkuangData> getJinkuangDataArray(std::int32_t type) const;
    // Whether the player holds a mine of the field shown last.
    bool checkIfIhaveKuang() const;
    // Whether the mine is an assistant of the player's own main mine.
    static bool checkIfIsMyFushuKuang(const gamevo::XitongkuangpersonVO& record);
    // The cooldown's time left as hh:mm or mm:ss; none when no whole second is left.
    std::optional<std::string> getLengqueTime() const;

    // ---- log

    // The entry's template filled in one pass: each value escaped as HTML
    // and put in the first "{i}" of the template only.
    static std::string convertLogToDesc(const gamevo::JinkuanglogVO& entry);
    static std::string getLogType(const gamevo::JinkuanglogVO& entry);

    // ---- actions

    // Opens the window of the tapped mine after "GetTargetKuangInfoHandler".
    static void dealWithJinkuangInfo(std::int32_t code);
    static void occupyJinkuang(std::int32_t id, std::int32_t type);
    // The "already own a mine" dialog; its OK calls the callback.
    static void isMyKuangDo(std::function<void()> callback);
    static void occupySuccessDo();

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

    // The area whose field was opened last.
    Area cacheRukouData;
    std::shared_ptr<gamevo::JinkuangVO> jinkuangVo;
    // The money the last plunder reply with result 1 reported
    // (`extrdata.xitongkuangMoney`), with a battle or without.
    std::int32_t lveduoMoney = 0;
    rt::Signal<> JinkuangLogChange_SN;
    rt::Signal<> XitongkuangChangeSN;

private:
    void onMessage(const std::string& handler, std::int32_t code);
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void unsubscribe();
    static bool wonLastBattle();
    bool subscribed_ = false;
};

}  // namespace models
