// The stand-in's roster file: other players with line-ups of real cards of
// the dev data, the guild they share, and the mail and friendships beside.
#include "devserver/World.h"

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "devserver/DevData.h"
#include "devserver/DevServer.h"

namespace {

TEST(RosterTest, ThePlayersFieldRealCardsAndTheGuildHasItsMembers) {
    std::set<std::int32_t> kinds;
    for (const devserver::DevRow& row :
         devserver::readDevRows(devserver::defaultDevdataSource() / "kapai.xml"))
        kinds.insert(devserver::rowNumber(row, "id"));
    ASSERT_FALSE(kinds.empty());

    const devserver::World world = devserver::readWorld();
    ASSERT_GE(world.roster.size(), 12u);
    std::set<std::int32_t> ids;
    for (const devserver::RosterPlayer& p : world.roster) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(ids.insert(p.userId).second);
        EXPECT_FALSE(p.name.empty());
        EXPECT_GE(p.level, 1);
        ASSERT_FALSE(p.lineup.empty());
        for (const auto& card : p.lineup) EXPECT_TRUE(kinds.contains(card.xid)) << card.xid;
    }
    ASSERT_EQ(world.guilds.size(), 3u);
    const devserver::Guild& guild = world.guilds.front();
    EXPECT_EQ(guild.members.front(), guild.leader);
    const msg::BanghuiliebiaoS2C row = world.guildRow(guild);
    EXPECT_EQ(row.banghuiName.value(), "逍遥阁");
    EXPECT_EQ(row.huizhangName.value(), "风清扬");
    EXPECT_EQ(row.personNum.value(), 12);
    EXPECT_EQ(world.unreadMail(10001), 2);
    for (const devserver::Mail& mail : world.mails) EXPECT_TRUE(world.rosterPlayer(mail.from)) << mail.id;
    EXPECT_TRUE(world.friends(20002, 10001));

    EXPECT_THROW(devserver::readWorld(devserver::defaultDevdataSource() / "no-roster.xml"),
                 std::runtime_error);
}

}  // namespace
