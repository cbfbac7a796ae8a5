// The card-draw windows' mediators. MDI_NewXuanxiuxuanze keeps the hub's
// money, count, prices and countdowns current and opens each draw after its
// check. MDI_NewXuanxiu plays the six-card pick: the reveal, the shuffle, the
// pick and the change of batch. MDI_JingXuan draws the premium single draw
// and opens its ten-draw. MDI_NewShilianchou sends a ten-draw and reveals its
// ten cards. Each stops only its own animations, frame timers and delayed
// call when its window closes, without their completions.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "runtime/ListenerKey.h"

namespace core {
class _AnimateInterface;
class Timer;
}  // namespace core
namespace gamevo {
class BaseVo;
class CardVO;
}  // namespace gamevo
namespace models {
class CardModel;
class UserModel;
class XuanxiuModel_V2;
}  // namespace models
namespace net {
class TimerModel;
}
namespace rt {
class DelayedCall;
class DisplayObject;
class Event;
class Timeline;
}  // namespace rt
namespace ui {
class Position;
}

namespace view {

class JingxuanWindow;
class KapaiChouquMc;
class KapaiChouquView;
class NewShilianchouWindow;
class NewXuanxiuWindow;
class NewXuanxiuxuanzeWindow;

// The texts the draw windows share.
struct XuanxiuTexts {
    static constexpr const char* CardsFull = "持卡数已达上限";
    static constexpr const char* Now = "本次";
    static constexpr const char* Free = "免费";
    static constexpr const char* FreeAfter = "后免费";
    static constexpr const char* FreeThisTime = "本次免费";
    static constexpr const char* PityLeft = "再抽次数必定获得";
    static constexpr const char* PityNow = "本次抽取必定中";
};

// The owned cards of the latest card-list change heard since the last request.
class CardChangeWatch {
public:
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void clear() { cards_.clear(); }
    const std::vector<std::shared_ptr<gamevo::CardVO>>& cards() const { return cards_; }
    // The first changed card of that kind, or null.
    std::shared_ptr<gamevo::CardVO> byXid(std::int32_t xid) const;

private:
    std::vector<std::shared_ptr<gamevo::CardVO>> cards_;
};

class MDI_NewXuanxiuxuanze : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_NewXuanxiuxuanze>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // For the tutorial: the open-audition entry.
    std::shared_ptr<rt::DisplayObject> getHaixuanBtn() const;

    NewXuanxiuxuanzeWindow* view = nullptr;

private:
    void onSecond();
    void onUser();
    void onCards(std::string_view);
    void showCount();
    void onHaixuan(rt::Event& e);
    void onHaixuanShilian(rt::Event& e);
    void onJingxuan(rt::Event& e);
    void onClose(rt::Event& e);
    void openPick();

    models::XuanxiuModel_V2* xuanxiuModel = nullptr;
    models::UserModel* userModel = nullptr;
    models::CardModel* cardModel = nullptr;
    net::TimerModel* timerModel = nullptr;
};

// The frame animations, frame timers and delayed calls a mediator started,
// stopped together without their completions.
class OwnAnimations {
public:
    ~OwnAnimations();
    void push(std::shared_ptr<core::_AnimateInterface> animation);
    // A frame timer firing once, `ms` of accumulated frame time later.
    void hold(std::int32_t ms, std::function<void()> then);
    void delay(double seconds, std::function<void()> then);
    void stopAll();

private:
    std::vector<std::shared_ptr<core::_AnimateInterface>> animations_;
    std::vector<std::shared_ptr<core::Timer>> timers_;
    std::vector<std::shared_ptr<rt::DelayedCall>> calls_;
};

class MDI_NewXuanxiu : public lightmvc::Mediator {
public:
    static constexpr int Places = 6;

    static void declareInjections(lightmvc::InjectDecl<MDI_NewXuanxiu>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    NewXuanxiuWindow* view = nullptr;
    models::XuanxiuModel_V2* xuanxiuModel = nullptr;
    net::TimerModel* timerModel = nullptr;

    const std::array<std::shared_ptr<KapaiChouquView>, Places>& cardViews() const { return views_; }
    bool acceptsTaps() const { return acceptTaps_; }
    bool changing() const { return changing_; }

private:
    void tick();
    void loadFronts();
    void flip(int i, int ms, bool toFront, std::function<void()> then = {});
    void move(int i, int ms, const ui::Position& place, std::function<void()> then = {});
    void onChouqu(rt::Event& e);
    void onHuanyipi(rt::Event& e);
    void onClose(rt::Event& e);
    void onCardTap(int place);
    void onMessage(const std::string& handler);
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void revealPick();
    void revealBatch();
    void setButtons(bool draw, bool change);
    void showGuideLayer(bool visible);

    std::array<std::shared_ptr<KapaiChouquMc>, Places> fronts_;
    std::array<std::shared_ptr<KapaiChouquView>, Places> views_;
    std::array<rt::ListenerKey, Places> tapKeys_;
    OwnAnimations animations_;
    bool acceptTaps_ = false;
    bool changing_ = false;
    bool closed_ = false;
    std::optional<double> obtainedId_;
};

class MDI_JingXuan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_JingXuan>& d);
    void initialize(const std::any& data) override;

    JingxuanWindow* view = nullptr;

    // Draws the prices and the pity text.
    void display();

private:
    void onChouyici(rt::Event& e);
    void onChoushici(rt::Event& e);
    void onClose(rt::Event& e);
    void drawOnce();
    void drawTen();
    void send(std::int32_t cash);
    void onOptMessage(const std::string& handler, std::int32_t code);
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);

    models::XuanxiuModel_V2* xuanxiuModel = nullptr;
    CardChangeWatch changed_;
};

class MDI_NewShilianchou : public lightmvc::Mediator {
public:
    static constexpr int Places = 10;
    // The ten fly-ins start this many seconds apart.
    static constexpr double Stagger = 0.08;

    static void declareInjections(lightmvc::InjectDecl<MDI_NewShilianchou>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    NewShilianchouWindow* view = nullptr;
    models::XuanxiuModel_V2* xuanxiuModel = nullptr;

    const std::vector<std::shared_ptr<KapaiChouquView>>& cardViews() const { return views_; }
    const std::shared_ptr<rt::Timeline>& timeline() const { return timeline_; }
    // Builds the reveal of the last ten-draw of the window's kind.
    void reveal();

private:
    void send();
    void clearReveal();
    void onAgain(rt::Event& e);
    void onClose(rt::Event& e);
    void onMessage(const std::string& handler);
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);

    std::vector<std::shared_ptr<KapaiChouquMc>> fronts_;
    std::vector<std::shared_ptr<KapaiChouquView>> views_;
    std::shared_ptr<rt::Timeline> timeline_;
    CardChangeWatch changed_;
};

}  // namespace view
