// The deploy choice's mediator: builds the list once (no "nvpu" or "jinhua"
// card; the guided bond's members first during the bond guide, then higher
// star, higher level, lower kind), and hands a choice to the opener.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace models {
class CardData;
class CardModel;
}  // namespace models

namespace view {

class ChooseChuzhenWindow;
class Item_ChooseChuzhen_MeirenScene;

class MDI_ChooseChuzhen : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_ChooseChuzhen>& d);

    // The cards offered, in their order.
    static std::vector<std::shared_ptr<models::CardData>> choiceList(models::CardModel& cards);

    void initialize(const std::any& data) override;

    // The opener's function with the card and the slot, then the window closes.
    void callBack(const std::shared_ptr<models::CardData>& card);
    // The opener's deployed check; false without one.
    bool checkFun(const models::CardData& card) const;

    // The row built for list position 2, or none.
    std::shared_ptr<Item_ChooseChuzhen_MeirenScene> getChooseItem() const;
    // The row built for the first listed card of that base card, or none.
    std::shared_ptr<Item_ChooseChuzhen_MeirenScene> getJibanYindaoItem(std::int32_t baseId) const;

    ChooseChuzhenWindow* view = nullptr;
    models::CardModel* cardModel = nullptr;

private:
    void onClose(rt::Event& event);
};

}  // namespace view
