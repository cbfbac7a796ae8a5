// The won item's window's mediator: fills the icon and texts, shows use for
// experience items and sell for the others, and answers the controls: sell
// (reported to the tutorial, then confirmed), use, keep (the icon flies to
// the home button; nothing is sent) and close. The sell and use replies act
// only while the bag record is cached. Every close ends with the level-up
// check.
#pragma once

#include <any>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace models {
class ItemModel;
}

namespace view {

class QiyuChushouWindow;

class MDI_QiyuChushou : public lightmvc::Mediator {
public:
    // The button name the tutorial hears when the sell button is pressed.
    static constexpr const char* SellClickName = "btn_chushou";

    static void declareInjections(lightmvc::InjectDecl<MDI_QiyuChushou>& d);

    void initialize(const std::any& data) override;

    QiyuChushouWindow* view = nullptr;
    models::ItemModel* itemModel = nullptr;

private:
    bool isExp() const;
    void onSell(rt::Event& event);
    void onUse(rt::Event& event);
    void onKeep(rt::Event& event);
    void onClose(rt::Event& event);
    void onMessage(const std::string& handler);
    // Closes the window, then shows the level-up window when one is due.
    void closeWindow();
};

}  // namespace view
