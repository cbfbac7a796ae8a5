/*
 * Adds up the rewards of several bundles and shows the totals in the window's list. initialize
 * reads the bundles from the window's parameters and passes them through mergeBundles, which is
 * static and touches no window, so it can be used by itself.
 */
#include "view/common/MDI_YijianReward.h"

#include <map>

#include "core/QorEvent.h"
#include "models/RewardsPackData.h"
#include "ui/Button.h"
#include "ui/ScrollControllerMax.h"
#include "util/ResourceConst.h"
#include "view/common/JiangliMc.h"

namespace view {

namespace {

using util::ResourceConst;

}  // namespace

// Two claimable bundles that each give 3 of item 7 and the equipment 40 end as two rows: item 7
// with count 6 and equipment 40 with count 2.
models::RewardRows MDI_YijianReward::mergeBundles(const YijianRewardWindow::Bundles& bundles) {
    // The maps keep the ids sorted, which sets the row order within a kind, and a new id starts
    // from count 0.
    std::map<std::int32_t, std::int32_t> items, equips, cards, skills, pets;
    std::int64_t cash = 0;
    std::int64_t money = 0;
    for (const auto& bundle : bundles) {
        // Null bundles and those not marked couldLinqu add nothing to the totals.
        if (!bundle || !bundle->couldLinqu) continue;
        for (const auto& [id, count] : bundle->itemIdsWithCounts()) items[id] += count;
        // An id of 0 or below means that the bundle gives nothing of this kind.
        if (bundle->bouns_equip_id > 0) ++equips[bundle->bouns_equip_id];
        if (bundle->bouns_kapai_id > 0) ++cards[bundle->bouns_kapai_id];
        if (bundle->bouns_skill_id > 0) ++skills[bundle->bouns_skill_id];
        if (bundle->bouns_pet_id > 0) ++pets[bundle->bouns_pet_id];
        cash += bundle->bouns_cash;
        money += bundle->bonus_money;
    }
    models::RewardRows rows;
    // Cash and money have no id of their own, so their rows carry 0; a total of 0 gets no row.
    if (cash > 0) rows.push_back({ResourceConst::R_cash, 0, static_cast<std::int32_t>(cash)});
    if (money > 0) rows.push_back({ResourceConst::R_money, 0, static_cast<std::int32_t>(money)});
    const auto kind = [&rows](const std::string& key, const std::map<std::int32_t, std::int32_t>& tally) {
        for (const auto& [id, count] : tally) rows.push_back({key, id, count});
    };
    // The order of these calls is the order of the kinds in the list.
    kind(ResourceConst::R_item, items);
    kind(ResourceConst::R_equip, equips);
    kind(ResourceConst::R_card, cards);
    kind(ResourceConst::R_skill, skills);
    kind(ResourceConst::R_pet, pets);
    return rows;
}

void MDI_YijianReward::initialize(const std::any&) {
    window->scroller()->initClass(ui::GridItemMaxClass::of<JiangliMc>());
    // Parameters of another type give null here, and the list is left without data.
    if (const auto* bundles = window->_params.as<YijianRewardWindow::Bundles>()) {
        const models::RewardRows rows = mergeBundles(*bundles);
        window->scroller()->setData(std::vector<std::any>(rows.begin(), rows.end()));
    }
    addViewListener(*window->closeButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_YijianReward::onButton);
    addViewListener(*window->okButton()->container(), core::QorEvent::BUTTON_CLICK,
                    &MDI_YijianReward::onButton);
}

void MDI_YijianReward::onButton(rt::Event&) {
    if (window) window->close();
}

}  // namespace view
