// The mediators of the level-up and evolve card choices: each fills its list
// once with the offered cards in their order (the fodder choice again after
// every change) and hands the choice to the opener's function.
#pragma once

#include <any>
#include <memory>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/IGridItem.h"
#include "view/meiren/CardChoice.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
}
namespace models {
class CardData;
class CardModel;
class ChuzhenModel;
class UserModel;
}  // namespace models

namespace view {

class ChooseCardWindow;
class ChooseJinhuaWindow;
class ChooseShengjiWindow;
class ChooseTunshiWindow;

// The part the main-card and evolve-card choices share.
class MDI_ChooseOneCard : public lightmvc::Mediator {
public:
    // Hands the card to the opener's function, then closes the window.
    void onChooseFunc(const std::shared_ptr<models::CardData>& card);
    // The choose button of the first row, or none.
    std::shared_ptr<ui::Button> getFirsetChooseItem() const;

    models::CardModel* cardModel = nullptr;
    models::ChuzhenModel* chuzhenModel = nullptr;

protected:
    void fill(ChooseCardWindow* window, const cardchoice::Cards& offered, ui::GridItemClass rowClass);
    ChooseCardWindow* window_ = nullptr;

private:
    void onClose(rt::Event& event);
};

class MDI_ChooseShengji : public MDI_ChooseOneCard {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_ChooseShengji>& d);
    void initialize(const std::any& data) override;
    ChooseShengjiWindow* view = nullptr;
};

class MDI_ChooseJinhua : public MDI_ChooseOneCard {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_ChooseJinhua>& d);
    void initialize(const std::any& data) override;
    ChooseJinhuaWindow* view = nullptr;
};

class MDI_ChooseTunshi : public lightmvc::Mediator {
public:
    static constexpr std::uint32_t CostShortColor = 0xFF0000;
    static constexpr const char* MoneyShortTip = "铜币不足";

    static void declareInjections(lightmvc::InjectDecl<MDI_ChooseTunshi>& d);
    void initialize(const std::any& data) override;

    // Adds the card to the window's set or takes it out, then refills the
    // list and the sums; false only for an addition refused at six (with its
    // floating text).
    bool onChooseFunc(const std::shared_ptr<models::CardData>& card, bool add);
    bool isChooseFun(const models::CardData& card) const;
    bool couldSelect() const;
    std::shared_ptr<ui::Button> getFirstItemButton() const;
    std::shared_ptr<ui::Button> getQuedingBtn() const;

    const cardchoice::TunshiSet& chosen() const { return chosen_; }
    const cardchoice::Cards& offered() const { return offered_; }

    ChooseTunshiWindow* view = nullptr;
    models::CardModel* cardModel = nullptr;
    models::ChuzhenModel* chuzhenModel = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void refresh();
    void onClose(rt::Event& event);
    void onQueding(rt::Event& event);
    void onYijian(rt::Event& event);

    cardchoice::TunshiSet chosen_;
    cardchoice::Cards offered_;
};

}  // namespace view
