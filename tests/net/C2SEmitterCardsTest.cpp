/*
 * Checks the messages that C2SEmitter builds for card, equipment, skill, pet and draw requests.
 * Each table row pairs one call with the request name and message parts expected from it, and the
 * parameterized BuilderTable test takes the rows one at a time. Small helpers wrap a single part
 * in an envelope so that a row spells out just the fields that matter. Fields a row leaves out are
 * expected to stay unset, which is different from being set to 0.
 */
#include <gtest/gtest.h>

#include "net/C2SEmitter.h"
#include "net/support/BuilderTable.h"

namespace {

using msg::VossaC2SProto;
using net::C2SEmitter;
using nettest::BuilderCase;
using nettest::BuilderTable;
using proto::Int64;

// 2^32 + 1: low word 1, high word 1.
constexpr double kBigCard = 4294967297.0;
// The value is high * 2^32 + low, here 1 * 4294967296 + 1. An id cut to 32 bits would come out as
// low 1, high 0 and fail the comparison. Swapping the two words leaves this value unchanged, so
// the rows with small ids, such as low 1001 and high 0, are the ones that pin the word order.
constexpr Int64 kBigCardWire{.low = 1, .high = 1};

// The cards field is a list, so the inner braces make a list of one element. The named parameter
// type is what lets a row write just card({.id = ...}).
VossaC2SProto card(msg::CardC2S c) {
    return {.cards = {std::move(c)}};
}
// Takes the whole list, unlike card(), because one request can carry several pieces. In
// equip({{.xid = 40}}) the outer braces are the list and the inner ones its single element.
VossaC2SProto equip(std::vector<msg::EquipC2S> e) {
    return {.equip = std::move(e)};
}
// The skill part is a single value, not a list, so it needs no inner braces.
VossaC2SProto skill(msg::SkillC2S s) {
    return {.skill = std::move(s)};
}
// Rows set petId, posId or buzhenIndexes here, one per request, and the others must stay unset.
VossaC2SProto pet(msg::PetC2S p) {
    return {.pet = std::move(p)};
}
// Expected parts for both putting equipment on and taking it off: one card element that names the
// card and one equipment element that names the piece. The equipment xid is set to 0 on purpose,
// since it is written on the wire rather than dropped. The two requests therefore differ in their
// name and not in the shape of their parts.
VossaC2SProto armed(Int64 cardId, std::int32_t equipId) {
    return {.cards = {msg::CardC2S{.id = cardId}}, .equip = {msg::EquipC2S{.id = equipId, .xid = 0}}};
}

// A row holds a label, the call, the request name and the expected parts. The call sits in a
// lambda so that it runs inside the test and not while this table is being built at program start.
// Request names are the exact strings sent, so their spelling and letter case must match the
// emitter. Where a bool picks between two requests, as in xuanxiuRefresh_V2, both values have a
// row; for xuanxiuChoose_V2 the rows show that the flag alters neither name nor parts.
const std::vector<BuilderCase> kCardCases = {
    {"SellCard_bigId", [] { C2SEmitter::SellCard(kBigCard); }, "CardSellHandler", card({.id = kBigCardWire})},
    {"SellCard", [] { C2SEmitter::SellCard(1001); }, "CardSellHandler",
     card({.id = Int64{.low = 1001, .high = 0}})},
    {"levelUpCard",
     [] {
         // 9007199254740991 is 2^53 - 1, the top of the range in which a double holds each integer
         // exactly. The list travels as text, so the id must be printed with all its digits; a
         // default floating-point format would turn it into an exponent form.
         C2SEmitter::levelUpCard(kBigCard, {1001, 9007199254740991.0});
     },
     "CardLevelUpHandelr",
     {.cardLevelup = msg::CardLevelUpC2S{.id = kBigCardWire, .indexes = "[1001,9007199254740991]"}}},
    {"JinhuaCard", [] { C2SEmitter::JinhuaCard(5002); }, "CardJinhuaHandler",
     card({.id = Int64{.low = 5002}})},
    {"ComposeCard",
     [] { C2SEmitter::ComposeCard(301); },
     "CardComposeHandler",
     {.items = {msg::ItemC2S{.xid = 301, .num = 0}}}},
    {"lianhuaCard",
     [] { C2SEmitter::lianhuaCard(kBigCard); },
     "LianhuaCardHandler",
     {.lianhua = msg::CardLianhuaC2S{.cardId = kBigCardWire}}},
    {"lianhuaCard_zero",
     [] { C2SEmitter::lianhuaCard(0); },
     "LianhuaCardHandler",
     {.lianhua = msg::CardLianhuaC2S{.cardId = Int64{}}}},
    {"kapaiAttrChange",
     [] { C2SEmitter::kapaiAttrChange(kBigCard, R"({"2":1001,"3":0})"); },
     "CardChangeShuxingHandler",
     {.cardChange = msg::CardChangeC2S{.cardId = kBigCardWire, .setCards = R"({"2":1001,"3":0})"}}},
    {"getTujianReward",
     [] { C2SEmitter::getTujianReward(8); },
     "LingquTujianHandler",
     {.tujian = msg::TujianC2s{.tujianXid = 8}}},
    {"BuzhenCardV2",
     [] { C2SEmitter::BuzhenCardV2(R"({"5001":"1"})"); },
     "CardBuzhenHandlerV2",
     {.buzhen = msg::BuzhenC2S{.indexes = R"({"5001":"1"})"}}},
    {"BuzhenCardV2_takeOff",
     [] { C2SEmitter::BuzhenCardV2(R"({"5001":"1"})", true); },
     "CardXiexiaHandlerV2",
     {.buzhen = msg::BuzhenC2S{.indexes = R"({"5001":"1"})"}}},
    {"dazhaoEquip", [] { C2SEmitter::dazhaoEquip(40); }, "EquipDaozaoHandler", equip({{.xid = 40}})},
    {"sellEquip", [] { C2SEmitter::sellEquip(77, 41); }, "EquipSellHandler", equip({{.id = 77, .xid = 41}})},
    {"qianghuaEquip", [] { C2SEmitter::qianghuaEquip(78, 42); }, "EquipIntensifyHandler",
     equip({{.id = 78, .xid = 42}})},
    {"zhuanbeiEquip", [] { C2SEmitter::zhuanbeiEquip(kBigCard, 77); }, "CardArmEquiphandler",
     armed(kBigCardWire, 77)},
    {"xiezaiEquip", [] { C2SEmitter::xiezaiEquip(5001, 0); }, "CardRemoveEquipHandler",
     armed(Int64{.low = 5001}, 0)},
    {"lianhuaEquip",
     [] {
         // Ids 3, 1, 2 are out of order on purpose: the elements must go out in the order given,
         // so sorting them on the way would fail this row. Each pair is id first, then xid, so {3,
         // 30} becomes id 3 and xid 30.
         C2SEmitter::lianhuaEquip({{3, 30}, {1, 10}, {2, 20}});
     },
     "EquipLianhuaHandler", equip({{.id = 3, .xid = 30}, {.id = 1, .xid = 10}, {.id = 2, .xid = 20}})},
    {"EquipXilian",
     [] { C2SEmitter::EquipXilian(77, 3); },
     "EquipXilianHandler",
     {.xilian = msg::XilianC2S{.equipId = 77, .type = 3}}},
    {"EquipXilianConfirm",
     [] { C2SEmitter::EquipXilianConfirm(77); },
     "EquipSureXilianHandler",
     {.xilian = msg::XilianC2S{.equipId = 77}}},
    {"SkillHecheng", [] { C2SEmitter::SkillHecheng(501); }, "SkillComposeUpgradeHandler",
     skill({.composeSkillXid = 501})},
    {"upgradeSkill",
     [] {
         // The first argument becomes the numeric skillId, while the list is joined into the text
         // "[40,41]" with no spaces.
         C2SEmitter::upgradeSkill(12, {40, 41});
     },
     "SkillUpgradeHandler", skill({.skillId = 12, .skillIndexes = "[40,41]"})},
    {"sellSkill", [] { C2SEmitter::sellSkill(13); }, "SkillSellhandler", skill({.skillId = 13})},
    {"equipSkill", [] { C2SEmitter::equipSkill(kBigCard, R"({"12":"1","40":"2"})"); }, "SkillArmHandler",
     card({.id = kBigCardWire, .buzhenSkills = R"({"12":"1","40":"2"})"})},
    {"removeSkill", [] { C2SEmitter::removeSkill(5001, 0); }, "SkillRemoveHandler",
     card({.id = Int64{.low = 5001}, .removeSkillId = 0})},
    {"PetLevelup", [] { C2SEmitter::PetLevelup(15); }, "PetLevelUpHandler", pet({.petId = 15})},
    {"PetFangsheng", [] { C2SEmitter::PetFangsheng(16); }, "PetFangShengHandler", pet({.petId = 16})},
    {"unLockShoulan", [] { C2SEmitter::unLockShoulan(2); }, "UnlockPetHandler", pet({.posId = 2})},
    {"petBuzhen", [] { C2SEmitter::petBuzhen(R"({"15":"2"})"); }, "PetBuzhenHandler",
     pet({.buzhenIndexes = R"({"15":"2"})"})},
    {"petRemove", [] { C2SEmitter::petRemove(15); }, "PetRemoveHandler", pet({.petId = 15})},
    {"qiyuanInit", [] { C2SEmitter::qiyuanInit(); }, "GetQiyuanInfoHandler", {}},
    {"placeQiyuanKapai",
     [] { C2SEmitter::placeQiyuanKapai(3, 7001); },
     "SetQiyuanInfoHandler",
     {.qiyuan = msg::QiyuanC2S{.posXid = 3, .sthXid = 7001}}},
    {"qiyuanOnce",
     [] { C2SEmitter::qiyuanOnce(); },
     "GoQiyuanHandler",
     {.qiyuan = msg::QiyuanC2S{.count = 1}}},
    {"qiyuan5Times",
     [] { C2SEmitter::qiyuan5Times(); },
     "GoBatchQiyuanHandler",
     {.qiyuan = msg::QiyuanC2S{.count = 5}}},
    {"xuanxiuInit_V2", [] { C2SEmitter::xuanxiuInit_V2(); }, "XuanxiuInitHandler_V2", {}},
    {"xuanxiuChoose_V2_first",
     [] { C2SEmitter::xuanxiuChoose_V2(0, true); },
     "HaixuanChooseHandler_V2",
     {.xuanxiu = msg::XuanXiuC2S{.choosenId = 0}}},
    {"xuanxiuChoose_V2_flagChangesNothing",
     [] { C2SEmitter::xuanxiuChoose_V2(5, false); },
     "HaixuanChooseHandler_V2",
     {.xuanxiu = msg::XuanXiuC2S{.choosenId = 5}}},
    {"JingxuanChoose_V2_free",
     [] { C2SEmitter::JingxuanChoose_V2(); },
     "JingxuanChooseHandler_V2",
     {.xuanxiu = msg::XuanXiuC2S{.useCash = 0}}},
    {"JingxuanChoose_V2_paid",
     [] { C2SEmitter::JingxuanChoose_V2(280); },
     "JingxuanChooseHandler_V2",
     {.xuanxiu = msg::XuanXiuC2S{.useCash = 280}}},
    {"xuanxiuRefresh_V2_normal", [] { C2SEmitter::xuanxiuRefresh_V2(true); }, "HaixuanRefreshHandler_V2", {}},
    {"xuanxiuRefresh_V2_premium",
     [] { C2SEmitter::xuanxiuRefresh_V2(false); },
     "JingxuanRefreshHandler_V2",
     {}},
    {"xuanxiuShilianChou_V2_normal",
     [] { C2SEmitter::xuanxiuShilianChou_V2(true); },
     "HaixuanBatchChooseHandler_V2",
     {}},
    {"xuanxiuShilianChou_V2_premium",
     [] { C2SEmitter::xuanxiuShilianChou_V2(false); },
     "JingxuanBatchChooseHandler_V2",
     {}},
};

// GoogleTest evaluates this generator when it registers the tests, after static initialization, so
// the vector is already filled. Names generated from the rows must be unique within the
// instantiation.
INSTANTIATE_TEST_SUITE_P(Cards, BuilderTable, ::testing::ValuesIn(kCardCases), nettest::caseName);

}  // namespace
