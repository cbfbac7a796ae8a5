// The one-click reward window's merge of the claimable bundles.
#include <gtest/gtest.h>

#include <memory>

#include "models/RewardsPackData.h"
#include "view/common/MDI_YijianReward.h"

namespace {

TEST(MDI_YijianReward, MergesClaimableBundlesByKind) {
    view::YijianRewardWindow::Bundles bundles;
    for (int i = 0; i < 4; ++i) {
        auto pack = std::make_shared<models::RewardsPackData>();
        pack->couldLinqu = i < 3;
        pack->bouns_kapai_id = 101;
        pack->bouns_kapai_num = 7;  // not read: one card per bundle
        pack->bonus_money = 10;
        bundles.push_back(pack);
    }
    EXPECT_EQ(view::MDI_YijianReward::mergeBundles(bundles),
              (models::RewardRows{{"money", 0, 30}, {"card", 101, 3}}));

    // Cash before money, then items (summed), equipment, cards, skills, mounts.
    auto a = std::make_shared<models::RewardsPackData>();
    a->couldLinqu = true;
    a->bouns_cash = 5;
    a->bouns_item_id = 1001;
    a->bouns_item_num = 2;
    a->bouns_pet_id = 11;
    a->bouns_skill_id = 21;
    auto b = std::make_shared<models::RewardsPackData>(*a);
    b->bouns_item_num = 4;
    b->bouns_equip_id = 31;
    b->bouns_cash = 0;
    EXPECT_EQ(view::MDI_YijianReward::mergeBundles({a, b, nullptr}),
              (models::RewardRows{
                  {"cash", 0, 5}, {"item", 1001, 6}, {"equip", 31, 1}, {"skill", 21, 2}, {"pet", 11, 2}}));
}

}  // namespace
