// The stage sweep: while the window is open the story map model raises no
// battle; one entry at a time, its fight sent 3 s after the entry was
// added, never two in flight; each reply fills the last entry with the
// result and a snapshot of the stage, and the next step reads the attempts
// and stamina the reply left. "扫荡完毕" keeps the window; a failed fight
// closes it. Closing cancels a pending fight, then shows a due level-up.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class DelayedCall;
class Event;
}  // namespace rt
namespace models {
class CopyData;
class MapModel;
}  // namespace models

namespace view {

class SaodangWindow;
struct SaodangEntry;

class MDI_Saodang : public lightmvc::Mediator {
public:
    // Seconds between the start of an entry and its fight request.
    static constexpr double SaodangWaitTime = 3;

    static void declareInjections(lightmvc::InjectDecl<MDI_Saodang>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    const std::vector<std::shared_ptr<SaodangEntry>>& dataArray() const { return _dataArray; }
    bool fightPending() const { return static_cast<bool>(delayed_); }
    bool fightInFlight() const { return inFlight_; }

    SaodangWindow* view = nullptr;

private:
    void step1_wait();
    void step2_tiaozhan();
    void showList();
    void onReply(const std::string& handler, std::int32_t code);
    void onClose(rt::Event& event);

    std::shared_ptr<models::CopyData> _copyData;
    std::vector<std::shared_ptr<SaodangEntry>> _dataArray;
    models::MapModel* map_ = nullptr;
    std::shared_ptr<rt::DelayedCall> delayed_;
    bool inFlight_ = false;
    bool started_ = false;
};

}  // namespace view
