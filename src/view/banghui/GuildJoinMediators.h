// The mediators of the windows of a player looking for a guild.
// MDI_BanghuiShenqing shows the stored guild list through a name filter that
// lives as long as the window, and redraws on every reply of the list, apply
// and withdraw requests. MDI_BanghuiChuangjian draws the emblems and the
// founding terms once and founds after the checks. MDI_BanghuiChakan asks for
// the details of the guild it was opened with and applies to that guild.
#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
class MouseEvent;
}  // namespace rt

namespace view {

class BanghuiChakanWindow;
class BanghuiChuangjianWindow;
class BanghuiShenqingWindow;

class MDI_BanghuiShenqing : public lightmvc::Mediator {
public:
    // The entry mark of the home's cell: the list is in the store already.
    static inline const std::string Rukou_Dongfu = "dongfu_rukou";

    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiShenqing>& d);
    void initialize(const std::any& data) override;

    // The rows through the filter, the create button and the strip by membership.
    void showList();
    const std::optional<std::string>& filter() const { return filter_; }

    BanghuiShenqingWindow* view = nullptr;

private:
    void onClose(rt::Event& event);
    void onSearch(rt::Event& event);
    void onCreate(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);

    std::optional<std::string> filter_;
};

class MDI_BanghuiChuangjian : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiChuangjian>& d);
    void initialize(const std::any& data) override;

    // The emblem type the founding sends.
    std::int32_t iconType() const { return iconType_; }

    BanghuiChuangjianWindow* view = nullptr;

private:
    void onIcon(rt::MouseEvent& event);
    void onFound(rt::Event& event);
    void onClose(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);

    std::int32_t iconType_ = 1;
};

class MDI_BanghuiChakan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiChakan>& d);
    void initialize(const std::any& data) override;

    BanghuiChakanWindow* view = nullptr;

private:
    // Enabled or not, the same check: its refusal floats.
    void onApply(rt::Event& event);
    void onClose(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);
};

}  // namespace view
