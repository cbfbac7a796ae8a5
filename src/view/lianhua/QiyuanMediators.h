// The wish windows' mediators. MDI_Qiyuan shows the stones, the price and
// the ten slots, sends the wishes and plays the marquee of one wish or the
// blink of five over the slots before it shows what was won. MDI_ChooseQiyuan
// lists the owned cards whose fragment a slot may take and pins the chosen
// card's fragment.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "view/lianhua/QiyuanMC.h"

namespace rt {
class DelayedCall;
class Event;
class Timeline;
class Tween;
}  // namespace rt
namespace models {
class QiyuanModel;
}

namespace view {

class ChooseQiyuanKapaiWindow;
class QiyuanWindow;

// Texts shown by the wish windows (language keys).
struct QiyuanTexts {
    static constexpr const char* Placed = "放置卡牌碎片成功";
    static constexpr const char* NothingWon = "祈愿未获得奖励";
};

class MDI_Qiyuan : public lightmvc::Mediator {
public:
    static constexpr int QiYuanNum = 10;
    static constexpr double LapTime = 0.5;
    static constexpr double StopTime = 2;
    static constexpr double BlinkTime = 2;
    static constexpr double ResultDelay = 1;

    static void declareInjections(lightmvc::InjectDecl<MDI_Qiyuan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // Opens the fragment chooser of that slot.
    void selectQiyuanKapai(std::int32_t posId);
    // The marquee towards slot p (1 to 10; anything else ends on slot 10).
    void showPaomaDonghua(std::int32_t p);
    // The blink of five wishes, ending on every hit slot.
    void showWulianEffect();

    bool movieFlag() const { return movieFlag_; }
    int dist() const { return dist_; }
    void setDist(int value);
    int round() const { return round_; }
    void setRound(int value);
    const std::array<QiyuanMC, QiYuanNum>& slots() const { return slots_; }
    bool loaded() const { return loaded_; }

    QiyuanWindow* qiyuanWindow = nullptr;
    models::QiyuanModel* qiyuanModel = nullptr;

private:
    void setShow();
    void lightOnly(int slot);
    void allLights(bool on);
    void showQiyuanResult();
    void showRewards();
    void stopMovies();
    void onOnce(rt::Event& event);
    void onFive(rt::Event& event);
    void onMessage(const std::string& handler);

    std::array<QiyuanMC, QiYuanNum> slots_{};
    bool movieFlag_ = false;
    bool loaded_ = false;
    int dist_ = 1;
    int round_ = 0;
    std::shared_ptr<rt::Timeline> timeline_;
    std::shared_ptr<rt::Tween> blink_;
    std::shared_ptr<rt::DelayedCall> result_;
};

class MDI_ChooseQiyuan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_ChooseQiyuan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // Pins the fragment of that card kind in the slot, when it has one; closes the chooser.
    void chooseCard(std::int32_t kapaiXid);
    std::int32_t posId() const { return posId_; }

    ChooseQiyuanKapaiWindow* chooseQiyuanKapaiWindow = nullptr;
    models::QiyuanModel* qiyuanModel = nullptr;

private:
    std::int32_t posId_ = 0;
};

}  // namespace view
