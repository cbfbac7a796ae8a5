// The codex windows' mediators. MDI_Tujian hands the codex model's entries
// to the list on open and again whenever the claims or the card counts
// change. MDI_TujianXiangqing fills the entry window once: title and
// progress, one page per needed kind with its marks, up to three reward
// cells, the reward box hidden once claimed; the claim button tests the
// progress on every tap, and a successful claim reply opens the reward
// window and closes the entry.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/RewardRow.h"

namespace rt {
class Event;
}
namespace models {
class CardCountModel;
class TujianData;
class TujianModel;
}  // namespace models
namespace xmldata {
struct Node_tujian;
}

namespace view {

class TujianWindow;
class TujianXiangxingWindow;

class MDI_Tujian : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Tujian>& d);
    void initialize(const std::any& data) override;

    TujianWindow* tujianWindow = nullptr;
    models::TujianModel* tujianModel = nullptr;
    models::CardCountModel* cardCountModel = nullptr;

private:
    void refresh();
};

class MDI_TujianXiangqing : public lightmvc::Mediator {
public:
    static constexpr const char* NotReadyTip = "尚未达到领取图鉴条件";

    static void declareInjections(lightmvc::InjectDecl<MDI_TujianXiangqing>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // The rewards of the row in the cells' order: copper, cash, item, card,
    // mount, skill (each only when given).
    static models::RewardRows rewardsOf(const xmldata::Node_tujian& row);

    TujianXiangxingWindow* tujianXiangxingWindow = nullptr;

private:
    void onLingqu(rt::Event& event);
    void onLingquDisabled(rt::Event& event);
    void onPage(rt::Event& event);
    void onOptMessage(const std::string& handler, std::int32_t code);

    std::shared_ptr<models::TujianData> entry_;
};

}  // namespace view
