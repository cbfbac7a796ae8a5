// The mediators of the card operation and card view windows: the taps of
// their buttons, and the replies that close them (while open, each listens to
// the game server's successful replies and closes on its own handlers only).
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/ChuzhenModel.h"

namespace rt {
class Event;
}
namespace models {
class CardData;
}

namespace view {

class CardActionWindow;
class CardOptWindow;
class ChakanWindow;

// Details, level up and evolve, as both windows do them.
class MDI_CardActions : public lightmvc::Mediator {
public:
    void destroy() override;

protected:
    void bindActions(CardActionWindow& window);
    std::shared_ptr<models::CardData> card_;
    CardActionWindow* actionWindow_ = nullptr;

private:
    void onXiangqing(rt::Event& event);
    void onShengji(rt::Event& event);
    void onJinhua(rt::Event& event);
};

class MDI_CardOpt : public MDI_CardActions {
public:
    static constexpr const char* BuzhenTip = "布阵成功";
    static constexpr const char* XiexiaTip = "卸下美人成功";

    static void declareInjections(lightmvc::InjectDecl<MDI_CardOpt>& d);
    void initialize(const std::any& data) override;

    CardOptWindow* cardOptWindow = nullptr;
    models::ChuzhenModel* chuzhenModel = nullptr;

private:
    void onGenghuan(rt::Event& event);
    void onXiexia(rt::Event& event);
    void onMessage(const std::string& handler);

    // The line-up as it was when the change was asked for.
    models::ChuzhenModel::SlotObject working_;
};

class MDI_Chakan : public MDI_CardActions {
public:
    static constexpr const char* DeployedTip = "出阵卡牌不能出售";
    static constexpr const char* ConfirmKey = "出售卡牌";
    static constexpr const char* SoldTip = "出售成功，获得铜币";

    static void declareInjections(lightmvc::InjectDecl<MDI_Chakan>& d);
    void initialize(const std::any& data) override;

    ChakanWindow* chakanWindow = nullptr;
    models::ChuzhenModel* chuzhenModel = nullptr;
    // The sale price of the card sent for sale, shown on the reply.
    int storePrice = 0;

private:
    void onChushou(rt::Event& event);
    void onMessage(const std::string& handler);
};

}  // namespace view
