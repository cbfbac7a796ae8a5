// The stage window's mediator: plays the adventure music; fills the header
// (plain, or counting exp and money up after a spin); lists the chapter's
// middle stages and selects the challenged or the furthest open one, or
// relists the small stages of the selected one in place; hands a challenge
// reply to the wheel; opens the courage popup; shows the level-up window
// after the refresh the wheel asks for. Closing returns the music to the
// background one.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
class Tween;
}  // namespace rt
namespace ui {
class Button;
}
namespace gamevo {
class MaoxianVO;
}
namespace models {
class MaoxianModel;
class MaoxianZhongguanData;
class UserModel;
}  // namespace models

namespace view {

class Maoxian2Window;

class MDI_Maoxian2 : public lightmvc::Mediator {
public:
    static constexpr double COUNT_SECONDS = 1;

    static void declareInjections(lightmvc::InjectDecl<MDI_Maoxian2>& d);

    void initialize(const std::any& data) override;
    void destroy() override;

    // The trial button of the small stage row at list position `i`; none
    // when no row shows that position.
    std::shared_ptr<ui::Button> getBtnShilian(int i) const;
    // Refreshes the header: the courage bar, level, cash and cards at once,
    // a changed level's exp limit at once, then exp and money counting from
    // what they show to the player's values in 1 s.
    void showTweenText();
    // The middle stage selected now; none while nothing is.
    std::shared_ptr<models::MaoxianZhongguanData> selectedZhongguan() const;

    Maoxian2Window* view = nullptr;
    // Set when the middle stage list must be built again: at the start and
    // after a middle stage opens.
    bool hasNewZhongguan = false;

    // What the header's counted values show now.
    double shownExp() const { return shownExp_; }
    void setShownExp(double exp);
    double shownMoney() const { return shownMoney_; }
    void setShownMoney(double money);

private:
    void showData(bool tween);
    void setHeader();
    // The courage bar, level, cash and cards.
    void setHeaderQuick();
    void setYongqi();
    void listXiaoguan(const models::MaoxianZhongguanData& stage, bool fresh);
    void stopCounting();

    void onZhongguanSelected(rt::Event& event);
    void onRefreshWindow(rt::Event& event);
    void onChallenge(std::shared_ptr<gamevo::MaoxianVO> record);
    void onZhongguanOpened(std::int32_t mid);
    void onUserChanged();
    void onYongqiFresh();
    void onAdd(rt::Event& event);
    void onClose(rt::Event& event);

    models::MaoxianModel* model_ = nullptr;
    models::UserModel* user_ = nullptr;
    std::shared_ptr<rt::Tween> counting_;
    double shownExp_ = 0;
    double shownMoney_ = 0;
};

}  // namespace view
