#include "gamevo/VoPool.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "gamevo/CardVO.h"
#include "gamevo/ItemVO.h"

namespace {

// The blocks of released objects serve the next objects of the same size,
// each object starting unfilled with its own values, while more objects than
// a list keeps still come and go through the general allocator.
TEST(VoPool, ReleasedObjectsBlocksServeTheNextOnesUnfilled) {
    const gamevo::VoTable& table = gamevo::CardVO::table();
    std::vector<std::shared_ptr<gamevo::BaseVo>> first;
    std::set<const void*> blocks;
    for (int i = 0; i < 8; ++i) {
        auto card = std::static_pointer_cast<gamevo::CardVO>(table.create());
        msg::CardS2C part;
        part.id = proto::Int64::fromValue(100 + i);
        part.headpic = "a text long enough to leave the string's own room";
        card->setMessageData(part);
        card->setWuqiId(7);
        blocks.insert(card.get());
        first.push_back(card);
    }
    first.clear();

    std::vector<std::shared_ptr<gamevo::CardVO>> again;
    std::size_t reused = 0;
    for (int i = 0; i < 8; ++i) {
        auto card = std::static_pointer_cast<gamevo::CardVO>(table.create());
        reused += blocks.count(card.get());
        EXPECT_FALSE(card->hasInit());
        EXPECT_TRUE(std::isnan(card->id()));
        EXPECT_FALSE(card->headpic().has_value());
        EXPECT_EQ(card->wuqiId(), -1);
        again.push_back(card);
    }
    EXPECT_EQ(reused, 8u);

    // Past the list's limit: every object is still whole and released.
    std::vector<std::shared_ptr<gamevo::BaseVo>> many;
    const std::size_t count = gamevo::detail::FreeBlocks<64>::Limit + 100;
    for (std::size_t i = 0; i < count; ++i) many.push_back(gamevo::ItemVO::table().create());
    for (std::size_t i = 0; i < count; i += 2) many[i].reset();
    for (std::size_t i = 0; i < count; i += 2) many[i] = gamevo::ItemVO::table().create();
    for (const auto& item : many) EXPECT_FALSE(item->hasInit());
}

}  // namespace
