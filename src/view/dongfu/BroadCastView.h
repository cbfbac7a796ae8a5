// The home's notice ticker on the strip clip "mc_xitonggonggao": one notice
// at a time enters at the strip's right edge and moves 3 points left every
// 30 ms (a timer of its own, apart from frames and the server clock); once
// its end has passed 22 points from the strip's left edge the next notice is
// taken off the front of the notice model's queue. An empty queue asks the
// model once for its fixed notices, then the ticker waits for the model's
// next change. The notice poll runs while the ticker lives.
#pragma once

#include <memory>

namespace rt {
class Event;
class MovieClip;
class TextField;
class Timer;
}  // namespace rt

namespace models {
class BroadMessageModel;
}

namespace view {

class BroadCastView {
public:
    static constexpr double MoveSpeed = 3;
    static constexpr double DerWidth = 22;
    static constexpr double UpdateDelay = 30;

    // Starts at once: the poll's first request goes out and the first tick,
    // 30 ms later, takes the first notice.
    explicit BroadCastView(std::shared_ptr<rt::MovieClip> strip);
    ~BroadCastView();
    BroadCastView(const BroadCastView&) = delete;
    BroadCastView& operator=(const BroadCastView&) = delete;

    // Stops the timer and the poll, leaves the model and empties the strip; a
    // second call does nothing.
    void destroy();

    const std::shared_ptr<rt::TextField>& field() const { return field_; }
    // A notice is crossing the strip (the timer runs).
    bool moving() const;

private:
    void onTimer(rt::Event& event);
    void onModelUpdate();
    void takeNext();

    std::shared_ptr<rt::MovieClip> strip_;
    std::shared_ptr<rt::TextField> field_;
    std::unique_ptr<rt::Timer> UpdateTimer;
    models::BroadMessageModel* model_ = nullptr;
    double stripWidth_ = 0;
    // The fixed notices were asked for since the last notice was taken.
    bool fadeAsked_ = false;
};

}  // namespace view
