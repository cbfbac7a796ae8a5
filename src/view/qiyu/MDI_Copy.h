// The stage window's mediator: fills the window from its CopyData, counts
// the sweep cooldown down once a second, and answers the fight (stamina,
// then the reset prompt, else the fight), the sweep (the model's sweep
// check), the reset prompt with its reply, and the material button.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace models {
class CopyData;
class MapModel;
class UserModel;
}  // namespace models

namespace view {

class CopyWindow;

class MDI_Copy : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Copy>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    // Count against the limit, and the sweep button's attempts left (never below 0).
    void setTiaozhanNumShow();
    // The cooldown panel: the time left while above 0, hidden at the sweep's
    // VIP level and for a stage not passed (with the sweep button).
    void showLengque();

    CopyWindow* view = nullptr;

private:
    void onTiaozhanClicked(rt::Event& event);
    void onSaodangClicked(rt::Event& event);
    void onCailiaoClicked(rt::Event& event);
    void onClose(rt::Event& event);
    void showResetPrompt();
    static void onQingchuOK(std::int32_t xid);
    void onReply(const std::string& handler, std::int32_t code);
    void onSecond();

    std::shared_ptr<models::CopyData> data_;
    models::MapModel* map_ = nullptr;
    models::UserModel* user_ = nullptr;
};

}  // namespace view
