// The four event-game pages of the hub: the scratch card, the bet reels, the
// card flip and the prize wheel. Each shows its event from the progress
// record, asks the event model's check before it sends, plays the outcome on
// the frame clock once the reply is merged (clip player, frame timers,
// animations, a tween, delayed calls) and ends in the reward window (the
// flip in the card's details). A page destroyed mid-show stops only its own
// timelines, without their completions: nothing opens or logs afterwards.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ui/Base_Item.h"
#include "view/huodong/IHuodongItem.h"

namespace core {
class _AnimateInterface;
class Timer;
}  // namespace core
namespace msg {
struct VossaC2SProto;
}
namespace rt {
class DelayedCall;
class DisplayObject;
class Event;
class MouseEvent;
class MovieClip;
class Sprite;
class TextField;
class Tween;
}  // namespace rt
namespace ui {
class Button;
class FontField;
class Position;
}  // namespace ui
namespace xmldata {
struct Node_huodong_guaguale;
struct Node_huodong_zhuanpan;
}  // namespace xmldata
namespace models {
class HuodongControlModel;
}

namespace view {

class KapaiChouquMc;
class KapaiChouquView;

// The animations, frame timers, tweens and delayed calls a page started,
// stopped together without their completions; the rest of the client's run on.
class HuodongTimelines {
public:
    HuodongTimelines() = default;
    HuodongTimelines(const HuodongTimelines&) = delete;
    HuodongTimelines& operator=(const HuodongTimelines&) = delete;
    ~HuodongTimelines();

    void push(std::shared_ptr<core::_AnimateInterface> animation);
    // A frame timer firing once, `ms` of accumulated frame time later.
    void hold(std::int32_t ms, std::function<void()> then);
    void delay(double seconds, std::function<void()> then);
    void keep(std::shared_ptr<rt::Tween> tween);
    void stopAll();
    // Whether a delayed call of this page is still to fire.
    bool delayPending() const;

private:
    std::vector<std::shared_ptr<core::_AnimateInterface>> animations_;
    std::vector<std::shared_ptr<core::Timer>> timers_;
    std::vector<std::shared_ptr<rt::DelayedCall>> calls_;
    std::vector<std::shared_ptr<rt::Tween>> tweens_;
};

// ---- scratch card

// A prize slot of the scratch card: the icon in `pos_jiangli`, "x" and the
// amount in `fnt_jiangli`. An empty row empties the slot.
class GuaguaJiangli {
public:
    explicit GuaguaJiangli(std::shared_ptr<rt::MovieClip> slot);
    void show(const std::shared_ptr<const xmldata::Node_huodong_guaguale>& row);
    void destory();

    const std::shared_ptr<ui::FontField>& amountText() const { return _fnt_jiangli; }
    const std::shared_ptr<ui::Position>& iconPlace() const { return _pos_jiangli; }

private:
    std::shared_ptr<rt::MovieClip> slot_;
    std::shared_ptr<ui::Position> _pos_jiangli;
    std::shared_ptr<ui::FontField> _fnt_jiangli;
};

class Item_Huodong_Guaguale : public ui::Base_Item, public IHuodongItem {
public:
    static constexpr int Slots = 8;
    static constexpr int CoatingFps = 24;
    static constexpr double RewardDelay = 1.5;

    Item_Huodong_Guaguale();
    ~Item_Huodong_Guaguale() override;

    std::string itemClassName() const override { return "Scene_Huodong_Guaguale"; }
    const std::string& type() const override { return type_; }
    void setType(const std::string& type) override { type_ = type; }
    void destory() override;

    void tapScratch();
    bool revealing() const { return revealing_; }

    const std::shared_ptr<ui::Button>& scratchButton() const { return _btn_guayigua; }
    const std::shared_ptr<ui::FontField>& costText() const { return _fnt_cost_num; }
    const std::shared_ptr<ui::FontField>& countText() const { return _fnt_cishu; }
    const std::shared_ptr<ui::FontField>& periodText() const { return _fnt_huodongshijian; }
    const std::shared_ptr<rt::MovieClip>& coating() const { return _mc_guajiang; }
    // Slot 1 to 8.
    GuaguaJiangli& slot(int n) { return *slots_.at(static_cast<std::size_t>(n - 1)); }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void show();
    void onScratch(rt::Event& e);
    void onMessage(const std::string& handler);
    void openReward();
    void stopListening();

    std::string type_;
    std::shared_ptr<ui::Button> _btn_guayigua;
    std::shared_ptr<ui::FontField> _fnt_cost_num;
    std::shared_ptr<ui::FontField> _fnt_cishu;
    std::shared_ptr<ui::FontField> _fnt_huodongshijian;
    std::shared_ptr<rt::MovieClip> _mc_guajiang;
    std::vector<std::unique_ptr<GuaguaJiangli>> slots_;
    HuodongTimelines timelines_;
    bool revealing_ = false;
    bool listening_ = false;
};

// ---- bet reels

class Item_Huodong_Laba_HuodongWindow : public ui::Base_Item, public IHuodongItem {
public:
    static constexpr int Reels = 5;
    static constexpr double FullSpeed = 1000;
    static constexpr double SlowDown = 0.95;
    static constexpr double StopSpeed = 200;
    static constexpr double ReelDelayMs = 200;
    static constexpr double Arrived = 0.01;
    static constexpr double RewardDelay = 1;
    static constexpr std::int64_t MaxShown = 99999;

    enum class ReelState { Stopped, FullSpeed, SlowingDown, Stopping };

    Item_Huodong_Laba_HuodongWindow();
    ~Item_Huodong_Laba_HuodongWindow() override;

    std::string itemClassName() const override { return "Scene_Huodong_Caishen"; }
    const std::string& type() const override { return type_; }
    void setType(const std::string& type) override { type_ = type; }
    void destory() override;

    // A tap on the bet button, enabled or not.
    void tapBet();
    // The reels at full speed (only from stopped), then their destination.
    void startRoll();
    void setDestination(std::int64_t cash);
    // Every strip back to 0, the reels stopped and the page shown; nothing
    // after the page's end.
    void reset();

    ReelState state() const { return state_; }
    double reelOffset(int k) const { return reels_.at(static_cast<std::size_t>(k)).offset; }
    double reelSpeed(int k) const { return reels_.at(static_cast<std::size_t>(k)).speed; }
    double digitHeight() const { return h_; }
    // The digit reel k shows at rest (0 the ones).
    int reelDigit(int k) const;
    const std::shared_ptr<rt::Sprite>& strip(int k) const {
        return reels_.at(static_cast<std::size_t>(k)).strip;
    }

    const std::shared_ptr<ui::Button>& betButton() const { return _btn_xiazhu; }
    const std::shared_ptr<ui::FontField>& costText() const { return _fnt_cash_xiazhu; }
    const std::shared_ptr<ui::FontField>& cashText() const { return _fnt_cash_xianyou; }
    const std::shared_ptr<ui::FontField>& leftText() const { return _fnt_shengyucishu; }
    const std::shared_ptr<ui::FontField>& allText() const { return _fnt_cishu; }
    const std::shared_ptr<ui::FontField>& maxText() const { return _fnt_cash_max_get; }
    const std::shared_ptr<ui::FontField>& countdownText() const { return _fnt_daojishi; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    struct Reel {
        std::shared_ptr<rt::Sprite> strip;
        double offset = 0;
        double speed = 0;
        double delay = 0;
        double destination = 0;
        bool moving = false;
    };

    void show();
    void onBet(rt::Event& e);
    void onReply(const std::string& handler, std::int32_t code);
    void onSecond();
    void onFrame(rt::Event& e);
    void place(Reel& reel, double offset);
    void openReward();
    void stopListening();

    std::string type_;
    std::shared_ptr<ui::Button> _btn_xiazhu;
    std::shared_ptr<ui::FontField> _fnt_cash_xiazhu;
    std::shared_ptr<ui::FontField> _fnt_cash_xianyou;
    std::shared_ptr<ui::FontField> _fnt_shengyucishu;
    std::shared_ptr<ui::FontField> _fnt_cishu;
    std::shared_ptr<ui::FontField> _fnt_cash_max_get;
    std::shared_ptr<ui::FontField> _fnt_daojishi;
    std::array<Reel, Reels> reels_{};
    double h_ = 0;
    ReelState state_ = ReelState::Stopped;
    std::int32_t lastClock_ = 0;
    std::int64_t win_ = 0;
    HuodongTimelines timelines_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool listening_ = false;
};

// ---- card flip

class Item_Huodong_Chouka : public ui::Base_Item, public IHuodongItem {
public:
    static constexpr int Slots = 6;
    static constexpr int GatherSlot = 5;
    static constexpr const char* CardBack = "image_kapai_back";

    Item_Huodong_Chouka();
    ~Item_Huodong_Chouka() override;

    std::string itemClassName() const override { return "Scene_Huodong_Chouka"; }
    const std::string& type() const override { return type_; }
    void setType(const std::string& type) override { type_ = type; }
    void destory() override;

    void tapShuffle();
    void tapDrawAll();
    void tapSlot(int slot);

    int buttonState() const { return buttonState_; }
    int shuffledState() const { return shuffled_; }
    bool shuffling() const { return shuffling_; }
    // The card view of slot 1 to 6; null where the slot has no card.
    std::shared_ptr<KapaiChouquView> card(int slot) const;
    const std::shared_ptr<ui::Position>& place(int slot) const {
        return places_.at(static_cast<std::size_t>(slot - 1));
    }

    const std::shared_ptr<ui::Button>& shuffleButton() const { return _btn_chouqu; }
    const std::shared_ptr<ui::Button>& drawAllButton() const { return _btn_yijianchouka; }
    const std::shared_ptr<ui::FontField>& drawAllCost() const { return _fnt_yijian_cost_num; }
    const std::shared_ptr<ui::FontField>& costText() const { return _fnt_cost_num; }
    const std::shared_ptr<rt::DisplayObject>& freeLabel() const { return _fnt_free; }
    const std::shared_ptr<rt::DisplayObject>& cashIcon() const { return _mc_cost_yuanbao; }
    const std::shared_ptr<ui::FontField>& periodText() const { return _fnt_huodongshijian; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void priceShow();
    void cardLeftTest();
    void setButtonState(int state);
    void dealCards();
    void reloadFronts();
    void shuffle(const std::vector<int>* flipping);
    void moveOut(int slot);
    void cardHome();
    void reveal();
    void flip(int slot, int ms, bool toFront, std::function<void()> then = {});
    void move(int slot, int ms, int toSlot, std::function<void()> then);
    void openDetails(int slot);
    void onShuffle(rt::Event& e);
    void onDrawAll(rt::Event& e);
    void onReply(const std::string& handler, const msg::VossaC2SProto& request);
    void stopListening();

    std::string type_;
    std::array<std::shared_ptr<ui::Position>, Slots> places_{};
    std::array<std::shared_ptr<KapaiChouquView>, Slots> cards_{};
    std::array<std::shared_ptr<KapaiChouquMc>, Slots> fronts_{};
    std::shared_ptr<ui::Button> _btn_chouqu;
    std::shared_ptr<ui::Button> _btn_yijianchouka;
    std::shared_ptr<ui::FontField> _fnt_yijian_cost_num;
    std::shared_ptr<ui::FontField> _fnt_cost_num;
    std::shared_ptr<rt::DisplayObject> _fnt_free;
    std::shared_ptr<rt::DisplayObject> _mc_cost_yuanbao;
    std::shared_ptr<rt::DisplayObject> _mc_chouqu_jieshu;
    std::shared_ptr<ui::FontField> _fnt_huodongshijian;
    HuodongTimelines timelines_;
    int buttonState_ = 1;
    int shuffled_ = 1;
    bool shuffling_ = false;
    bool drawAll_ = false;
    std::vector<int> remaining_;
    bool listening_ = false;
};

// ---- prize wheel

// A prize slot of the wheel: its clip, its row and its rest angle; the
// icon opens a card's details or floats the reward's text.
class ZhuanpanReward {
public:
    ZhuanpanReward(std::shared_ptr<rt::MovieClip> slot,
                   std::shared_ptr<const xmldata::Node_huodong_zhuanpan> row, int slotNumber);
    void destory();

    const std::shared_ptr<const xmldata::Node_huodong_zhuanpan>& row() const { return row_; }
    int slotNumber() const { return slotNumber_; }
    double angle() const { return angle_; }
    const std::shared_ptr<ui::FontField>& amountText() const { return _fnt_jiangli; }
    const std::shared_ptr<ui::Position>& iconPlace() const { return _pos_jiangli; }
    void tapIcon();

private:
    std::shared_ptr<rt::MovieClip> slot_;
    std::shared_ptr<const xmldata::Node_huodong_zhuanpan> row_;
    int slotNumber_;
    double angle_;
    std::shared_ptr<ui::Position> _pos_jiangli;
    std::shared_ptr<ui::FontField> _fnt_jiangli;
    std::shared_ptr<ui::FontField> _fnt_name;
    bool listening_ = false;
};

class Item_Huodong_Zhuanpan : public ui::Base_Item, public IHuodongItem {
public:
    static constexpr int Prizes = 10;
    static constexpr double SpinSeconds = 2.2;
    static constexpr double Turns = 5;
    static constexpr double ShineSeconds = 1;

    Item_Huodong_Zhuanpan();
    ~Item_Huodong_Zhuanpan() override;

    std::string itemClassName() const override { return "Scene_Huodong_Zhuanpan"; }
    const std::string& type() const override { return type_; }
    void setType(const std::string& type) override { type_ = type; }
    void destory() override;

    void tapSpin();
    bool spinning() const { return spinning_; }
    double angle() const { return angle_; }
    // Stores the angle and turns the wheel to it, brought into [-180, 180).
    void setAngle(double value);
    const std::string& log() const { return log_; }
    // The prize of row id 1 to 10; null where none was placed.
    ZhuanpanReward* prize(int rowId) const;

    const std::shared_ptr<rt::MovieClip>& wheel() const { return _mc_zhuanpan; }
    const std::shared_ptr<rt::MovieClip>& shine() const { return _mc_shanshuo; }
    const std::shared_ptr<ui::Button>& spinButton() const { return _btn_start; }
    const std::shared_ptr<ui::FontField>& costText() const { return _fnt_cost_num; }
    const std::shared_ptr<rt::DisplayObject>& freeLabel() const { return _fnt_free; }
    const std::shared_ptr<rt::DisplayObject>& cashIcon() const { return _mc_cost_yuanbao; }
    const std::shared_ptr<rt::TextField>& logField() const { return _fnt_huojiangjilu; }
    const std::shared_ptr<ui::FontField>& periodText() const { return _fnt_huodongshijian; }

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void show();
    void onSpin(rt::Event& e);
    void onMessage(const std::string& handler);
    void finish();
    void stopListening();

    std::string type_;
    std::shared_ptr<rt::MovieClip> _mc_zhuanpan;
    std::shared_ptr<rt::MovieClip> _mc_shanshuo;
    std::shared_ptr<rt::DisplayObject> _mc_zhuanpan_cost;
    std::shared_ptr<ui::Button> _btn_start;
    std::shared_ptr<ui::FontField> _fnt_cost_num;
    std::shared_ptr<rt::DisplayObject> _fnt_free;
    std::shared_ptr<rt::DisplayObject> _mc_cost_yuanbao;
    std::shared_ptr<rt::TextField> _fnt_huojiangjilu;
    std::shared_ptr<ui::FontField> _fnt_huodongshijian;
    std::map<int, std::unique_ptr<ZhuanpanReward>> prizes_;
    HuodongTimelines timelines_;
    ZhuanpanReward* target_ = nullptr;
    double angle_ = 0;
    std::string log_;
    bool spinning_ = false;
    bool listening_ = false;
};

}  // namespace view
