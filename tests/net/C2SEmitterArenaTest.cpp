/*
 * Checks that each request builder for the arena, robbery, mine and ranking calls sends to the
 * right handler with the right message. The table holds one row per case: a label, a lambda that
 * makes the call, the handler name and the expected message. The shared BuilderTable test runs
 * over these rows, so a new builder needs a new row and no test body.
 */
#include <gtest/gtest.h>

#include "net/C2SEmitter.h"
#include "net/support/BuilderTable.h"

namespace {

using msg::VossaC2SProto;
using net::C2SEmitter;
using nettest::BuilderCase;
using nettest::BuilderTable;

// Takes the mine first, as the builders do, though the initialiser names type first: designated
// initialisers must follow the order in which the struct declares its fields.
VossaC2SProto mine(std::int32_t kuangXid, std::int32_t type) {
    return {.serverKuang = msg::ServerKuangC2S{.type = type, .kuangXid = kuangXid}};
}
// The expected message for the ranking calls. Worship and scorn send the same body with only the
// user id, so only the handler name tells them apart.
VossaC2SProto target(std::int32_t userId) {
    return {.cb = msg::ChongbaiOrBishiC2S{.userId = userId}};
}

// Empty braces expect a message with no part set, which is not the same as getJinkuangLog, where
// an empty userKuang part is present. TiaozhanLeitai without a third argument must send useCash 0
// and not leave it out. Handler names are written out as text and not taken from the REQ_
// constants, so a changed constant fails here. The user ids 70 to 74 differ from row to row, so a
// mixed-up argument shows.
const std::vector<BuilderCase> kArenaCases = {
    {"getLeitaiInfo", [] { C2SEmitter::getLeitaiInfo(); }, "GetLeitaiHandler", {}},
    {"TiaozhanLeitai",
     [] { C2SEmitter::TiaozhanLeitai(9001, 15); },
     "ChallengeLeitaiHanlder",
     {.leitai = msg::LeitaiC2S{.userId = 9001, .rank = 15, .useCash = 0}}},
    {"TiaozhanLeitai_cash",
     [] { C2SEmitter::TiaozhanLeitai(9001, 15, 1); },
     "ChallengeLeitaiHanlder",
     {.leitai = msg::LeitaiC2S{.userId = 9001, .rank = 15, .useCash = 1}}},
    {"LingquBaoxiang", [] { C2SEmitter::LingquBaoxiang(); }, "GetBoxLeitaiHandler", {}},
    {"updateBox", [] { C2SEmitter::updateBox(); }, "RefreshBoxLeitaiHandler", {}},
    {"requestLueduo", [] { C2SEmitter::requestLueduo(); }, "GetRobTargetHandler", {}},
    {"lueduoPerson_robot",
     [] { C2SEmitter::lueduoPerson(88, 601, 2); },
     "RobUserHandler",
     {.rob = msg::RobC2S{.userId = 88, .itemId = 601, .userType = 2}}},
    {"getUserKuangInfo", [] { C2SEmitter::getUserKuangInfo(); }, "GetUserKuangHandler", {}},
    {"requestServerKuang",
     [] { C2SEmitter::requestServerKuang(2); },
     "GetServerKuangInfoHandler",
     {.serverKuang = msg::ServerKuangC2S{.type = 2}}},
    {"getKuangDetail", [] { C2SEmitter::getKuangDetail(11, 2); }, "GetTargetKuangInfoHandler", mine(11, 2)},
    {"occupyKuang", [] { C2SEmitter::occupyKuang(12, 1); }, "OccupyKuangHandler", mine(12, 1)},
    {"fushuKuang", [] { C2SEmitter::fushuKuang(13, 1); }, "FushuKuangHandler", mine(13, 1)},
    {"lveduoKuang", [] { C2SEmitter::lveduoKuang(14, 0); }, "LveduoKuangHandler", mine(14, 0)},
    {"shouhuoKuang", [] { C2SEmitter::shouhuoKuang(15, 3); }, "GainKuangHandler", mine(15, 3)},
    {"chetuiKuang", [] { C2SEmitter::chetuiKuang(16, 3); }, "RetreatKuangHandler", mine(16, 3)},
    {"getJinkuangLog",
     [] { C2SEmitter::getJinkuangLog(); },
     "GetUserInfoKuangHandler",
     {.userKuang = msg::UserKuangC2S{}}},
    {"lingquJinkuangLog",
     [] { C2SEmitter::lingquJinkuangLog(44); },
     "GatherUserInfoKuangHandler",
     {.userKuang = msg::UserKuangC2S{.infoId = 44}}},
    {"sendLevelRank", [] { C2SEmitter::sendLevelRank(); }, "GetLevelHonorListHandler", {}},
    {"sendLeitaiRank", [] { C2SEmitter::sendLeitaiRank(); }, "GetLeitaiHonorListHandler", {}},
    {"sendLianshengRank", [] { C2SEmitter::sendLianshengRank(); }, "GetLianshengHonorListHandler", {}},
    {"sendTuhaoRank", [] { C2SEmitter::sendTuhaoRank(); }, "GetPayHonorListHandler", {}},
    {"RankList_chongbai_level",
     [] { C2SEmitter::RankList_chongbai(70, C2SEmitter::REQ_ChongbaiLevelHonorHandler); },
     "ChongbaiLevelHonorHandler", target(70)},
    {"RankList_chongbai_arena",
     [] { C2SEmitter::RankList_chongbai(71, C2SEmitter::REQ_ChongbaiLeitaiHonorHandler); },
     "ChongbaiLeitaiHonorHandler", target(71)},
    {"RankList_chongbai_streak",
     [] { C2SEmitter::RankList_chongbai(72, C2SEmitter::REQ_ChongbaiLianshengHonorHandler); },
     "ChongbaiLianshengHonorHandler", target(72)},
    {"RankList_chongbai_recharge",
     [] { C2SEmitter::RankList_chongbai(73, C2SEmitter::REQ_ChongbaiChongzhiHonorHandler); },
     "ChongbaiChongzhiHonorHandler", target(73)},
    {"Ranklist_bishi", [] { C2SEmitter::Ranklist_bishi(74, C2SEmitter::REQ_BishiChonzhiHonorHandler); },
     "BishiChongzhiHonorHandler", target(74)},
    {"PaimingOpt", [] { C2SEmitter::PaimingOpt(); }, "HideChongzhiHonorHandler", {}},
};

// googletest wants the generated names to be unique within the suite and made of letters, digits
// and underscores. The labels keep to this, which is why cases of one builder carry endings such
// as _cash or _level.
INSTANTIATE_TEST_SUITE_P(Arena, BuilderTable, ::testing::ValuesIn(kArenaCases), nettest::caseName);

}  // namespace
