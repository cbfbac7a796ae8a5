// The mediators of the stamina and war-flag windows, bound while their
// window is open: each makes one row per item in the slots (the first in
// table order when there are more items than slots; the rest are logged),
// closes the window by its button and destroys its rows with it. The
// stamina one keeps the day's counter, the war-flag one the countdown.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace core {
class QorEvent;
}
namespace models {
class UserModel;
}
namespace net {
class TimerModel;
}
namespace ui {
class Position;
class ProgressManager;
}  // namespace ui
namespace xmldata {
struct Node_item;
}

namespace view {

class Item_Tili;
class QizhiWindow;
class TiliWindow;

class MDI_Tili : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Tili>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    // "{left}/{cap}", empty at a cap of 0.
    void updateCounter();

    const std::vector<std::shared_ptr<Item_Tili>>& rows() const { return rows_; }

    TiliWindow* view = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void onClose(core::QorEvent& e);

    std::vector<std::shared_ptr<Item_Tili>> rows_;
    std::shared_ptr<ui::ProgressManager> counter_;
};

class MDI_Qizhi : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Qizhi>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    // The time to the next flag refresh; unchanged while it has passed.
    void updateTime();

    const std::vector<std::shared_ptr<Item_Tili>>& rows() const { return rows_; }

    QizhiWindow* view = nullptr;
    net::TimerModel* timerModel = nullptr;

private:
    void onClose(core::QorEvent& e);

    std::vector<std::shared_ptr<Item_Tili>> rows_;
};

}  // namespace view
