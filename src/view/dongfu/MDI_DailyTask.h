// The daily task window's mediator: allows the feature jumps while the
// window is open, places the chest markers along the score bar, keeps one
// chest controller (TaskBaoxiang) per chest, refreshes the list, the bar and
// the chests on every change of the model, and answers a chest claim's
// reply with the reward window of the chest that request named.
#pragma once

#include <any>
#include <array>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class DailyquestModel;
struct DailyquestRewardData;
}  // namespace models
namespace msg {
struct VossaC2SProto;
}
namespace rt {
class Event;
class MouseEvent;
class MovieClip;
}  // namespace rt
namespace ui {
class ProgressManager;
}

namespace view {

class DailyTaskWindow;

// One chest: its clip with the glow (`mc_yindao`) and the claimed mark
// (`mc_yilingqu`), and its record. A tap claims it when the model allows,
// else floats the reason.
class TaskBaoxiang {
public:
    TaskBaoxiang(std::shared_ptr<rt::MovieClip> clip, std::shared_ptr<models::DailyquestRewardData> data,
                 models::DailyquestModel* model);
    ~TaskBaoxiang();
    TaskBaoxiang(const TaskBaoxiang&) = delete;
    TaskBaoxiang& operator=(const TaskBaoxiang&) = delete;

    // The claimed mark as the record says; the glow shown and playing while
    // the chest can be claimed, else hidden and stopped.
    void refresh();
    // Stops listening and stops the glow.
    void destroy();
    void tap();

    const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }
    const std::shared_ptr<rt::MovieClip>& glow() const { return glow_; }
    const std::shared_ptr<rt::MovieClip>& claimedMark() const { return claimed_; }

private:
    void onTap(rt::MouseEvent& e);

    std::shared_ptr<rt::MovieClip> clip_;
    std::shared_ptr<models::DailyquestRewardData> data_;
    models::DailyquestModel* model_;
    std::shared_ptr<rt::MovieClip> glow_;
    std::shared_ptr<rt::MovieClip> claimed_;
};

class MDI_DailyTask : public lightmvc::Mediator {
public:
    static constexpr int RewardNum = 3;

    static void declareInjections(lightmvc::InjectDecl<MDI_DailyTask>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    void refresh();

    // Null for a chest without a row.
    TaskBaoxiang* chest(int i) const { return chests_[i].get(); }
    const std::shared_ptr<ui::ProgressManager>& scoreBar() const { return pro_jifen_; }

    DailyTaskWindow* view = nullptr;
    models::DailyquestModel* dailyModel = nullptr;

private:
    void onClose(rt::Event& e);
    void onMessageMax(const std::string& handler, const msg::VossaC2SProto& request);

    std::array<std::unique_ptr<TaskBaoxiang>, RewardNum> chests_;
    std::shared_ptr<ui::ProgressManager> pro_jifen_;
};

}  // namespace view
