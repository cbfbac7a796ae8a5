// The stage victory window's mediator: fills experience, money and the drop
// strip from the window's CopyData, plays the victory clip, shows the share
// button when sharing is allowed; a tap anywhere else marks a first clear of
// a map's tenth stage for the map-cleared prompt, offers a newly added chest
// (else the due level-up window), tells the tutorial, then closes.
#pragma once

#include <any>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
class MouseEvent;
}  // namespace rt

namespace view {

class ShengliWindow;

class MDI_Shengli : public lightmvc::Mediator {
public:
    // The click the tutorial's step waits for when the window closes.
    static constexpr const char* CloseClickName = "closeShengliWindow";

    static void declareInjections(lightmvc::InjectDecl<MDI_Shengli>& d);

    void initialize(const std::any& data) override;

    ShengliWindow* view = nullptr;

private:
    void onTap(rt::MouseEvent& event);
    void onShare(rt::Event& event);
};

}  // namespace view
