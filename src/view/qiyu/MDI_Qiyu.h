// The chapter chest window's mediator: fills the window from its chest
// (texts, picture, rewards from place 1, the claim button or the buy panel,
// the transition), keeps the player's cash, money and card count fresh, and
// answers the controls: claim at once, buy after the money or cash check and
// a confirmation, cancel (the due level-up window, then close). A successful
// "DrawCopyBoxHandler" opens the item window (bought) or the reward window
// (free) and closes the chest window; a failed claim of a free chest closes
// it as its cancel would, since the window has no other way out.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace models {
class CardModel;
class CopyBoxModel;
struct CopyBoxData;
class UserModel;
}  // namespace models

namespace view {

class QiyuWindow;

class MDI_Qiyu : public lightmvc::Mediator {
public:
    static inline const std::string Tag_Reward = "reward";
    static inline const std::string Tag_Buy = "buy";
    // The button name the tutorial hears when the buy button is pressed.
    static constexpr const char* BuyClickName = "btn_goumai";
    static constexpr double GuochangSeconds = 0.3;

    static void declareInjections(lightmvc::InjectDecl<MDI_Qiyu>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    QiyuWindow* view = nullptr;
    models::UserModel* userModel = nullptr;
    models::CardModel* cardModel = nullptr;
    models::CopyBoxModel* copyBoxModel = nullptr;

private:
    bool isBuy() const;
    void showRewards();
    void showTag();
    void playGuochang();
    void refreshUser();
    void refreshCards();
    void onLingqu(rt::Event& event);
    void onGoumai(rt::Event& event);
    void onQuxiao(rt::Event& event);
    void confirmBuy();
    void onMessage(const std::string& handler);
    void onOptMessage(const std::string& handler, std::int32_t code);

    std::shared_ptr<models::CopyBoxData> box_;
};

}  // namespace view
