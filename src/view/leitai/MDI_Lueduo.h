// The plunder window's mediator: asks for targets on opening and on
// "btn_huanyipi", shows the model's rows each time the targets change, and
// closes the window by its close button.
#pragma once

#include <any>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class LueduoModel;
}
namespace rt {
class Event;
}

namespace view {

class LueduoWindow;

class MDI_Lueduo : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Lueduo>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    LueduoWindow* view = nullptr;
    models::LueduoModel* lueduoModel = nullptr;

private:
    void onTargets();
    void onHuanyipi(rt::Event& event);
    void onClose(rt::Event& event);
};

}  // namespace view
