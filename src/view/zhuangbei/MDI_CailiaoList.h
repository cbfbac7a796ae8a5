// The material-sources window's mediator: the item's name, description and
// icon (none of it without the item's row), the list of the stages that drop
// the item as the map model orders them, and the close button.
#pragma once

#include <any>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}

namespace view {

class CailiaoListWindow;

class MDI_CailiaoList : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_CailiaoList>& d);
    void initialize(const std::any& data) override;

    CailiaoListWindow* cailiaoListWindow = nullptr;

private:
    void onClose(rt::Event& event);
};

}  // namespace view
