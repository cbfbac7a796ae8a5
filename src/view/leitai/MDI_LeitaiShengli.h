// The victory screen's mediator: fills experience, money and the reward
// strip by the parameter's kind, plays the victory clip, shows the share
// button when sharing is allowed, and on a tap anywhere else closes the
// window, then (after an adventure battle) the adventure's prompts, then the
// level-up window when one is pending.
#pragma once

#include <any>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
class MouseEvent;
}  // namespace rt

namespace view {

class LeitaiShengliWindow;

class MDI_LeitaiShengli : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_LeitaiShengli>& d);

    void initialize(const std::any& data) override;

    LeitaiShengliWindow* view = nullptr;
    // "rank", "maoxian", "monv" or "normal".
    std::string type;

private:
    void onTap(rt::MouseEvent& event);
    void onShare(rt::Event& event);
};

}  // namespace view
