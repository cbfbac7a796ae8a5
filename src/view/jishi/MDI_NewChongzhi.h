// The recharge window's mediator: loads the tier and cash-tree rows, shows the
// cash and the panels, fills the first-recharge gift once, redraws on every
// fill of the player or money-tree record, and hands a tapped tier to the
// channel's purchase.
#pragma once

#include <any>
#include <memory>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace gamevo {
class UserVO;
class UsertreeVO;
}  // namespace gamevo
namespace models {
class UserModel;
class UserTreeModel;
}  // namespace models
namespace rt {
class Event;
}
namespace xmldata {
struct Node_chongzhi;
}

namespace view {

class NewChongzhiWindow;

class MDI_NewChongzhi : public lightmvc::Mediator {
public:
    // What a tap on the running cash tree shows.
    static constexpr const char* TreeRunningText = "重复购买元宝树提示";

    static void declareInjections(lightmvc::InjectDecl<MDI_NewChongzhi>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    // Cash, panels and rows again, from the records as they are.
    void redraw();

    NewChongzhiWindow* view = nullptr;
    models::UserModel* userModel = nullptr;
    models::UserTreeModel* userTreeModel = nullptr;

private:
    void loadRows();
    void showPanels();
    void fillGift();
    void onTier(const xmldata::Node_chongzhi& row);
    void onTree(const xmldata::Node_chongzhi& row);
    void onClose(rt::Event& e);
    void onVip(rt::Event& e);
    void onLingjiang(rt::Event& e);

    std::shared_ptr<gamevo::UserVO> user_;
    std::shared_ptr<gamevo::UsertreeVO> tree_;
};

}  // namespace view
