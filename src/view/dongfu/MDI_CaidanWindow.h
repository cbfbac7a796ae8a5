// The system menu's mediator, bound while the menu is open: the labels and
// the shown service buttons by the channel's support flags and the feature
// switches, the grid packed from them, the toggles following the settings
// store, the account actions, and the comrade recruitment, whose window opens
// once the recruitment model reports a change.
#pragma once

#include <any>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace core {
class QorEvent;
}
namespace models {
class ZhanyouModel;
}

namespace view {

class CaidanWindow;

class MDI_CaidanWindow : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_CaidanWindow>& d);

    void initialize(const std::any& data) override;

    // The OK of the log-out dialog.
    void logout();

    bool zhanyouDataArrived() const { return dataArrived_; }
    bool zhanyouWanted() const { return wanted_; }

    CaidanWindow* view = nullptr;
    models::ZhanyouModel* zhanyouModel = nullptr;

private:
    void fill();
    void refreshToggles(int value = 0);
    void onButton(core::QorEvent& e);
    void onZhanyouUpdate();
    void openZhanyou();

    bool dataArrived_ = false;
    bool wanted_ = false;
};

}  // namespace view
