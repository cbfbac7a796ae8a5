// Builders of cards, the codex, the line-up, equipment, skills, mounts,
// wishes and the card draw.
#include <cstdint>
#include <string>
#include <vector>

#include "messages/VossaC2SProto.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"

namespace net {

namespace {

using proto::Int64;

// Packs card, codex, line-up, equipment, skill, mount, wish and draw actions into envelopes and
// hands each to sendMessage with its handler name. Small helpers each fill one part of the
// envelope, or two in the case of cardAndEquip, and whatever a method does not name keeps its
// default. Card ids arrive as double and go through Int64::fromNumber, while equipment, skill and
// pet ids are plain 32-bit integers. Where two actions carry the same data, the handler name is
// the only difference between them.
msg::VossaC2SProto withCard(msg::CardC2S card) {
    return {.cards = {std::move(card)}};
}

// The equip part is a list, so a single piece is sent as a list of one; lianhuaEquip fills the
// same list with several.
msg::VossaC2SProto withEquip(msg::EquipC2S equip) {
    return {.equip = {equip}};
}

// Arming and removing name the card and the piece; the piece's required type
// is left at 0.
msg::VossaC2SProto cardAndEquip(double cardId, std::int32_t equipId) {
    return {.cards = {msg::CardC2S{.id = Int64::fromNumber(cardId)}},
            .equip = {msg::EquipC2S{.id = equipId}}};
}

msg::VossaC2SProto withSkill(msg::SkillC2S skill) {
    return {.skill = std::move(skill)};
}

msg::VossaC2SProto withPet(msg::PetC2S pet) {
    return {.pet = std::move(pet)};
}

msg::VossaC2SProto withQiyuan(msg::QiyuanC2S qiyuan) {
    return {.qiyuan = qiyuan};
}

msg::VossaC2SProto withXuanxiu(msg::XuanXiuC2S xuanxiu) {
    return {.xuanxiu = xuanxiu};
}

}  // namespace

// A double holds whole numbers exactly only up to 2^53, so a larger card id would already be
// rounded before the conversion here.
void C2SEmitter::SellCard(double cardId) {
    sendMessage(REQ_CardSellHandler, withCard(msg::CardC2S{.id = Int64::fromNumber(cardId)}));
}

// The card that gains the level travels as id, and the cards spent on it go together into indexes.
// Mixing up the two roles would spend the wrong card.
void C2SEmitter::levelUpCard(double cardId, const std::vector<double>& devouredCardIds) {
    sendMessage(REQ_CardLevelUpHandelr,
                {.cardLevelup = msg::CardLevelUpC2S{.id = Int64::fromNumber(cardId),
                                                    .indexes = request_texts::numberArray(devouredCardIds)}});
}

void C2SEmitter::JinhuaCard(double cardId) {
    sendMessage(REQ_CardJinhuaHandler, withCard(msg::CardC2S{.id = Int64::fromNumber(cardId)}));
}

// Names a fragment item instead of a card, so it fills the items list. Only xid is set, and the
// amount stays at its default.
void C2SEmitter::ComposeCard(std::int32_t fragmentItemId) {
    sendMessage(REQ_CardComposeHandler, {.items = {msg::ItemC2S{.xid = fragmentItemId}}});
}

// Uses the separate lianhua part with its own cardId field; the cards list stays empty.
void C2SEmitter::lianhuaCard(double cardId) {
    sendMessage(REQ_LianhuaCardHandler,
                {.lianhua = msg::CardLianhuaC2S{.cardId = Int64::fromNumber(cardId)}});
}

// The elementCards text is forwarded as it stands, so the caller must already have put it in the
// form the receiver expects.
void C2SEmitter::kapaiAttrChange(double cardId, const std::string& elementCards) {
    sendMessage(
        REQ_CardChangeShuxingHandler,
        {.cardChange = msg::CardChangeC2S{.cardId = Int64::fromNumber(cardId), .setCards = elementCards}});
}

void C2SEmitter::getTujianReward(std::int32_t codexRowId) {
    sendMessage(REQ_LingquTujianHandler, {.tujian = msg::TujianC2s{.tujianXid = codexRowId}});
}

// Placing and taking off send the same slots text in the same part. takeOff changes only the
// handler: true picks the Xiexia one, false the Buzhen one.
void C2SEmitter::BuzhenCardV2(const std::string& slots, bool takeOff) {
    sendMessage(takeOff ? REQ_CardXiexiaHandlerV2 : REQ_CardBuzhenHandlerV2,
                {.buzhen = msg::BuzhenC2S{.indexes = slots}});
}

// Sets xid alone, from the forge row, and leaves id at its default, since the request refers to a
// row and not to an owned piece.
void C2SEmitter::dazhaoEquip(std::int32_t forgeRowId) {
    sendMessage(REQ_EquipDaozaoHandler, withEquip(msg::EquipC2S{.xid = forgeRowId}));
}

// Sends both numbers of a piece: id for the piece itself and xid for its type. Both are 32-bit
// integers, so the compiler will not notice a swap.
void C2SEmitter::sellEquip(std::int32_t equipId, std::int32_t equipTypeId) {
    sendMessage(REQ_EquipSellHandler, withEquip(msg::EquipC2S{.id = equipId, .xid = equipTypeId}));
}

void C2SEmitter::qianghuaEquip(std::int32_t equipId, std::int32_t equipTypeId) {
    sendMessage(REQ_EquipIntensifyHandler, withEquip(msg::EquipC2S{.id = equipId, .xid = equipTypeId}));
}

void C2SEmitter::zhuanbeiEquip(double cardId, std::int32_t equipId) {
    sendMessage(REQ_CardArmEquiphandler, cardAndEquip(cardId, equipId));
}

void C2SEmitter::xiezaiEquip(double cardId, std::int32_t equipId) {
    sendMessage(REQ_CardRemoveEquipHandler, cardAndEquip(cardId, equipId));
}

// Sends all chosen pieces in one request rather than one request per piece.
void C2SEmitter::lianhuaEquip(const std::vector<EquipChoice>& chosen) {
    msg::VossaC2SProto envelope;
    // Keeps the order of the choice and any duplicates. Pieces {5, 101} and {9, 101} become two
    // entries with ids 5 and 9, both with xid 101; an empty choice leaves the list empty.
    for (const EquipChoice& piece : chosen)
        envelope.equip.push_back(msg::EquipC2S{.id = piece.id, .xid = piece.xid});
    // The envelope is moved out here, so nothing may read it after this call.
    sendMessage(REQ_EquipLianhuaHandler, std::move(envelope));
}

void C2SEmitter::EquipXilian(std::int32_t equipId, std::int32_t way) {
    sendMessage(REQ_EquipXilianHandler, {.xilian = msg::XilianC2S{.equipId = equipId, .type = way}});
}

// Names only the piece; the way given to EquipXilian is not repeated, and type stays at its
// default.
void C2SEmitter::EquipXilianConfirm(std::int32_t equipId) {
    sendMessage(REQ_EquipSureXilianHandler, {.xilian = msg::XilianC2S{.equipId = equipId}});
}

// Fills composeSkillXid with a skill type, whereas upgradeSkill and sellSkill fill skillId with a
// single skill's id.
void C2SEmitter::SkillHecheng(std::int32_t skillTypeId) {
    sendMessage(REQ_SkillComposeUpgradeHandler, withSkill(msg::SkillC2S{.composeSkillXid = skillTypeId}));
}

void C2SEmitter::upgradeSkill(std::int32_t skillId, const std::vector<std::int32_t>& devouredSkillIds) {
    sendMessage(REQ_SkillUpgradeHandler,
                withSkill(msg::SkillC2S{.skillId = skillId,
                                        .skillIndexes = request_texts::numberArray(devouredSkillIds)}));
}

void C2SEmitter::sellSkill(std::int32_t skillId) {
    sendMessage(REQ_SkillSellhandler, withSkill(msg::SkillC2S{.skillId = skillId}));
}

// Arming a skill is addressed to the card, so the data goes into the cards list and not into the
// skill part. removeSkill follows the same pattern.
void C2SEmitter::equipSkill(double cardId, const std::string& skillSlots) {
    sendMessage(REQ_SkillArmHandler,
                withCard(msg::CardC2S{.id = Int64::fromNumber(cardId), .buzhenSkills = skillSlots}));
}

void C2SEmitter::removeSkill(double cardId, std::int32_t skillId) {
    sendMessage(REQ_SkillRemoveHandler,
                withCard(msg::CardC2S{.id = Int64::fromNumber(cardId), .removeSkillId = skillId}));
}

void C2SEmitter::PetLevelup(std::int32_t petId) {
    sendMessage(REQ_PetLevelUpHandler, withPet(msg::PetC2S{.petId = petId}));
}

void C2SEmitter::PetFangsheng(std::int32_t petId) {
    sendMessage(REQ_PetFangShengHandler, withPet(msg::PetC2S{.petId = petId}));
}

// Fills posId, not petId: the request is about a stable slot, and no pet is named.
void C2SEmitter::unLockShoulan(std::int32_t stableSlotId) {
    sendMessage(REQ_UnlockPetHandler, withPet(msg::PetC2S{.posId = stableSlotId}));
}

void C2SEmitter::petBuzhen(const std::string& placement) {
    sendMessage(REQ_PetBuzhenHandler, withPet(msg::PetC2S{.buzhenIndexes = placement}));
}

// Carries the same data as PetFangsheng, so a wrong handler name here would request the other
// action on the same pet.
void C2SEmitter::petRemove(std::int32_t petId) {
    sendMessage(REQ_PetRemoveHandler, withPet(msg::PetC2S{.petId = petId}));
}

void C2SEmitter::qiyuanInit() {
    sendMessage(REQ_GetQiyuanInfo, {});
}

void C2SEmitter::placeQiyuanKapai(std::int32_t wishSlotId, std::int32_t fragmentId) {
    sendMessage(REQ_PlaceQiyuanKapaiHandler,
                withQiyuan(msg::QiyuanC2S{.posXid = wishSlotId, .sthXid = fragmentId}));
}

// The number of wishes is sent as count as well as being implied by the handler, so the two must
// be changed together; qiyuan5Times pairs its handler with 5.
void C2SEmitter::qiyuanOnce() {
    sendMessage(REQ_QiyuanOnceHandler, withQiyuan(msg::QiyuanC2S{.count = 1}));
}

void C2SEmitter::qiyuan5Times() {
    sendMessage(REQ_Qiyuan5TimesHandler, withQiyuan(msg::QiyuanC2S{.count = 5}));
}

void C2SEmitter::xuanxiuInit_V2() {
    sendMessage(REQ_XuanxiuInitHandler_V2, {});
}

void C2SEmitter::xuanxiuChoose_V2(std::int32_t pick, bool) {
    sendMessage(REQ_HaixuanChooseHandler_V2, withXuanxiu(msg::XuanXiuC2S{.choosenId = pick}));
}

// Sends a cash value in useCash and no choosenId, whereas xuanxiuChoose_V2 sends the pick in
// choosenId.
void C2SEmitter::JingxuanChoose_V2(std::int32_t cash) {
    sendMessage(REQ_JinxuanChooseHandler_V2, withXuanxiu(msg::XuanXiuC2S{.useCash = cash}));
}

// The pool is told only by the handler, as the envelope is empty: true selects Haixuan, false
// Jingxuan. xuanxiuShilianChou_V2 uses the same meaning of the flag, so both must stay aligned.
void C2SEmitter::xuanxiuRefresh_V2(bool normalPool) {
    sendMessage(normalPool ? REQ_HaixuanRefreshHandler_V2 : REQ_JingxuanRefreshHandler_V2, {});
}

void C2SEmitter::xuanxiuShilianChou_V2(bool normalPool) {
    sendMessage(normalPool ? REQ_HaixuanBatchChooseHandler_V2 : REQ_JingxuanBatchChooseHandler_V2, {});
}

}  // namespace net
