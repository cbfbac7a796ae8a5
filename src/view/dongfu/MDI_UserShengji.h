// The level-up window's mediator, bound while the window is open: it shows
// the player's present level and clears the player model's level-change
// mark, at the open and on each later level-up while the window stays open.
#pragma once

#include <any>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class UserModel;
}

namespace view {

class ShengjiWindow;

class MDI_UserShengji : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_UserShengji>& d);

    void initialize(const std::any& data) override;
    // Shows the player's level in the window and clears the level-change
    // mark; nothing without the window or the player's record.
    void updateShow();

    ShengjiWindow* view = nullptr;
    models::UserModel* userModel = nullptr;
};

// Installs the level-up window's openers into the shared views' feature
// links: whether one is open, opening one, refreshing the open one.
void installDongfuLinks();

}  // namespace view
