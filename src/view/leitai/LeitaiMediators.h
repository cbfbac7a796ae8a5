// The chest windows' mediators. MDI_Leitai fills the chest list with a row
// per band in table order and writes the last rank, again on every change
// of the opponents; its close reports "btn_closeBox" to the level guide.
// MDI_Baoxiang fills the claimed chest: counts, prestige, the model's last
// rank and, from the VIP level "vip_shengwang" on, "+" and the prestige
// again; it plays the chest clip.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace models {
class LeitaiModel;
class UserModel;
}  // namespace models
namespace rt {
class Event;
}
namespace ui {
class Button;
}

namespace view {

class BaoxiangWindow;
class Item_BaoxiangItem_LeitaiScene;
class LeitaiWindow;

class MDI_Leitai : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Leitai>& d);
    void initialize(const std::any& data) override;
    // Stops listening, takes each row out of the list and destroys it.
    void destroy() override;

    // For the level guide: the close button.
    std::shared_ptr<ui::Button> getCloseBtn() const;
    const std::vector<std::shared_ptr<Item_BaoxiangItem_LeitaiScene>>& rows() const { return rows_; }

    LeitaiWindow* view = nullptr;
    models::LeitaiModel* leitaiModel = nullptr;

private:
    void showLastRank();
    void onClose(rt::Event& event);

    std::vector<std::shared_ptr<Item_BaoxiangItem_LeitaiScene>> rows_;
};

class MDI_Baoxiang : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Baoxiang>& d);
    void initialize(const std::any& data) override;

    BaoxiangWindow* view = nullptr;
    models::LeitaiModel* leitaiModel = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void onClose(rt::Event& event);
};

}  // namespace view
