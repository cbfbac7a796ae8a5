// The replaced lists of the store's table: rebuilt from every reply that carries them.
#include <cstdint>
#include <memory>
#include <span>

#include "gamevo/BanghuiliebiaoVO.h"
#include "gamevo/BanghuipersionVO.h"
#include "gamevo/BanghuizhandetailVO.h"
#include "gamevo/BanghuizhanjifenVO.h"
#include "gamevo/BaomingbanghuiVO.h"
#include "gamevo/BattlekapaiVO.h"
#include "gamevo/BosspaimingpersionVO.h"
#include "gamevo/ChongzhijiluVO.h"
#include "gamevo/DengjirankVO.h"
#include "gamevo/GerenzhanjiVO.h"
#include "gamevo/HongbaoVO.h"
#include "gamevo/HuodongswitchVO.h"
#include "gamevo/JinkuanglogVO.h"
#include "gamevo/LeitaipersionVO.h"
#include "gamevo/LianshengrankVO.h"
#include "gamevo/LingqujiluVO.h"
#include "gamevo/LueduopersionVO.h"
#include "gamevo/MonvpersionVO.h"
#include "gamevo/RoundresultVO.h"
#include "gamevo/ShengqingpersionVO.h"
#include "gamevo/StoreEntries.h"
#include "gamevo/TongzhiVO.h"
#include "gamevo/TuhaorankVO.h"
#include "gamevo/XiongbarankVO.h"
#include "gamevo/XitongkuangVO.h"

namespace gamevo {

// Each of these lists mirrors the last reply that carried it. The apply step returns at once when
// the field is absent, leaving the old elements in place; when it is present, items and index are
// cleared together and then refilled through the same merge as the merged lists. With uids 1 and 2
// stored, a reply carrying 2 and 3 leaves 2 and 3, and both are new objects.
std::span<const StoreEntry> EntryOps::replacedLists() {
    using R = msg::VossaS2CProto;
    // Built once, on the first call. The entry kind passed on by `replacedList` is what selects
    // the clearing step, so moving an entry to the merged table would let old rows pile up beside
    // new ones. Together the three tables use each field number from 6 to 74 once; a new entry
    // needs a number that is not taken and matches its reply field.
    static const StoreEntry entries[] = {
        EntryOps::replacedList<&R::battlekapais, &GameVOManager::battlekapais_>(17, "battlekapais"),
        EntryOps::replacedList<&R::roundresults, &GameVOManager::roundresults_>(18, "roundresults"),
        EntryOps::replacedList<&R::leitaipersions, &GameVOManager::leitaipersions_>(21, "leitaipersions"),
        EntryOps::replacedList<&R::tongzhis, &GameVOManager::tongzhis_>(23, "tongzhis"),
        EntryOps::replacedList<&R::lueduopersions, &GameVOManager::lueduopersions_>(26, "lueduopersions"),
        EntryOps::replacedList<&R::bosspaimingpersions, &GameVOManager::bosspaimingpersions_>(
            39, "bosspaimingpersions"),
        EntryOps::replacedList<&R::dengjiranks, &GameVOManager::dengjiranks_>(41, "dengjiranks"),
        EntryOps::replacedList<&R::lianshengranks, &GameVOManager::lianshengranks_>(42, "lianshengranks"),
        EntryOps::replacedList<&R::xiongbaranks, &GameVOManager::xiongbaranks_>(43, "xiongbaranks"),
        EntryOps::replacedList<&R::tuhaoranks, &GameVOManager::tuhaoranks_>(44, "tuhaoranks"),
        EntryOps::replacedList<&R::monvpersions, &GameVOManager::monvpersions_>(47, "monvpersions"),
        EntryOps::replacedList<&R::xitongkuangs, &GameVOManager::xitongkuangs_>(50, "xitongkuangs"),
        EntryOps::replacedList<&R::jinkuanglogs, &GameVOManager::jinkuanglogs_>(52, "jinkuanglogs"),
        EntryOps::replacedList<&R::banghuiliebiaos, &GameVOManager::banghuiliebiaos_>(55, "banghuiliebiaos"),
        EntryOps::replacedList<&R::huodongswitchs, &GameVOManager::huodongswitchs_>(58, "huodongswitchs"),
        EntryOps::replacedList<&R::shengqingpersions, &GameVOManager::shengqingpersions_>(
            60, "shengqingpersions"),
        EntryOps::replacedList<&R::banghuipersions, &GameVOManager::banghuipersions_>(61, "banghuipersions"),
        EntryOps::replacedList<&R::baomingbanghuis, &GameVOManager::baomingbanghuis_>(68, "baomingbanghuis"),
        EntryOps::replacedList<&R::banghuizhanjifens, &GameVOManager::banghuizhanjifens_>(
            69, "banghuizhanjifens"),
        EntryOps::replacedList<&R::banghuizhandetails, &GameVOManager::banghuizhandetails_>(
            70, "banghuizhandetails"),
        EntryOps::replacedList<&R::gerenzhanjis, &GameVOManager::gerenzhanjis_>(71, "gerenzhanjis"),
        EntryOps::replacedList<&R::chongzhijilus, &GameVOManager::chongzhijilus_>(72, "chongzhijilus"),
        EntryOps::replacedList<&R::lingqujilus, &GameVOManager::lingqujilus_>(73, "lingqujilus"),
        EntryOps::replacedList<&R::hongbaos, &GameVOManager::hongbaos_>(74, "hongbaos"),
    };
    // The span refers to the static array, so callers may keep it without copying the entries.
    return entries;
}

// Takes a double, the index's own key type; the other lookups in this source take int32 values,
// which convert to double exactly.
std::shared_ptr<BattlekapaiVO> GameVOManager::getBattlekapaiVOByid(double id) const {
    return battlekapais_.find(id);
}

// The argument is the duel's `id`, not one of the card ids it also carries. If two replies in turn
// both hold duel 1, a lookup after the second returns a new object, and a pointer kept from the
// first no longer receives updates.
std::shared_ptr<RoundresultVO> GameVOManager::getRoundresultVOByid(std::int32_t id) const {
    return roundresults_.find(id);
}

// During a rebuild the list fills one element at a time. With uids 5, 8 and 9 in the reply, a
// listener that fires while 5 is being filled cannot find 9 yet; the list-wide signal comes after
// all three are in.
std::shared_ptr<LeitaipersionVO> GameVOManager::getLeitaipersionVOByuid(std::int32_t uid) const {
    return leitaipersions_.find(uid);
}

std::shared_ptr<TongzhiVO> GameVOManager::getTongzhiVOByid(std::int32_t id) const {
    return tongzhis_.find(id);
}

// A list that is present but empty still clears the old targets, and the merge then returns before
// its list-wide signal, so listeners to that signal are not told.
std::shared_ptr<LueduopersionVO> GameVOManager::getLueduopersionVOByuid(std::int32_t uid) const {
    return lueduopersions_.find(uid);
}

std::shared_ptr<BosspaimingpersionVO> GameVOManager::getBosspaimingpersionVOByuid(std::int32_t uid) const {
    return bosspaimingpersions_.find(uid);
}

std::shared_ptr<DengjirankVO> GameVOManager::getDengjirankVOByuid(std::int32_t uid) const {
    return dengjiranks_.find(uid);
}

std::shared_ptr<LianshengrankVO> GameVOManager::getLianshengrankVOByuid(std::int32_t uid) const {
    return lianshengranks_.find(uid);
}

std::shared_ptr<XiongbarankVO> GameVOManager::getXiongbarankVOByuid(std::int32_t uid) const {
    return xiongbaranks_.find(uid);
}

std::shared_ptr<TuhaorankVO> GameVOManager::getTuhaorankVOByuid(std::int32_t uid) const {
    return tuhaoranks_.find(uid);
}

// If a reply repeats a uid, the second row fills the object made for the first, so the list keeps
// one entry with the later row applied last.
std::shared_ptr<MonvpersionVO> GameVOManager::getMonvpersionVOByuid(std::int32_t uid) const {
    return monvpersions_.find(uid);
}

std::shared_ptr<XitongkuangVO> GameVOManager::getXitongkuangVOByxid(std::int32_t xid) const {
    return xitongkuangs_.find(xid);
}

std::shared_ptr<JinkuanglogVO> GameVOManager::getJinkuanglogVOByid(std::int32_t id) const {
    return jinkuanglogs_.find(id);
}

std::shared_ptr<BanghuiliebiaoVO> GameVOManager::getBanghuiliebiaoVOBybid(std::int32_t bid) const {
    return banghuiliebiaos_.find(bid);
}

std::shared_ptr<HuodongswitchVO> GameVOManager::getHuodongswitchVOByid(std::int32_t id) const {
    return huodongswitchs_.find(id);
}

// If the third applicant in a reply lacks its `uid`, MissingKeyError is thrown after the old list
// was cleared, so only the first two new applicants can be found here.
std::shared_ptr<ShengqingpersionVO> GameVOManager::getShengqingpersionVOByuid(std::int32_t uid) const {
    return shengqingpersions_.find(uid);
}

std::shared_ptr<BanghuipersionVO> GameVOManager::getBanghuipersionVOByuid(std::int32_t uid) const {
    return banghuipersions_.find(uid);
}

std::shared_ptr<BaomingbanghuiVO> GameVOManager::getBaomingbanghuiVOBybid(std::int32_t bid) const {
    return baomingbanghuis_.find(bid);
}

std::shared_ptr<BanghuizhanjifenVO> GameVOManager::getBanghuizhanjifenVOBybid(std::int32_t bid) const {
    return banghuizhanjifens_.find(bid);
}

// Looks up by `tid`, whereas the lookup above takes `bid`; both are int32, so the compiler will
// not catch a mix-up.
std::shared_ptr<BanghuizhandetailVO> GameVOManager::getBanghuizhandetailVOBytid(std::int32_t tid) const {
    return banghuizhandetails_.find(tid);
}

std::shared_ptr<GerenzhanjiVO> GameVOManager::getGerenzhanjiVOByuid(std::int32_t uid) const {
    return gerenzhanjis_.find(uid);
}

std::shared_ptr<ChongzhijiluVO> GameVOManager::getChongzhijiluVOByid(std::int32_t id) const {
    return chongzhijilus_.find(id);
}

// Finds claims only from the last reply that carried the list; those of an earlier reply are gone
// unless it repeated them.
std::shared_ptr<LingqujiluVO> GameVOManager::getLingqujiluVOByid(std::int32_t id) const {
    return lingqujilus_.find(id);
}

// A store reset differs from a replacement: it calls `destory()` on each listed object before
// emptying the list, so a pointer held across a reset refers to a destroyed object.
std::shared_ptr<HongbaoVO> GameVOManager::getHongbaoVOByid(std::int32_t id) const {
    return hongbaos_.find(id);
}

}  // namespace gamevo
