// The merged lists of the store's table: elements updated by key, never removed.
#include <cstdint>
#include <memory>
#include <span>

#include "gamevo/BanghuichatVO.h"
#include "gamevo/BosstiaozhanVO.h"
#include "gamevo/CardVO.h"
#include "gamevo/CardcountVO.h"
#include "gamevo/ChatVO.h"
#include "gamevo/CopyVO.h"
#include "gamevo/CopyboxVO.h"
#include "gamevo/EquipVO.h"
#include "gamevo/FriendVO.h"
#include "gamevo/ItemVO.h"
#include "gamevo/MailVO.h"
#include "gamevo/MaoxianVO.h"
#include "gamevo/PetVO.h"
#include "gamevo/SkillVO.h"
#include "gamevo/StoreEntries.h"
#include "gamevo/TujianVO.h"

namespace gamevo {

// Elements whose key is already indexed are refilled in the same object, and new keys append one.
// If the store holds keys 1 and 2 and a reply carries 2 and 3, object 2 is updated, 3 is created
// and 1 stays as it was. A pointer obtained earlier therefore keeps receiving updates until the
// store is reset.
std::span<const StoreEntry> EntryOps::mergedLists() {
    using R = msg::VossaS2CProto;
    // The compiler checks only that the reply field's message type fits the member's value object.
    // The number and name are plain arguments, so a wrong one still builds. Using `replacedList`
    // here instead would empty the list before each merge and lose the elements the reply leaves
    // out.
    static const StoreEntry entries[] = {
        EntryOps::mergedList<&R::cards, &GameVOManager::cards_>(8, "cards"),
        EntryOps::mergedList<&R::items, &GameVOManager::items_>(11, "items"),
        EntryOps::mergedList<&R::equips, &GameVOManager::equips_>(13, "equips"),
        EntryOps::mergedList<&R::copys, &GameVOManager::copys_>(19, "copys"),
        EntryOps::mergedList<&R::friends, &GameVOManager::friends_>(22, "friends"),
        EntryOps::mergedList<&R::skills, &GameVOManager::skills_>(25, "skills"),
        EntryOps::mergedList<&R::maoxians, &GameVOManager::maoxians_>(27, "maoxians"),
        EntryOps::mergedList<&R::pets, &GameVOManager::pets_>(28, "pets"),
        EntryOps::mergedList<&R::copyboxs, &GameVOManager::copyboxs_>(31, "copyboxs"),
        EntryOps::mergedList<&R::cardcounts, &GameVOManager::cardcounts_>(33, "cardcounts"),
        EntryOps::mergedList<&R::tujians, &GameVOManager::tujians_>(34, "tujians"),
        EntryOps::mergedList<&R::chats, &GameVOManager::chats_>(36, "chats"),
        EntryOps::mergedList<&R::bosstiaozhans, &GameVOManager::bosstiaozhans_>(40, "bosstiaozhans"),
        EntryOps::mergedList<&R::banghuichats, &GameVOManager::banghuichats_>(63, "banghuichats"),
        EntryOps::mergedList<&R::mails, &GameVOManager::mails_>(66, "mails"),
    };
    // The array is static, so the returned span stays valid after the call.
    return entries;
}

std::shared_ptr<CardVO> GameVOManager::getCardVOByid(double id) const {
    return cards_.find(id);
}

std::shared_ptr<ItemVO> GameVOManager::getItemVOByxid(std::int32_t xid) const {
    return items_.find(xid);
}

std::shared_ptr<EquipVO> GameVOManager::getEquipVOByid(std::int32_t id) const {
    return equips_.find(id);
}

std::shared_ptr<CopyVO> GameVOManager::getCopyVOByxid(std::int32_t xid) const {
    return copys_.find(xid);
}

std::shared_ptr<FriendVO> GameVOManager::getFriendVOByuid(std::int32_t uid) const {
    return friends_.find(uid);
}

// Searches by `id`, not `xid`; SkillVO carries both as separate attributes, so passing the wrong
// one can miss or return another skill.
std::shared_ptr<SkillVO> GameVOManager::getSkillVOByid(std::int32_t id) const {
    return skills_.find(id);
}

std::shared_ptr<MaoxianVO> GameVOManager::getMaoxianVOBytag(std::int32_t tag) const {
    return maoxians_.find(tag);
}

// A pet marked `ModifyCode::Delete` (-1) is still found, because merging removes nothing; callers
// must test `modifyType` themselves.
std::shared_ptr<PetVO> GameVOManager::getPetVOByid(std::int32_t id) const {
    return pets_.find(id);
}

std::shared_ptr<CopyboxVO> GameVOManager::getCopyboxVOByid(std::int32_t id) const {
    return copyboxs_.find(id);
}

std::shared_ptr<CardcountVO> GameVOManager::getCardcountVOByxid(std::int32_t xid) const {
    return cardcounts_.find(xid);
}

std::shared_ptr<TujianVO> GameVOManager::getTujianVOByxid(std::int32_t xid) const {
    return tujians_.find(xid);
}

std::shared_ptr<ChatVO> GameVOManager::getChatVOByid(double id) const {
    return chats_.find(id);
}

std::shared_ptr<BosstiaozhanVO> GameVOManager::getBosstiaozhanVOByxid(std::int32_t xid) const {
    return bosstiaozhans_.find(xid);
}

std::shared_ptr<BanghuichatVO> GameVOManager::getBanghuichatVOByid(double id) const {
    return banghuichats_.find(id);
}

// Mail ids are taken as double, the type the index is keyed by, so an id beyond the int32 range is
// not cut on the way in.
std::shared_ptr<MailVO> GameVOManager::getMailVOByid(double id) const {
    return mails_.find(id);
}

}  // namespace gamevo
