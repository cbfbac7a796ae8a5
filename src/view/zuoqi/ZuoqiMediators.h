// The mount windows' mediators. MDI_Shoulan pages through the stable's
// slots in their order (unlocked, cash-priced, level-only; each by id),
// keeps the arrows, dots and page text, describes the slot on show with its
// bonus rows, and runs the slot rows' unlock, fit, swap and level-up.
// MDI_ZuoqiChakan lists every mount, releases a spare one for soul pills
// and opens a mount's level-up. MDI_ZuoqiChoose lists every mount once for
// one slot, places the chosen one or takes the slot's mount out.
// MDI_ZuoqiLevelUp shows one mount's level-up with its animated success
// rate, sends the attempt and reports the verdict with its effect clip.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "view/zuoqi/ZuoqiItems.h"

namespace rt {
class Event;
class Tween;
}  // namespace rt
namespace models {
struct LanweiData;
class UserModel;
struct ZuoqiData;
class ZuoqiModel;
}  // namespace models

namespace view {

class ShoulanWindow;
class ZuoqiChakanWindow;
class ZuoqiChooseWindow;
class ZuoqiLevelUpWindow;

// Texts shown by the mount windows (language keys).
struct ZuoqiTexts {
    static constexpr const char* LockedDesc = "栏位尚未解锁,暂无效果";
    static constexpr const char* EmptyDesc = "目前没有装备坐骑,暂无效果";
    static constexpr const char* UnlockAsk = "确定花费元宝解锁栏位";
    static constexpr const char* UnlockDone = "兽栏解锁成功";
    static constexpr const char* NoMountToFit = "目前没有坐骑可以装配";
    static constexpr const char* TopLevel = "已经升至最高等级";
    static constexpr const char* ReleaseAsk = "放生坐骑";
    static constexpr const char* ReleaseDone = "放生成功，获得";
    static constexpr const char* SwapAsk = "正在兽栏中，是否更换";
    static constexpr const char* SameKind = "同种坐骑只能装备一个";
    static constexpr const char* Placed = "装备坐骑成功";
    static constexpr const char* Removed = "卸下坐骑成功";
    static constexpr const char* LevelUpFailed = "坐骑升级失败";
    static constexpr const char* LevelUpDone = "坐骑升级成功";
};

class MDI_Shoulan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Shoulan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // Below 0 puts a first: unlocked, then cash-priced while both are locked,
    // then the smaller id.
    static int compare(const models::LanweiData& a, const models::LanweiData& b);
    // The slots in page order.
    static std::vector<std::shared_ptr<models::LanweiData>> sortedSlots(
        const std::vector<std::shared_ptr<models::LanweiData>>& slots);

    // The slot rows' actions.
    void unlockSlot(const std::shared_ptr<models::LanweiData>& slot);
    void fitSlot(const std::shared_ptr<models::LanweiData>& slot);
    void swapSlot(const std::shared_ptr<models::LanweiData>& slot);
    void levelUpSlot(const std::shared_ptr<models::LanweiData>& slot);

    std::int32_t currentShoulanId() const { return currentShoulanId_; }
    // The rows in page order, for the walk and the guides.
    const std::vector<std::shared_ptr<Item_Shoulan_ShoulanWindow>>& rows() const { return rows_; }

    ShoulanWindow* shoulanWindow = nullptr;
    models::ZuoqiModel* zuoqiModel = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void refresh();
    void fill();
    void drawArrows();
    void drawDesc();
    void openChoice(const std::shared_ptr<models::LanweiData>& slot);
    void onLeft(rt::Event& event);
    void onRight(rt::Event& event);
    void onPage(rt::Event& event);
    void onMessage(const std::string& handler);

    std::int32_t currentShoulanId_ = 1;
    int pageCount_ = 0;
    std::vector<std::shared_ptr<Item_Shoulan_ShoulanWindow>> rows_;
};

class MDI_ZuoqiChakan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_ZuoqiChakan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The rows' actions.
    void release(const models::ZuoqiData& mount);
    void levelUp(const models::ZuoqiData& mount);

    ZuoqiChakanWindow* zuoqiChakanWindow = nullptr;
    models::ZuoqiModel* zuoqiModel = nullptr;

private:
    void refill();
    void onMessage(const std::string& handler);
};

class MDI_ZuoqiChoose : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_ZuoqiChoose>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The choose button of a row.
    void choose(const std::shared_ptr<models::ZuoqiData>& mount);
    // The slot the window was opened for.
    const std::shared_ptr<models::LanweiData>& slot() const { return slot_; }

    ZuoqiChooseWindow* zuoqiChooseWindow = nullptr;
    models::ZuoqiModel* zuoqiModel = nullptr;

private:
    static void place(const models::ZuoqiData& mount, const std::shared_ptr<models::LanweiData>& fallback);
    void onRemove(rt::Event& event);
    void onMessage(const std::string& handler);

    std::shared_ptr<models::LanweiData> slot_;
};

class MDI_ZuoqiLevelUp : public lightmvc::Mediator {
public:
    static constexpr double RatePlayTime = 0.5;
    static constexpr int EffectFps = 30;

    static void declareInjections(lightmvc::InjectDecl<MDI_ZuoqiLevelUp>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // A wire rate held to 0..1: not a number counts as 0.
    static double heldRate(double rate);
    // int(rate x 100) of the held rate.
    static int ratePercent(double rate);
    // "{0}/{1}": int(rate x base) and base; empty for a base of 0.
    static std::string intimacyText(double rate, std::int32_t base);

    std::int32_t petId() const { return petId_; }
    const std::shared_ptr<models::ZuoqiData>& mount() const { return data_; }
    int offsetRate() const { return offsetRate_; }
    void setOffsetRate(int value);
    // The effect's elapsed milliseconds while it plays.
    double effectMs() const { return effectMs_; }
    void setEffectMs(double ms);
    bool effectPlaying() const { return effect_ != nullptr; }
    bool rateTweening() const { return rateTween_ != nullptr; }

    ZuoqiLevelUpWindow* zuoqiLevelUpWindow = nullptr;
    models::ZuoqiModel* zuoqiModel = nullptr;

private:
    void updateShow();
    void playRate(int target);
    void playEffect();
    void stopEffect();
    void stopRate();
    void onLevelUp(rt::Event& event);
    void onClose(rt::Event& event);
    void onMounts();
    void onOptMessage(const std::string& handler, std::int32_t code);

    std::int32_t petId_ = 0;
    std::shared_ptr<models::ZuoqiData> data_;
    ZuoqiPicture picture_;
    int offsetRate_ = 0;
    int rateTarget_ = 0;
    double effectMs_ = 0;
    std::shared_ptr<rt::Tween> rateTween_;
    std::shared_ptr<rt::Tween> effect_;
};

}  // namespace view
