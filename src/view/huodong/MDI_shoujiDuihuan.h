// The merchant window's mediator: the leave countdown each server second
// (never below 0), a random merchant line (a new one per tap on it), the rows
// and fill-ups left; after a successful fill-up or exchange it refills, shows
// a new line and its text, and after an exchange the reward window of the
// request's row.
#pragma once

#include <any>
#include <cstddef>
#include <optional>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class ShoujiModel;
}
namespace msg {
struct VossaC2SProto;
}
namespace rt {
class Event;
}

namespace view {

class ShoujiDuihuanWindow;

class MDI_shoujiDuihuan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_shoujiDuihuan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The rows and the fill-ups left, from the model.
    void refill();
    // A merchant line at random; nothing shown without lines.
    void showRandomLine();
    void showTime();

    ShoujiDuihuanWindow* view = nullptr;
    models::ShoujiModel* shoujiModel = nullptr;

private:
    void onClose(rt::Event& e);
    void onTalk(rt::Event& e);
    void onSecond();
    void onReply(const std::string& handler, const msg::VossaC2SProto& request);
};

}  // namespace view
