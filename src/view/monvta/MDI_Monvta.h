// The tower window's mediator, bound while the window is open. Until the
// tower model reports its state ready the window stays blank and deaf; then
// it wires the controls, the replies, the server second and the sweep
// outcomes, and shows the floor after a transition. Every change of floor
// plays the transition and shows the window 0.3 s later; closing the window
// drops the listeners, the delayed shows and the transition's tweens, while
// the model's sweep goes on.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class MonvModel;
struct JudgeResult;
}  // namespace models
namespace net {
class TimerModel;
}
namespace rt {
class Event;
class MouseEvent;
}  // namespace rt

namespace view {

class MonvtaWindow;

class MDI_Monvta : public lightmvc::Mediator {
public:
    // The transition's fades and the delay of the show after it, in seconds.
    static constexpr double FADE_SECONDS = 0.3;
    static constexpr double SHOW_DELAY = 0.3;

    static void declareInjections(lightmvc::InjectDecl<MDI_Monvta>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    // True while the window shows the floor just won with the next-floor target.
    bool showGoNext() const { return _showGoNext; }
    bool ready() const { return ready_; }

    MonvtaWindow* view = nullptr;
    models::MonvModel* monvModel = nullptr;
    net::TimerModel* timerModel = nullptr;

private:
    void blank();
    void onReady();
    void showView();
    void secondTick();
    void playTransition(const std::optional<std::string>& text);
    void showLater();
    void proceessJudge(const models::JudgeResult& result);
    void nextFloorShown();

    void onTiaozhan(rt::MouseEvent& event);
    void onXiayiceng(rt::MouseEvent& event);
    void onChongzhi(rt::Event& event);
    void onLingqu(rt::Event& event);
    void onChakan(rt::Event& event);
    void onPaiming(rt::Event& event);
    void onSaodang(rt::Event& event);
    void onClose(rt::Event& event);
    void onMessage(const std::string& handler);
    void onSaodangOutcome(std::int32_t code);

    bool _showGoNext = false;
    bool ready_ = false;
};

}  // namespace view
