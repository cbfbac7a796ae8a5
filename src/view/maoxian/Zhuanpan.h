// The adventure reward wheel inside the stage window: a disc of four
// segments that spins ten turns onto the outcome of an ordinary challenge,
// two counters that count up to the exp and money won, and, for a chest,
// the reward window. When it hides it asks the stage window to refresh.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace rt {
class DelayedCall;
class MovieClip;
class Tween;
}  // namespace rt
namespace gamevo {
class MaoxianVO;
}
namespace ui {
class FontField;
}
namespace xmldata {
struct Node_copy_maoxian;
}

namespace models {
class RewardsPackData;
}  // namespace models

namespace view {

class Zhuanpan {
public:
    static constexpr double SPIN_SECONDS = 2.2;
    static constexpr double COUNT_SECONDS = 1;
    static constexpr double HIDE_DELAY = 2;
    static constexpr double CHEST_DELAY = 1;
    static constexpr int TURNS = 10;

    // Over the stage window's clip `mc_zhuanpan`; starts hidden with the
    // sparks and the stop effect hidden and stopped.
    explicit Zhuanpan(std::shared_ptr<rt::MovieClip> clip);
    ~Zhuanpan();
    Zhuanpan(const Zhuanpan&) = delete;
    Zhuanpan& operator=(const Zhuanpan&) = delete;

    // The outcome's segment in degrees; none for an outcome outside 1 to 4.
    static bool segmentAngle(std::int32_t jiangliType, double& angle);
    // The angle in the half-open range from -180 up to 180.
    static double normalise(double angle);
    // The chest of an outcome 4 by the record's `boxType`: cash, a card, or
    // one item (the record's when above 0, else the row's).
    static std::shared_ptr<models::RewardsPackData> chestOf(const xmldata::Node_copy_maoxian& row,
                                                            std::int32_t boxType, std::int32_t itemXid);

    // Shows the wheel and spins it for the first record of a challenge
    // reply; a spin still pending (its hide or chest) is cancelled first.
    void showMovie(const std::shared_ptr<gamevo::MaoxianVO>& record);
    // Hides the wheel at once and asks the stage window to refresh.
    void hideMovie();
    // Cancels what is pending, stops the tweens, forgets the record.
    void destory();

    // Called when the spin ends, to let the stage window count its header up.
    std::function<void()> onSpinEnd;

    bool shown() const;
    double angle() const { return angle_; }
    void setAngle(double angle);
    std::int32_t money() const { return money_; }
    void setMoney(std::int32_t money);
    std::int32_t exp() const { return exp_; }
    void setExp(std::int32_t exp);
    // The disc's rotation, the angle normalised.
    double discRotation() const { return normalise(angle_); }
    const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }
    const std::shared_ptr<rt::MovieClip>& disc() const { return disc_; }
    const std::shared_ptr<rt::MovieClip>& stopEffect() const { return huode_; }
    const std::shared_ptr<rt::MovieClip>& spark(int i) const { return i == 1 ? huoxing1_ : huoxing2_; }

private:
    void movieComplete();
    void showBaoxiang();
    void cancelPending();
    void stopTweens();
    static void raise(const std::string& type, bool withWindow);

    std::shared_ptr<rt::MovieClip> clip_;
    std::shared_ptr<rt::MovieClip> disc_;
    std::shared_ptr<rt::MovieClip> huoxing1_;
    std::shared_ptr<rt::MovieClip> huoxing2_;
    std::shared_ptr<rt::MovieClip> huode_;
    std::shared_ptr<ui::FontField> fnt_exp_;
    std::shared_ptr<ui::FontField> fnt_money_;
    std::shared_ptr<gamevo::MaoxianVO> record_;
    std::shared_ptr<rt::Tween> spin_;
    std::shared_ptr<rt::Tween> countExp_;
    std::shared_ptr<rt::Tween> countMoney_;
    std::shared_ptr<rt::DelayedCall> pending_;
    double angle_ = 0;
    std::int32_t money_ = 0;
    std::int32_t exp_ = 0;
    bool destroyed_ = false;
};

}  // namespace view
