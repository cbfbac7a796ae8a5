// The equipment window's mediator: builds the window's lists once when it
// binds and closes the window by its close button.
#pragma once

#include <any>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}

namespace view {

class ZhuangbeiWindow;

class MDI_Zhuangbei : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Zhuangbei>& d);
    void initialize(const std::any& data) override;

    ZhuangbeiWindow* zhuangbeiWindow = nullptr;

private:
    void onClose(rt::Event& event);
};

}  // namespace view
