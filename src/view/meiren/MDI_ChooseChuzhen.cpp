/*
 * Feeds a card choice window with a filtered, sorted list and passes the picked card back to
 * whoever opened the window. initialize sets the row class, the close listener and the rows;
 * callBack and checkFun later read the opener's functions out of the window's parameters, so this
 * object keeps no choice of its own. The two guide lookups find a row through the scroller, by
 * position or by base card.
 */
#include "view/meiren/MDI_ChooseChuzhen.h"

#include <algorithm>

#include "core/QorEvent.h"
#include "global/LevelGuideManager.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "ui/Button.h"
#include "ui/ScrollController.h"
#include "view/meiren/ChooseChuzhenWindow.h"
#include "view/meiren/Item_ChooseChuzhen_MeirenScene.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

// The bond guide's steps are 152xx.
constexpr int JibanGuideStep = 152;

}  // namespace

void MDI_ChooseChuzhen::declareInjections(lightmvc::InjectDecl<MDI_ChooseChuzhen>& d) {
    d.field("view", &MDI_ChooseChuzhen::view).field("cardModel", &MDI_ChooseChuzhen::cardModel);
}

std::vector<std::shared_ptr<models::CardData>> MDI_ChooseChuzhen::choiceList(models::CardModel& cards) {
    std::vector<std::shared_ptr<models::CardData>> list;
    for (const auto& card : cards.cardDataArray()) {
        const auto row = card->cardXml();
        // A card without a table row passes this filter and is sorted as star 0.
        if (row && (row->tag == "nvpu" || row->tag == "jinhua")) continue;
        list.push_back(card);
    }
    // Dividing by 100 drops the step's last two digits: 15203 / 100 gives 152, while 15300 gives
    // 153 and is not guided.
    const bool guided = global::LevelGuideManager::isGuiding() &&
                        global::LevelGuideManager::currentStep() / 100 == JibanGuideStep;
    const std::vector<std::int32_t> kids =
        guided ? global::LevelGuideManager::getYindaoJibanKids() : std::vector<std::int32_t>{};
    // Scores a against b in one direction; the sort compares it with the score of b against a.
    // Each weight exceeds the sum of those below it, so a higher criterion decides alone. With a
    // at star 5, level 10, xid 20 and b at star 4, level 30, xid 10, a scores 100 and b scores 10
    // + 1 = 11, so a comes first. Two guided cards both get 10000, which cancels out.
    const auto weigh = [&kids](const models::CardData& a, const models::CardData& b) {
        const auto ra = a.cardXml();
        const auto rb = b.cardXml();
        const int starA = ra ? ra->star : 0;
        const int starB = rb ? rb->star : 0;
        int score = 0;
        const auto isKid = [&kids](const std::shared_ptr<const xmldata::Node_kapai>& row) {
            return row && std::find(kids.begin(), kids.end(), row->base_card) != kids.end();
        };
        if (isKid(ra)) score += 10000;
        if (starA > starB) score += 100;
        if (a.level() > b.level()) score += 10;
        if (a.xid < b.xid) score += 1;
        return score;
    };
    // Cards equal in all criteria score the same both ways, and the stable sort then keeps the
    // card model's order.
    std::stable_sort(list.begin(), list.end(),
                     [&weigh](const auto& a, const auto& b) { return weigh(*a, *b) > weigh(*b, *a); });
    return list;
}

void MDI_ChooseChuzhen::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    view->scroller()->initItemClass(Item_ChooseChuzhen_MeirenScene::cellClass());
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_ChooseChuzhen::onClose);
    std::vector<std::any> rows;
    // Without a card model the scroller still receives an empty list.
    if (cardModel)
        for (const auto& card : choiceList(*cardModel)) rows.emplace_back(card);
    view->scroller()->setData(rows);
}

void MDI_ChooseChuzhen::callBack(const std::shared_ptr<models::CardData>& card) {
    if (!view) return;
    // Held: the opener's function may close windows, which destroys this
    // mediator and may release the window.
    const auto self = shared_from_this();
    const auto window = std::static_pointer_cast<ChooseChuzhenWindow>(view->shared_from_this());
    // A local copy, so that posId and record are not read from the window's own parameters while
    // the opener's function runs.
    const ui::WindowParams params = view->_params;
    const int* posId = params.get<int>(ChooseChuzhenWindow::POS_ID);
    if (const auto* record = params.get<ChuzhenCallBack>(ChooseChuzhenWindow::CALL_BACK);
        record && record->callBack && posId)
        record->callBack(card, *posId);
    // The opener's function may already have closed the window, hence the check. Without a
    // function or a slot nothing is called, but the window still closes.
    if (!window->closed()) window->close();
}

bool MDI_ChooseChuzhen::checkFun(const models::CardData& card) const {
    if (!view) return false;
    const auto* record = view->_params.get<ChuzhenCallBack>(ChooseChuzhenWindow::CALL_BACK);
    return record && record->check && record->check(card);
}

std::shared_ptr<Item_ChooseChuzhen_MeirenScene> MDI_ChooseChuzhen::getChooseItem() const {
    if (!view) return nullptr;
    // The index counts from zero, so 1 is the second row. The cast gives null when there is no
    // such row.
    return std::dynamic_pointer_cast<Item_ChooseChuzhen_MeirenScene>(
        view->scroller()->getRealyItemByIndex(1));
}

std::shared_ptr<Item_ChooseChuzhen_MeirenScene> MDI_ChooseChuzhen::getJibanYindaoItem(
    std::int32_t baseId) const {
    if (!view) return nullptr;
    const auto* rows = view->scroller()->getDataArray();
    if (!rows) return nullptr;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        // The pointer form of any_cast gives null for an entry of another type instead of
        // throwing.
        const auto* card = std::any_cast<std::shared_ptr<models::CardData>>(&(*rows)[i]);
        const auto row = card && *card ? (*card)->cardXml() : nullptr;
        // The first match ends the search: if the scroller has no row for it, the result is null
        // and later cards of the same base are not tried.
        if (row && row->base_card == baseId)
            return std::dynamic_pointer_cast<Item_ChooseChuzhen_MeirenScene>(
                view->scroller()->getRealyItemByIndex(static_cast<int>(i)));
    }
    return nullptr;
}

void MDI_ChooseChuzhen::onClose(rt::Event&) {
    if (view) view->close();
}

}  // namespace view
