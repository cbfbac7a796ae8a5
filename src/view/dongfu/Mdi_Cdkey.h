// The gift-code window's mediator, bound while the window is open; it keeps
// no state. Confirm sends the code in its sent form (trimmed, lower case, no
// dashes; an empty code too), or floats "请输入CDKey" while the field was
// never touched. Success floats the pack's name, opens the reward window with
// its content and closes; the four refusals float their texts and keep the
// window. The code is never logged or kept.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace core {
class QorEvent;
}
namespace msg {
struct VossaC2SProto;
}

namespace models {
class RewardsPackDataNew;
}  // namespace models

namespace view {

class CdKeyWindow;

class Mdi_Cdkey : public lightmvc::Mediator {
public:
    static constexpr std::int32_t CD_KEY_WRONG = -47;
    static constexpr std::int32_t ALREADY_LINGQU = -48;
    static constexpr std::int32_t CDKEY_ALREADY_LINGQU = -49;
    static constexpr std::int32_t LIBAO_NOT_EXISTS = -50;

    static void declareInjections(lightmvc::InjectDecl<Mdi_Cdkey>& d);

    void initialize(const std::any& data) override;

    // The bundle of a redeemed pack's rewards text (a JSON object of money,
    // cash and id-to-count objects per kind); text that is not JSON gives an
    // empty bundle.
    static std::shared_ptr<models::RewardsPackDataNew> packOf(const std::string& rewards);
    // The refusal text of a result code, empty for the codes not refused here.
    static std::string refusalText(std::int32_t code);

    CdKeyWindow* view = nullptr;

private:
    void onClose(core::QorEvent& e);
    void onPaste(core::QorEvent& e);
    void onConfirm(core::QorEvent& e);
    void onSuccess(const std::string& handler, const msg::VossaC2SProto& request);
    void onReply(const std::string& handler, std::int32_t code);
};

}  // namespace view
