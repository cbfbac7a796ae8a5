// The timed events' model: which events the hub lists and in which order,
// the progress record of every event, and the client-side checks, costs and
// counts the event pages run before they send a request.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "models/JudgeResult.h"

#include "gamevo/AttrValue.h"

namespace gamevo {
class BaseVo;
class HuodongdetailVO;
class HuodongswitchVO;
}  // namespace gamevo
namespace xmldata {
struct Node_huodong;
struct Node_huodong_guaguale;
struct Node_kapai;
}  // namespace xmldata

namespace models {

// One entry of the event list: its switch record (none for the stamina
// claims and the worship, which are always listed) and its event-table row.
class HuodongData {
public:
    HuodongData(std::shared_ptr<gamevo::HuodongswitchVO> switchVo,
                std::shared_ptr<const xmldata::Node_huodong> row);

    std::shared_ptr<gamevo::HuodongswitchVO> huodongSwitchVo;
    std::shared_ptr<const xmldata::Node_huodong> xml;
    int priority() const;
};

// One card-flip slot, numbered from 1 in the order of the progress record's list.
class HuodongChoukaData {
public:
    int pos = 0;
    std::int32_t cardXid = 0;
    // The owned card the slot gave; above 0 once flipped.
    double cid = 0;
    std::shared_ptr<const xmldata::Node_kapai> cardNode;
    bool hasReward() const { return cid > 0; }
};

class HuodongControlModel : public BaseModel {
public:
    static constexpr const char* HuodongType_Tili = "tili";
    static constexpr const char* HuodongType_Canbai = "canbai";
    static constexpr const char* HuodongType_Chongji = "chongji";
    static constexpr const char* HuodongType_Chongzhi = "chongzhi";
    static constexpr const char* HuodongType_Laba = "laba";
    static constexpr const char* HuodongType_Zhuanpan = "zhuanpan";
    static constexpr const char* HuodongType_Chouka = "fanpai";
    static constexpr const char* HuodongType_Guaguale = "guaguale";
    static constexpr std::int32_t Tili_ID = 1;
    static constexpr std::int32_t Canbai_ID = 2;
    // The only event ids that may be listed.
    static bool isActiveHuodong(std::int32_t id);

    using HuodongList = std::vector<std::shared_ptr<HuodongData>>;
    using ChoukaList = std::vector<std::shared_ptr<HuodongChoukaData>>;
    using GuagualeNodes = std::vector<std::shared_ptr<const xmldata::Node_huodong_guaguale>>;

    HuodongControlModel();
    ~HuodongControlModel() override;

    // Binds the progress record and hears the switch list, the record's card
    // slots and the event-list replies.
    void onGameInitComplete() override;
    void destory() override;

    // ---- the event list, built on a read while absent or stale
    const HuodongList& huodongArray();
    // The entry of that type, or null; of two entries of one type the later.
    std::shared_ptr<HuodongData> getHuodongData(std::string_view type);

    // The progress record (the store's), bound at initialisation.
    std::shared_ptr<gamevo::HuodongdetailVO> huodongDetail;
    // The tier of the last level-race and recharge claim sent.
    std::int32_t cacheLvLingquId = 0;
    std::int32_t cacheChongzhiLinquId = 0;

    // Refuses "活动还没有开始" before the start and "活动已经结束了" after the
    // end; both ends are inside.
    static JudgeResult checkHuodongTime(double time, double start, double end);
    // The number of bet-tier rows.
    static int getLabaMaxTimes();

    // ---- level race and recharge rewards: false until the record was filled
    bool checkIfLevelRewardAreadyLingqu(std::int32_t tierId) const;
    bool checkIfChongzhiRewardAreadyLingqu(std::int32_t tierId) const;

    // ---- wheel
    JudgeResult couldStartZhuanpan() const;

    // ---- card flip
    const ChoukaList& getHuodongChoukaDataArray();
    // The slot of that number (from 1), or null.
    std::shared_ptr<HuodongChoukaData> getChoukaDataByIndex(int pos);
    bool couldChouka() const { return true; }
    JudgeResult couldChoukaByIndex(int pos) const;
    JudgeResult couldShilianChouka() const;
    std::int32_t getChoukaCost() const;
    std::int32_t getShilianCost() const;

    // ---- scratch card
    // max(0, allowed - used), never below 0 nor above the 32-bit range.
    std::int32_t guagualeCount() const;
    std::int32_t guagualeCost() const;
    GuagualeNodes getGuagualeJiangciNodes() const;
    GuagualeNodes getGuagualeRewardNodes() const;
    JudgeResult couldGuaguale() const;

    bool listStale() const { return listStale_; }

private:
    void buildList();
    void buildChouka();
    void onSwitches(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void onDetailChange(std::string_view name, const gamevo::AttrValue&, const gamevo::AttrValue&,
                        gamevo::BaseVo&);
    void onMessage(const std::string& handler);
    void stopListening();
    std::int64_t cash() const;

    HuodongList list_;
    std::map<std::string, std::shared_ptr<HuodongData>, std::less<>> byType_;
    bool listBuilt_ = false;
    bool listStale_ = false;
    ChoukaList chouka_;
    std::map<int, std::shared_ptr<HuodongChoukaData>> choukaByPos_;
    bool choukaStale_ = true;
    bool listening_ = false;
};

}  // namespace models
