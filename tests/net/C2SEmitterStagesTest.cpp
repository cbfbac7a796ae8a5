/*
 * Checks the messages that C2SEmitter builds for stage fights, adventures, boss battles and tower
 * runs. Each row gives a call, the request name and the parts it must carry, and the shared
 * BuilderTable test takes the rows one at a time. Most differences between neighbouring rows lie
 * in the request name or in which field of a shared part is filled.
 */
#include <gtest/gtest.h>

#include "net/C2SEmitter.h"
#include "net/support/BuilderTable.h"

namespace {

using msg::VossaC2SProto;
using net::C2SEmitter;
using nettest::BuilderCase;
using nettest::BuilderTable;

// The same part carries a single xid, a list of ids in xidList as text, or an xid together with
// guwuType.
VossaC2SProto boss(msg::BossC2S b) {
    return {.boss = std::move(b)};
}
// Rows fill either xid or targetId. The two are separate fields, and monvtaSaodangPreload is the
// request that uses targetId.
VossaC2SProto monvta(msg::MonvtaC2S m) {
    return {.monvta = m};
}

// The bool of bossGuwu is not sent as 1 and 0: true becomes guwuType 1 and false becomes guwuType
// 2, so both values have a row. challengeMaoxian and challengeGuandi fill the same maoxian part
// and are told apart by request name alone. refreshBossData and monvtaSaodang end in false, unlike
// the rows around them.
const std::vector<BuilderCase> kStageCases = {
    {"copyFight",
     [] { C2SEmitter::copyFight(1010); },
     "ChallengeCopyHandler",
     {.copy = msg::CopyC2S{.xid = 1010}}},
    {"saodang", [] { C2SEmitter::saodang(); }, "ShaodangHandler", {}},
    {"setCopyStoryData",
     [] { C2SEmitter::setCopyStoryData(1011); },
     "CopyStoryHandler",
     {.copyStory = msg::CopyStoryC2S{.copyXid = 1011}}},
    {"lingquCopyBox",
     [] { C2SEmitter::lingquCopyBox(5); },
     "DrawCopyBoxHandler",
     {.copyBox = msg::CopyBoxC2S{.boxId = 5}}},
    {"clearTiaozhancishu",
     [] { C2SEmitter::clearTiaozhancishu(1012); },
     "ClearCopyCountHandler",
     {.clearCopyCount = msg::ClearCopyCount{.copyXid = 1012}}},
    {"maoxianInit", [] { C2SEmitter::maoxianInit(); }, "GetMaoxianInitHandler", {}},
    {"challengeMaoxian",
     [] { C2SEmitter::challengeMaoxian(31); },
     "ChallengeMaoxianHandler",
     {.maoxian = msg::MaoxianC2S{.xid = 31}}},
    {"challengeGuandi",
     [] { C2SEmitter::challengeGuandi(32); },
     "ChallengeMaoxianHandlerBattle",
     {.maoxian = msg::MaoxianC2S{.xid = 32}}},
    {"getBossData",
     [] {
         // The ids are joined into the single text "[1,2,3]", with brackets, commas and no spaces,
         // instead of being sent as repeated numbers.
         C2SEmitter::getBossData({1, 2, 3});
     },
     "PreBattleBossHandler", boss({.xidList = "[1,2,3]"})},
    {"tiaozhanBoss", [] { C2SEmitter::tiaozhanBoss(3); }, "BattleBossHandler", boss({.xid = 3})},
    {"refreshBossData", [] { C2SEmitter::refreshBossData(3); }, "RefreshBattleBossHandler", boss({.xid = 3}),
     false},
    {"bossGuwu_cash", [] { C2SEmitter::bossGuwu(3, true); }, "GuwuBattleHandler",
     boss({.xid = 3, .guwuType = 1})},
    {"bossGuwu_coins", [] { C2SEmitter::bossGuwu(3, false); }, "GuwuBattleHandler",
     boss({.xid = 3, .guwuType = 2})},
    {"clearBossTiaozhanCd", [] { C2SEmitter::clearBossTiaozhanCd(4); }, "ClearBattleCdHandler",
     boss({.xid = 4})},
    {"getBossRankInfo", [] { C2SEmitter::getBossRankInfo(5); }, "GetBossRankHandler", boss({.xid = 5})},
    {"lingquBossRankReward", [] { C2SEmitter::lingquBossRankReward(6); }, "LingquYingxionBangHandler",
     boss({.xid = 6})},
    {"initMonvtaData", [] { C2SEmitter::initMonvtaData(); }, "GetMonvtaInitHandler", {}},
    {"monvtaTiaozhan", [] { C2SEmitter::monvtaTiaozhan(17); }, "ChannlengeMonvtaHandler",
     monvta({.xid = 17})},
    {"monvtaSaodangPreload", [] { C2SEmitter::monvtaSaodangPreload(40); }, "PreSaodangMonvtaHandler",
     monvta({.targetId = 40})},
    {"monvtaSaodang", [] { C2SEmitter::monvtaSaodang(18); }, "SaodangingMonvtaHandler", monvta({.xid = 18}),
     false},
    {"cancelMonvtaSaodang", [] { C2SEmitter::cancelMonvtaSaodang(); }, "CancelSaodangHandler", {}},
    {"linquSaodangReward", [] { C2SEmitter::linquSaodangReward(); }, "RewardSaodangHandler", {}},
    {"getMonvtaRankInfo", [] { C2SEmitter::getMonvtaRankInfo(); }, "GetMonvtaRankHandler", {}},
    {"resetMonv", [] { C2SEmitter::resetMonv(); }, "ResetMonvtaHandler", {}},
};

// The table must stay in the same file as this line, since the unnamed namespace hides it from
// others.
INSTANTIATE_TEST_SUITE_P(Stages, BuilderTable, ::testing::ValuesIn(kStageCases), nettest::caseName);

}  // namespace
