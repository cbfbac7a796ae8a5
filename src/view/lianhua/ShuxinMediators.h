// The element conversion's mediator and its element slots. Slot 1 holds the
// main card and its element; slots 2 and 3 the two other elements, each with
// a minor card that pulls the conversion towards it. The mediator shows the
// chances, sends the conversion, and runs the marquee over the three slots
// that stops on the card's new element, then resets the window.
#pragma once

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class DelayedCall;
class Event;
class MovieClip;
class TextField;
class Tween;
}  // namespace rt
namespace ui {
class Position;
}
namespace models {
class AttrChangeModel;
class CardData;
}  // namespace models

namespace view {

class KapaiMc;
class ShuxinZhuanhuanWindow;

// Texts shown by the conversion (language keys).
struct ShuxinTexts {
    static constexpr const char* ChooseFirst = "请先选择转换卡牌";
    static constexpr const char* SlotTip = "转换属性加卡提示";
    static constexpr const char* Failed = "卡牌属性转换失败";
    static constexpr const char* Succeeded = "卡牌属性转换成功";
};

// One element slot: its element, its card, its light.
class MCShuxinZhuanhuan {
public:
    ~MCShuxinZhuanhuan();
    // The slot clip, and for slots 2 and 3 the tip text and the head's place.
    void setMC(std::shared_ptr<rt::MovieClip> clip, bool isMain, std::shared_ptr<rt::TextField> tip,
               std::shared_ptr<ui::Position> head);
    void setAttr(std::int32_t attr);
    void setCard(std::shared_ptr<models::CardData> card);
    // Element 0, no card, light off.
    void reset();
    void showLight();
    void hideLight();
    bool lightShown() const;
    void destory();

    std::int32_t attr() const { return _attr; }
    const std::shared_ptr<models::CardData>& cardData() const { return cardData_; }
    bool isMain() const { return isMain_; }
    const std::shared_ptr<ui::Position>& elementPlace() const { return _pos_shuxing; }

private:
    std::int32_t _attr = 0;
    std::shared_ptr<models::CardData> cardData_;
    bool isMain_ = false;
    std::shared_ptr<rt::MovieClip> clip_;
    std::shared_ptr<rt::MovieClip> _mc_paomadeng;
    std::shared_ptr<ui::Position> _pos_shuxing;
    std::shared_ptr<rt::TextField> tip_;
    std::shared_ptr<ui::Position> head_;
};

class MDI_Shuxinzhuanhuan : public lightmvc::Mediator {
public:
    static constexpr int MaxAttr = 3;
    static constexpr double MarqueeTime = 2;
    static constexpr int MarqueeLaps = 10;
    static constexpr double ResetDelay = 1;

    static void declareInjections(lightmvc::InjectDecl<MDI_Shuxinzhuanhuan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The two elements other than `element` counting up from 1.
    static std::array<std::int32_t, 2> otherElements(std::int32_t element);
    // r = chance x 100 held to 0..100, halves up; not a number reads 0.
    static int percentOf(double chance);

    void chooseMainCard(const std::shared_ptr<models::CardData>& card);
    // k is 2 or 3.
    void chooseMinorCard(const std::shared_ptr<models::CardData>& card, int k);
    void openMainChooser();
    void openMinorChooser(int k);

    const std::shared_ptr<models::CardData>& mainCard() const { return mainCard_; }
    const std::array<MCShuxinZhuanhuan, MaxAttr>& slots() const { return slots_; }
    int showIndex() const { return showIndex_; }
    void setShowIndex(int value);
    bool marqueeRunning() const { return marquee_ != nullptr; }
    bool resetPending() const { return pending_ != nullptr; }

    ShuxinZhuanhuanWindow* shuxinZhuanhuanWindow = nullptr;
    models::AttrChangeModel* attrChangeModel = nullptr;

private:
    void setGailv();
    void fullReset();
    void partialReset();
    void setInput(bool on);
    void startMarquee();
    void stopMovies();
    void onMainFrame(rt::Event& event);
    void onMinorFrame(rt::Event& event);
    void onConvert(rt::Event& event);
    void onMessage(const std::string& handler);
    std::string minorCardsText() const;

    std::shared_ptr<models::CardData> mainCard_;
    std::array<MCShuxinZhuanhuan, MaxAttr> slots_{};
    std::shared_ptr<KapaiMc> shown_;
    int showIndex_ = -1;
    std::int32_t sentElement_ = 0;
    std::shared_ptr<rt::Tween> marquee_;
    std::shared_ptr<rt::DelayedCall> pending_;
};

}  // namespace view
