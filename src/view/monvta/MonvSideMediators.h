// The mediators of the tower's four small windows, each bound while its
// window is open.
#pragma once

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class MonvModel;
}
namespace rt {
class Event;
}

namespace view {

class MonvSaodang;
class MonvLibaoWindow;
class MonvBaoxiangChakanWindow;
class MonvPamingWindow;

// The typed sweep target: digits only, leading zeros skipped; empty is 0.
// A number too long for the check reads as the largest value, so any input
// above the best floor, however long, is refused as above it.
std::int64_t readSweepTarget(std::string_view typed);

// The sweep set-up: the target lies in (next floor, best floor]; the
// preparation reply starts the model's sweep and closes the window.
class MDI_MonvSaodang : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_MonvSaodang>& d);
    void initialize(const std::any& data) override;

    MonvSaodang* view = nullptr;
    models::MonvModel* monvModel = nullptr;

private:
    void onOk(rt::Event& event);
    void onClose(rt::Event& event);
    void onMessage(const std::string& handler);
};

// The sweep rewards: item totals per item id (in order of first drop), the
// money sum and the last floor reached; both buttons claim and close.
class MDI_MonvLibao : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_MonvLibao>& d);
    void initialize(const std::any& data) override;

    MonvLibaoWindow* view = nullptr;
    models::MonvModel* monvModel = nullptr;

private:
    void onClaim(rt::Event& event);
};

// The floor rewards: one row per floor that drops items.
class MDI_MonvBaoxiang : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_MonvBaoxiang>& d);
    void initialize(const std::any& data) override;

    MonvBaoxiangChakanWindow* view = nullptr;

private:
    void onClose(rt::Event& event);
};

// The ranking: asked on each opening; the reply's rows, in their order.
class MDI_MonvPaming : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_MonvPaming>& d);
    void initialize(const std::any& data) override;

    MonvPamingWindow* view = nullptr;
    models::MonvModel* monvModel = nullptr;

private:
    void onClose(rt::Event& event);
    void onMessage(const std::string& handler);
};

}  // namespace view
