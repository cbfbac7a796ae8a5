// The player model: wraps the store's player record and answers the level,
// capacity, affordability and limit checks that features run before sending
// a request; sends the automatic courage and war-flag refreshes when due.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "gamevo/AttrValue.h"
#include "global/PlayerGuideManager.h"
#include "models/BaseModel.h"
#include "models/JudgeResult.h"
#include "models/LanweiData.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
class UserVO;
}  // namespace gamevo

namespace net {
class TimerModel;
}

namespace xmldata {
struct Node_item;
struct Node_level;
struct Node_tili;
struct Node_vip;
}  // namespace xmldata

namespace models {

class UserModel : public BaseModel {
public:
    // The level reported when no level row opens a line-up slot.
    static constexpr std::int32_t MaxLevel = 100;
    // The last level at which defeat screens show their hint.
    static constexpr std::int32_t ShowShiBaiTexiaoLv = 120;
    // After a refused or failed refresh the model waits this long (server
    // time, ms) before it asks again, so that a refusal is not repeated every
    // second and a lost request does not stop the refresh for good.
    static constexpr double RefreshRetryDelay = 30000;

    // Builds one locked, empty slot per row of the stable table.
    UserModel();
    ~UserModel() override;

    // Hands the player's tutorial step to the tutorial with its completion.
    void onGameInitComplete() override;
    // What the tutorial's completion rules read: the tutorial switch and the
    // ids of the table's first step (the row after the warning row) and of
    // its last row.
    static global::PlayerGuideManager::Rules tutorialRules();
    // Removes the listeners of the model's signals and its own subscriptions.
    void destory() override;

    // ---- level, capacity and feature gates
    std::int32_t MaxChuzhenNum() const;
    std::int32_t getUnLockLevelByPosId(std::int32_t pos) const;
    std::int32_t chikashu() const;
    static std::int32_t computeChikashu(std::int32_t level, std::int32_t vipLevel);
    std::int32_t MaxFriendsNum() const;
    bool friendNumCouldAfford(std::int32_t count) const;
    std::shared_ptr<const xmldata::Node_vip> getVipNode() const;
    std::int32_t ZuoqiOpenNeedLevel() const;
    bool isZuoqiCouldUse() const;
    bool couldShowShibaiTeXiao() const;
    bool couldShowLevelUp() const { return levelChange_; }
    void resetUserLevelChange() { levelChange_ = false; }
    bool isShouchong() const;
    std::int32_t getClearTiaozhanCost() const;
    // Constant "yuanbaoshuItemId", -1 when it is missing.
    static std::int32_t yuanbaoshuItemId();

    // ---- affordability (an amount equal to the holding passes)
    bool couldUseMoneyBuy(std::int32_t n) const;
    bool cashCouldAfford(std::int32_t n) const;
    bool TiliCouldAfford(std::int32_t n) const;
    bool flagCouldAfford(std::int32_t n) const;
    bool canFlagAfford(std::int32_t n) const;
    bool couldShengwangBuy(std::int32_t n) const;
    bool couldUseJifenBuy(std::int32_t n) const;

    // ---- stamina
    std::int32_t tiliMaxUseNum() const;
    bool couldUseTiliCard() const;
    bool couldLingquTili() const;
    const std::vector<std::shared_ptr<const xmldata::Node_tili>>& tiliXmllist() const;
    // The item row of each stamina row, in table order (rows without one left out).
    std::vector<std::shared_ptr<const xmldata::Node_item>> itemTiliArray() const;

    // ---- courage
    std::int32_t getYongqiGoumaiCash() const;
    std::int32_t buyMax() const;
    std::int32_t couldBuyYongqiAccount() const;
    std::int32_t hasBuy() const;
    JudgeResult couldAddYongqi() const;
    std::int32_t yongqiSendCount() const { return yongqiSendCount_; }
    std::int32_t yongqiSendMax() const;
    bool hasSendFriendYongqi(std::int32_t uid) const;
    JudgeResult couldYongqiSend() const;
    static std::int32_t caclcSendYongqiByLevel(std::int32_t level);
    void updateSendFriends();

    // ---- VIP reward and recharge counts
    JudgeResult couldGetVipReward() const;
    std::int32_t getChongzhiZhensongCount(std::int32_t productId) const;
    bool hasItemChongzhiZhensong(std::int32_t productId) const;

    // ---- stable slots
    std::vector<std::shared_ptr<LanweiData>>& lanweiDataArray() { return lanweiDataArray_; }
    std::shared_ptr<LanweiData> getLanweiDataByPosId(std::int32_t id) const;
    void setLanweiPetInfo();
    JudgeResult couldJiesuoLanwei(const LanweiData& slot) const;

    // Whether a refresh of that kind has been sent and not finished yet.
    bool yongqiRefreshInFlight() const { return yongqi_.inFlight; }
    bool flagRefreshInFlight() const { return flag_.inFlight; }

    // The store's player record, taken at initialisation.
    std::shared_ptr<gamevo::UserVO> userVo;
    // Level rows of userLevel and userLevel + 1 (none at the top level).
    std::shared_ptr<const xmldata::Node_level> currentLevelNode;
    std::shared_ptr<const xmldata::Node_level> nextLevelNode;

    // (previous VIP level, new VIP level).
    rt::Signal<std::int32_t, std::int32_t> vipLevelChangSignal;
    rt::Signal<> userLevelChangeSN;
    rt::Signal<> yongqiFreshSN;

private:
    // One automatic refresh: whether a request is out, and the server time
    // before which the model does not ask again after a refusal or failure.
    struct Refresh {
        bool inFlight = false;
        double notBefore = 0;
    };

    void onChangAttr(std::string_view name, const gamevo::AttrValue& newValue,
                     const gamevo::AttrValue& oldValue, gamevo::BaseVo& record);
    void onSecond();
    void onMessage(const std::string& handler);
    void onOptMessage(const std::string& handler, std::int32_t code);
    void onTransportFailure(const std::string& handler, const std::string& failure);
    // A refresh request of `handler` ended without success.
    void refreshFailed(const std::string& handler);
    void readLevelNodes();
    void markLanwei();
    void unsubscribe();

    std::vector<std::shared_ptr<LanweiData>> lanweiDataArray_;
    std::int32_t yongqiSendCount_ = 0;
    std::unordered_set<std::int32_t> yongqiSendFriends_;
    Refresh yongqi_;
    Refresh flag_;
    bool levelChange_ = false;
    bool subscribed_ = false;
    net::TimerModel* clock_ = nullptr;
};

}  // namespace models
