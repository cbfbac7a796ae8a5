// The level-up window's mediator, bound while the window is open: it fills
// the five rows from the player's level (the previous one is the level just
// below), slides them in once, and on a tap closes the window after the
// bond gift at its level or the offer of the level's guide. A further
// level-up while it is open refreshes the texts without a second slide.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace core {
class QorEvent;
}
namespace models {
class UserModel;
}
namespace rt {
class MovieClip;
class Timeline;
}  // namespace rt

namespace view {

class ShengjiWindow;

class MDI_UserShengji : public lightmvc::Mediator {
public:
    // How far right the rows start, how long each slides and the step between them.
    static constexpr double SlideDistance = 400;
    static constexpr double SlideSeconds = 0.7;
    static constexpr double SlideStagger = 0.2;

    static void declareInjections(lightmvc::InjectDecl<MDI_UserShengji>& d);

    void initialize(const std::any& data) override;
    // Clears the slide-in, then the listeners.
    void destroy() override;
    // Fills the texts anew and clears the level-change mark; nothing without
    // the window or the player's record.
    void updateShow();

    // The slide-in while it runs.
    const std::shared_ptr<rt::Timeline>& timeline() const { return timeline_; }

    ShengjiWindow* view = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void slideIn();
    void clearTimeline();
    void onTapped(core::QorEvent& e);

    std::shared_ptr<rt::Timeline> timeline_;
    // The rows the slide-in moves, for stopping their tweens.
    std::vector<std::weak_ptr<rt::MovieClip>> slid_;
};

// Installs the level-up window's openers into the shared views' feature
// links (whether one is open, opening one, refreshing the open one) and the
// stamina, war-flag, VIP and friends windows into the window links.
void installDongfuLinks();

}  // namespace view
