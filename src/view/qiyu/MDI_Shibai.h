// The stage defeat window's mediator: fills experience and money (the
// stage's times the defeat modulus, cut toward zero), shows the hint up to
// its level, offers the card-upgrade guide 0.1 s after binding (not when the
// window closed before); a tap closes it and shows the due level-up window,
// the get-stronger button closes it and opens the get-stronger window.
#pragma once

#include <any>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
class MouseEvent;
}  // namespace rt
namespace models {
class UserModel;
}

namespace view {

class ShibaiWindow;

class MDI_Shibai : public lightmvc::Mediator {
public:
    static constexpr double GuideOfferDelay = 0.1;

    static void declareInjections(lightmvc::InjectDecl<MDI_Shibai>& d);

    void initialize(const std::any& data) override;
    // Also cancels a card-upgrade offer still waiting.
    void destroy() override;

    ShibaiWindow* view = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void onTap(rt::MouseEvent& event);
    void onBianqiang(rt::Event& event);
    void offerCardUpgradeGuide();
};

}  // namespace view
