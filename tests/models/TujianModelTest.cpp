/*
 * Feeds card counts and claims to the codex model through replies and checks the entry views it
 * hands out. An init reply sets up the state, and tujianDataArray() then gives the views in
 * display order. A merge of claims signals a change and leads to new views on the next read, while
 * new card counts only change what the existing views report.
 */
#include "models/TujianModel.h"

#include <gtest/gtest.h>

#include <vector>

#include "CardFixture.h"
#include "lightmvc/Context.h"
#include "models/TujianData.h"
#include "xmldata/tables/CardTables.h"

namespace {

using models::TujianData;
using models::TujianModel;

// Builds on the card fixture, whose card table supplies the stars used for sorting. The four
// entries cover a mixed need, two needs of a single card and an empty need.
class TujianModelTest : public models::test::CardFixture {
protected:
    void SetUp() override {
        CardFixture::SetUp();
        // 101 and 201 are 3-star, 102 4-star, 301 2-star.
        loadRows("tujian", {{{"id", "1"}, {"name", "一"}, {"need_card_ids", "[301,101,102]"}},
                            {{"id", "2"}, {"name", "二"}, {"need_card_ids", "[201]"}},
                            {{"id", "3"}, {"name", "三"}, {"need_card_ids", "[501]"}},
                            {{"id", "4"}, {"name", "四"}, {"need_card_ids", ""}}});
        lightmvc::Context::getInsance().modelMap().map<TujianModel>();
        codex = lightmvc::Context::getInjectInstance<TujianModel>();
    }
    // The model is unmapped before the base fixture takes down what it was built on.
    void TearDown() override {
        lightmvc::Context::getInsance().modelMap().unmap<TujianModel>();
        CardFixture::TearDown();
    }

    // The number is 0 on purpose: the presence of a record marks the kind as obtained, whatever
    // its count.
    static msg::CardcountS2C count(int xid) {
        msg::CardcountS2C c;
        c.xid = xid;
        c.num = 0;
        return c;
    }
    static msg::TujianS2C claim(int xid) {
        msg::TujianS2C t;
        t.xid = xid;
        t.status = 1;
        return t;
    }
    // Empty arguments leave their field unset, so a test can enter without any counts or claims.
    void enterWith(std::vector<msg::CardcountS2C> obtained, std::vector<msg::TujianS2C> claims) {
        msg::VossaS2CProto init{};
        msg::UserS2C u{};
        u.userLevel = 5;
        init.user = u;
        init.cards.emplace();
        if (!obtained.empty()) init.cardcounts.emplace(std::move(obtained));
        if (!claims.empty()) init.tujians.emplace(std::move(claims));
        initReply(init);
    }
    std::vector<int> ids() {
        std::vector<int> out;
        for (const auto& entry : codex->tujianDataArray()) out.push_back(entry->tujianXml->id);
        return out;
    }

    TujianModel* codex = nullptr;
};

TEST_F(TujianModelTest, UnclaimedEntriesComeFirstInTableOrder) {
    // The claims are sent as 2, 1 but come out as 1, 2 behind the unclaimed 3 and 4, so the order
    // within each group is that of the table and not of the reply.
    enterWith({}, {claim(2), claim(1)});
    EXPECT_EQ(ids(), (std::vector<int>{3, 4, 1, 2}));
    EXPECT_TRUE(codex->tujianDataArray()[2]->isAreadyLingqu());
    EXPECT_FALSE(codex->tujianDataArray()[0]->isAreadyLingqu());
}

TEST_F(TujianModelTest, NeededKindsSortObtainedFirstThenHigherStarAndProgressIsLive) {
    // 301 (2 stars) and 102 (4 stars) obtained; a count of 0 still counts.
    enterWith({count(301), count(102)}, {});
    const auto entry = codex->tujianDataArray()[0];
    ASSERT_EQ(entry->tujianXml->id, 1);
    // The table lists 301, 101, 102. The obtained 102 and 301 move to the front, four stars before
    // two, and the missing 101 goes last despite its three stars.
    EXPECT_EQ(entry->needCardIdArray, (std::vector<std::int32_t>{102, 301, 101}));
    EXPECT_EQ(entry->needCardTotalKinds, 3);
    EXPECT_EQ(entry->areadyHadKinds(), 2);
    EXPECT_FALSE(entry->couldLingqu());

    // A new count is read at once; the view and its order stay.
    int changes = 0;
    codex->tujianArrayChange_SN.add([&] { ++changes; });
    msg::VossaS2CProto r{};
    r.cardcounts.emplace(std::vector<msg::CardcountS2C>{count(101)});
    reply(r);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(codex->tujianDataArray()[0], entry);
    EXPECT_EQ(entry->areadyHadKinds(), 3);
    EXPECT_TRUE(entry->couldLingqu());
    // Had the order been worked out again, 101 with three stars would now stand before 301 with
    // two.
    EXPECT_EQ(entry->needCardIdArray, (std::vector<std::int32_t>{102, 301, 101}));
    // An entry that needs nothing can be claimed at once.
    EXPECT_TRUE(codex->tujianDataArray()[3]->couldLingqu());
    EXPECT_EQ(codex->tujianDataArray()[3]->needCardTotalKinds, 0);
}

TEST_F(TujianModelTest, AClaimMergeSignalsAndRebuildsOnTheNextRead) {
    enterWith({}, {});
    // Entry 1 stands first while unclaimed. Its view is kept to compare it with the one at index 3
    // after the claim.
    const auto before = codex->tujianDataArray()[0];
    int changes = 0;
    codex->tujianArrayChange_SN.add([&] { ++changes; });
    msg::VossaS2CProto r{};
    r.tujians.emplace(std::vector<msg::TujianS2C>{claim(1)});
    reply(r);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ids(), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_NE(codex->tujianDataArray()[3], before) << "new views after the merge";
    EXPECT_TRUE(codex->tujianDataArray()[3]->isAreadyLingqu());
}

}  // namespace
