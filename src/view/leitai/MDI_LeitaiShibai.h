// The defeat screen's mediator: experience and money cut by the defeat
// factor by the parameter's kind, the get-stronger hint up to its level; a
// tap anywhere else closes the window and then shows a pending level-up,
// the get-stronger button closes it and opens the get-stronger window.
#pragma once

#include <any>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class UserModel;
}
namespace rt {
class Event;
class MouseEvent;
}  // namespace rt

namespace view {

class LeitaiShibaiWindow;

class MDI_LeitaiShibai : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_LeitaiShibai>& d);

    void initialize(const std::any& data) override;

    LeitaiShibaiWindow* view = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void onTap(rt::MouseEvent& event);
    void onBianqiang(rt::Event& event);
};

}  // namespace view
