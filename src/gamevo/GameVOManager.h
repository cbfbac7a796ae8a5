// The value-object store: the client's copy of the game state as the game
// server last reported it, into which every accepted reply is merged.
//
// One fixed table of the 69 parts of the reply envelope decides the order in
// which a reply takes effect (the order of their field numbers): a single part
// fills its one value object in place; a merged list updates the element with
// the same key or appends a new one and never removes any (a deleted element
// stays, with `modifyType` -1); a replaced list is rebuilt from every reply
// that carries it. Each list that a reply carries with elements fires one
// `arrayVoOP_SN` after its elements, before the next part is applied.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "gamevo/KeyIndex.h"
#include "runtime/Signal.h"

namespace msg {
struct VossaS2CProto;
}

namespace gamevo {

// The value-object classes the store holds: callers include the ones they read.
class BaseVo;
class VoTable;
class BanghuichatVO;
class BanghuiliebiaoVO;
class BanghuipersionVO;
class BanghuiselfdataVO;
class BanghuixiangqingVO;
class BanghuizhandetailVO;
class BanghuizhanjifenVO;
class BaomingbanghuiVO;
class BattleVO;
class BattlekapaiVO;
class BonusVO;
class BosspaimingpersionVO;
class BosstiaozhanVO;
class CardVO;
class CardcountVO;
class CdkeyVO;
class ChatVO;
class ChengzhangVO;
class ChongzhijiluVO;
class ChuzhenVO;
class CopyVO;
class CopyboxVO;
class DailyquestVO;
class DengjirankVO;
class EquipVO;
class ExtrdataVO;
class FriendVO;
class GerenzhanjiVO;
class GonghuiVO;
class HongbaoVO;
class HuodongVO;
class HuodongdetailVO;
class HuodongswitchVO;
class ItemVO;
class JinkuangVO;
class JinkuanglogVO;
class JinyanVO;
class LeitaiVO;
class LeitaipersionVO;
class LianshengrankVO;
class LimitbuyVO;
class LingqujiluVO;
class LueduopersionVO;
class MailVO;
class MaoxianVO;
class MonvVO;
class MonvpersionVO;
class NewxuanxiuVO;
class NvpuVO;
class PetVO;
class QiyuanVO;
class RankoptVO;
class RewardsVO;
class RoundresultVO;
class ShengqingpersionVO;
class ShenmishangdianVO;
class SkillVO;
class TongzhiVO;
class TuangouVO;
class TuhaorankVO;
class TujianVO;
class UserVO;
class UsertreeVO;
class XiongbarankVO;
class XitongkuangVO;
class XitongkuangpersonVO;
class XuanxiuVO;
class YunshiVO;
class ZhanyouVO;

class GameVOManager;

template <class VO>
using VoVector = std::vector<std::shared_ptr<VO>>;

enum class EntryKind { Single, MergedList, ReplacedList };

// One part of the store's table.
struct StoreEntry {
    std::uint32_t number;   // the part's field number in the reply envelope
    std::string_view name;  // the part's field name in the reply envelope
    EntryKind kind;
    const VoTable& (*voTable)();  // the class of the part's value objects
    void (*create)(GameVOManager& store);
    void (*apply)(GameVOManager& store, const msg::VossaS2CProto& reply);
    // The same from a reply that is given up: texts are moved, not copied.
    void (*applyTaken)(GameVOManager& store, msg::VossaS2CProto& reply);
    void (*destroy)(GameVOManager& store);
};

class GameVOManager {
public:
    using TouchedList = std::vector<std::shared_ptr<BaseVo>>;

    // The one store of the client; reset() empties it.
    static GameVOManager& getInstance();

    // The 69 parts in the order in which a reply takes effect.
    static std::span<const StoreEntry> Attrs();

    // Merges a reply that the dispatcher accepted. The first merge after the
    // start or a reset first creates a new, unfilled object for every single
    // part. Throws MissingKeyError for a list element without its key: the
    // elements before it stay applied (their signals fired), that list's
    // `arrayVoOP_SN` does not fire and the later parts are not applied.
    // A present, empty replaced list (the dispatcher's list flags make them)
    // empties the stored list and fires nothing.
    void setMessage(const msg::VossaS2CProto& reply);
    // The same from a reply that the caller gives up (the transport's, once
    // decoded): the parts' texts are moved into the value objects instead of
    // copied, and the reply is left valid but unspecified.
    void setMessage(msg::VossaS2CProto&& reply);

    // Clears the game state: every value object is destroyed (its listeners
    // removed) and dropped, the listeners of `arrayVoOP_SN` are removed, and
    // the next merge starts anew. A reset during a merge (from a listener)
    // ends that merge. Raises the session generation in every case; a store
    // without content changes nothing else.
    void reset();
    bool hasContent() const { return content_; }

    // The session generation, raised by every reset(), that is every time the
    // game is cleared. The transport records it on each request as it sends
    // it; when the reply arrives, the dispatcher compares the recorded value
    // with this one and, if they differ, applies nothing of the reply (no
    // merge, no clock, no signal) and only finishes its request, so that a
    // reply to a request of the previous session never reaches the next
    // session's store.
    std::uint64_t sessionGeneration() const { return generation_; }

    // The handler name of the reply that the dispatcher is applying, from
    // before the merge until its success signals have fired; nothing before
    // and after. The dispatcher sets and clears it; the store's listeners read
    // it to learn which request caused a change.
    const std::optional<std::string>& currentMessage() const { return currentMessage_; }
    void setCurrentMessage(std::optional<std::string> handlerName) {
        currentMessage_ = std::move(handlerName);
    }

    // Per list that a reply carries with elements: the class of its value
    // objects and the objects the reply touched, in reply order (a key that
    // came twice is named twice). Listeners may keep the list.
    rt::Signal<std::type_index, const TouchedList&> arrayVoOP_SN;

    // The single parts' objects: nothing while the store has no content; from
    // the first merge until the next reset the same object.
    const std::shared_ptr<UserVO>& user() const { return user_; }
    const std::shared_ptr<NvpuVO>& nvpu() const { return nvpu_; }
    const std::shared_ptr<UsertreeVO>& usertree() const { return usertree_; }
    const std::shared_ptr<RewardsVO>& rewards() const { return rewards_; }
    const std::shared_ptr<XuanxiuVO>& xuanxiu() const { return xuanxiu_; }
    const std::shared_ptr<ChuzhenVO>& chuzhen() const { return chuzhen_; }
    const std::shared_ptr<TuangouVO>& tuangou() const { return tuangou_; }
    const std::shared_ptr<BattleVO>& battle() const { return battle_; }
    const std::shared_ptr<LeitaiVO>& leitai() const { return leitai_; }
    const std::shared_ptr<BonusVO>& bonus() const { return bonus_; }
    const std::shared_ptr<YunshiVO>& yunshi() const { return yunshi_; }
    const std::shared_ptr<HuodongVO>& huodong() const { return huodong_; }
    const std::shared_ptr<ExtrdataVO>& extrdata() const { return extrdata_; }
    const std::shared_ptr<ChengzhangVO>& chengzhang() const { return chengzhang_; }
    const std::shared_ptr<NewxuanxiuVO>& newxuanxiu() const { return newxuanxiu_; }
    const std::shared_ptr<ShenmishangdianVO>& shenmishangdian() const { return shenmishangdian_; }
    const std::shared_ptr<RankoptVO>& rankopt() const { return rankopt_; }
    const std::shared_ptr<MonvVO>& monv() const { return monv_; }
    const std::shared_ptr<LimitbuyVO>& limitbuy() const { return limitbuy_; }
    const std::shared_ptr<QiyuanVO>& qiyuan() const { return qiyuan_; }
    const std::shared_ptr<XitongkuangpersonVO>& xitongkuangperson() const { return xitongkuangperson_; }
    const std::shared_ptr<JinkuangVO>& jinkuang() const { return jinkuang_; }
    const std::shared_ptr<GonghuiVO>& gonghui() const { return gonghui_; }
    const std::shared_ptr<BanghuixiangqingVO>& banghuixiangqing() const { return banghuixiangqing_; }
    const std::shared_ptr<BanghuiselfdataVO>& banghuiselfdata() const { return banghuiselfdata_; }
    const std::shared_ptr<HuodongdetailVO>& huodongdetail() const { return huodongdetail_; }
    const std::shared_ptr<DailyquestVO>& dailyquest() const { return dailyquest_; }
    const std::shared_ptr<CdkeyVO>& cdkey() const { return cdkey_; }
    const std::shared_ptr<JinyanVO>& jinyan() const { return jinyan_; }
    const std::shared_ptr<ZhanyouVO>& zhanyou() const { return zhanyou_; }

    // The lists themselves, in the order of first arrival (merged lists) or of
    // the reply that last carried them (replaced lists); empty while the store
    // has no content. Features may sort them in place; a replaced list's
    // content changes whole, so features read it anew rather than keep it.
    VoVector<CardVO>& cards() { return cards_.items; }
    VoVector<ItemVO>& items() { return items_.items; }
    VoVector<EquipVO>& equips() { return equips_.items; }
    VoVector<BattlekapaiVO>& battlekapais() { return battlekapais_.items; }
    VoVector<RoundresultVO>& roundresults() { return roundresults_.items; }
    VoVector<CopyVO>& copys() { return copys_.items; }
    VoVector<LeitaipersionVO>& leitaipersions() { return leitaipersions_.items; }
    VoVector<FriendVO>& friends() { return friends_.items; }
    VoVector<TongzhiVO>& tongzhis() { return tongzhis_.items; }
    VoVector<SkillVO>& skills() { return skills_.items; }
    VoVector<LueduopersionVO>& lueduopersions() { return lueduopersions_.items; }
    VoVector<MaoxianVO>& maoxians() { return maoxians_.items; }
    VoVector<PetVO>& pets() { return pets_.items; }
    VoVector<CopyboxVO>& copyboxs() { return copyboxs_.items; }
    VoVector<CardcountVO>& cardcounts() { return cardcounts_.items; }
    VoVector<TujianVO>& tujians() { return tujians_.items; }
    VoVector<ChatVO>& chats() { return chats_.items; }
    VoVector<BosspaimingpersionVO>& bosspaimingpersions() { return bosspaimingpersions_.items; }
    VoVector<BosstiaozhanVO>& bosstiaozhans() { return bosstiaozhans_.items; }
    VoVector<DengjirankVO>& dengjiranks() { return dengjiranks_.items; }
    VoVector<LianshengrankVO>& lianshengranks() { return lianshengranks_.items; }
    VoVector<XiongbarankVO>& xiongbaranks() { return xiongbaranks_.items; }
    VoVector<TuhaorankVO>& tuhaoranks() { return tuhaoranks_.items; }
    VoVector<MonvpersionVO>& monvpersions() { return monvpersions_.items; }
    VoVector<XitongkuangVO>& xitongkuangs() { return xitongkuangs_.items; }
    VoVector<JinkuanglogVO>& jinkuanglogs() { return jinkuanglogs_.items; }
    VoVector<BanghuiliebiaoVO>& banghuiliebiaos() { return banghuiliebiaos_.items; }
    VoVector<HuodongswitchVO>& huodongswitchs() { return huodongswitchs_.items; }
    VoVector<ShengqingpersionVO>& shengqingpersions() { return shengqingpersions_.items; }
    VoVector<BanghuipersionVO>& banghuipersions() { return banghuipersions_.items; }
    VoVector<BanghuichatVO>& banghuichats() { return banghuichats_.items; }
    VoVector<MailVO>& mails() { return mails_.items; }
    VoVector<BaomingbanghuiVO>& baomingbanghuis() { return baomingbanghuis_.items; }
    VoVector<BanghuizhanjifenVO>& banghuizhanjifens() { return banghuizhanjifens_.items; }
    VoVector<BanghuizhandetailVO>& banghuizhandetails() { return banghuizhandetails_.items; }
    VoVector<GerenzhanjiVO>& gerenzhanjis() { return gerenzhanjis_.items; }
    VoVector<ChongzhijiluVO>& chongzhijilus() { return chongzhijilus_.items; }
    VoVector<LingqujiluVO>& lingqujilus() { return lingqujilus_.items; }
    VoVector<HongbaoVO>& hongbaos() { return hongbaos_.items; }

    // The element of a list with that key, or nothing; a deleted element is
    // still found. Lists keyed by 64-bit ids take the id as a real.
    std::shared_ptr<CardVO> getCardVOByid(double id) const;
    std::shared_ptr<ItemVO> getItemVOByxid(std::int32_t xid) const;
    std::shared_ptr<EquipVO> getEquipVOByid(std::int32_t id) const;
    std::shared_ptr<BattlekapaiVO> getBattlekapaiVOByid(double id) const;
    std::shared_ptr<RoundresultVO> getRoundresultVOByid(std::int32_t id) const;
    std::shared_ptr<CopyVO> getCopyVOByxid(std::int32_t xid) const;
    std::shared_ptr<LeitaipersionVO> getLeitaipersionVOByuid(std::int32_t uid) const;
    std::shared_ptr<FriendVO> getFriendVOByuid(std::int32_t uid) const;
    std::shared_ptr<TongzhiVO> getTongzhiVOByid(std::int32_t id) const;
    std::shared_ptr<SkillVO> getSkillVOByid(std::int32_t id) const;
    std::shared_ptr<LueduopersionVO> getLueduopersionVOByuid(std::int32_t uid) const;
    std::shared_ptr<MaoxianVO> getMaoxianVOBytag(std::int32_t tag) const;
    std::shared_ptr<PetVO> getPetVOByid(std::int32_t id) const;
    std::shared_ptr<CopyboxVO> getCopyboxVOByid(std::int32_t id) const;
    std::shared_ptr<CardcountVO> getCardcountVOByxid(std::int32_t xid) const;
    std::shared_ptr<TujianVO> getTujianVOByxid(std::int32_t xid) const;
    std::shared_ptr<ChatVO> getChatVOByid(double id) const;
    std::shared_ptr<BosspaimingpersionVO> getBosspaimingpersionVOByuid(std::int32_t uid) const;
    std::shared_ptr<BosstiaozhanVO> getBosstiaozhanVOByxid(std::int32_t xid) const;
    std::shared_ptr<DengjirankVO> getDengjirankVOByuid(std::int32_t uid) const;
    std::shared_ptr<LianshengrankVO> getLianshengrankVOByuid(std::int32_t uid) const;
    std::shared_ptr<XiongbarankVO> getXiongbarankVOByuid(std::int32_t uid) const;
    std::shared_ptr<TuhaorankVO> getTuhaorankVOByuid(std::int32_t uid) const;
    std::shared_ptr<MonvpersionVO> getMonvpersionVOByuid(std::int32_t uid) const;
    std::shared_ptr<XitongkuangVO> getXitongkuangVOByxid(std::int32_t xid) const;
    std::shared_ptr<JinkuanglogVO> getJinkuanglogVOByid(std::int32_t id) const;
    std::shared_ptr<BanghuiliebiaoVO> getBanghuiliebiaoVOBybid(std::int32_t bid) const;
    std::shared_ptr<HuodongswitchVO> getHuodongswitchVOByid(std::int32_t id) const;
    std::shared_ptr<ShengqingpersionVO> getShengqingpersionVOByuid(std::int32_t uid) const;
    std::shared_ptr<BanghuipersionVO> getBanghuipersionVOByuid(std::int32_t uid) const;
    std::shared_ptr<BanghuichatVO> getBanghuichatVOByid(double id) const;
    std::shared_ptr<MailVO> getMailVOByid(double id) const;
    std::shared_ptr<BaomingbanghuiVO> getBaomingbanghuiVOBybid(std::int32_t bid) const;
    std::shared_ptr<BanghuizhanjifenVO> getBanghuizhanjifenVOBybid(std::int32_t bid) const;
    std::shared_ptr<BanghuizhandetailVO> getBanghuizhandetailVOBytid(std::int32_t tid) const;
    std::shared_ptr<GerenzhanjiVO> getGerenzhanjiVOByuid(std::int32_t uid) const;
    std::shared_ptr<ChongzhijiluVO> getChongzhijiluVOByid(std::int32_t id) const;
    std::shared_ptr<LingqujiluVO> getLingqujiluVOByid(std::int32_t id) const;
    std::shared_ptr<HongbaoVO> getHongbaoVOByid(std::int32_t id) const;

private:
    // The index holds the objects as BaseVo, so that every list shares one
    // map type; find is used where the class is complete (the list sources).
    template <class VO>
    struct VoList {
        using Item = VO;
        VoVector<VO> items;
        detail::KeyIndex<VO> index;

        std::shared_ptr<VO> find(double key) const {
            const std::shared_ptr<VO>* vo = index.find(key);
            return vo ? *vo : nullptr;
        }
    };
    friend struct EntryOps;

    GameVOManager() = default;

    template <class Reply>
    void merge(Reply& reply);

    // `Part` is the list's message type, const when the reply is kept.
    template <class VO, class Part>
    void mergeList(VoList<VO>& list, std::span<Part> parts);

    bool content_ = false;
    std::uint64_t generation_ = 0;
    std::optional<std::string> currentMessage_;

    std::shared_ptr<UserVO> user_;
    std::shared_ptr<NvpuVO> nvpu_;
    VoList<CardVO> cards_;
    std::shared_ptr<UsertreeVO> usertree_;
    std::shared_ptr<RewardsVO> rewards_;
    VoList<ItemVO> items_;
    std::shared_ptr<XuanxiuVO> xuanxiu_;
    VoList<EquipVO> equips_;
    std::shared_ptr<ChuzhenVO> chuzhen_;
    std::shared_ptr<TuangouVO> tuangou_;
    std::shared_ptr<BattleVO> battle_;
    VoList<BattlekapaiVO> battlekapais_;
    VoList<RoundresultVO> roundresults_;
    VoList<CopyVO> copys_;
    std::shared_ptr<LeitaiVO> leitai_;
    VoList<LeitaipersionVO> leitaipersions_;
    VoList<FriendVO> friends_;
    VoList<TongzhiVO> tongzhis_;
    std::shared_ptr<BonusVO> bonus_;
    VoList<SkillVO> skills_;
    VoList<LueduopersionVO> lueduopersions_;
    VoList<MaoxianVO> maoxians_;
    VoList<PetVO> pets_;
    std::shared_ptr<YunshiVO> yunshi_;
    std::shared_ptr<HuodongVO> huodong_;
    VoList<CopyboxVO> copyboxs_;
    std::shared_ptr<ExtrdataVO> extrdata_;
    VoList<CardcountVO> cardcounts_;
    VoList<TujianVO> tujians_;
    std::shared_ptr<ChengzhangVO> chengzhang_;
    VoList<ChatVO> chats_;
    std::shared_ptr<NewxuanxiuVO> newxuanxiu_;
    std::shared_ptr<ShenmishangdianVO> shenmishangdian_;
    VoList<BosspaimingpersionVO> bosspaimingpersions_;
    VoList<BosstiaozhanVO> bosstiaozhans_;
    VoList<DengjirankVO> dengjiranks_;
    VoList<LianshengrankVO> lianshengranks_;
    VoList<XiongbarankVO> xiongbaranks_;
    VoList<TuhaorankVO> tuhaoranks_;
    std::shared_ptr<RankoptVO> rankopt_;
    std::shared_ptr<MonvVO> monv_;
    VoList<MonvpersionVO> monvpersions_;
    std::shared_ptr<LimitbuyVO> limitbuy_;
    std::shared_ptr<QiyuanVO> qiyuan_;
    VoList<XitongkuangVO> xitongkuangs_;
    std::shared_ptr<XitongkuangpersonVO> xitongkuangperson_;
    VoList<JinkuanglogVO> jinkuanglogs_;
    std::shared_ptr<JinkuangVO> jinkuang_;
    std::shared_ptr<GonghuiVO> gonghui_;
    VoList<BanghuiliebiaoVO> banghuiliebiaos_;
    std::shared_ptr<BanghuixiangqingVO> banghuixiangqing_;
    std::shared_ptr<BanghuiselfdataVO> banghuiselfdata_;
    VoList<HuodongswitchVO> huodongswitchs_;
    std::shared_ptr<HuodongdetailVO> huodongdetail_;
    VoList<ShengqingpersionVO> shengqingpersions_;
    VoList<BanghuipersionVO> banghuipersions_;
    std::shared_ptr<DailyquestVO> dailyquest_;
    VoList<BanghuichatVO> banghuichats_;
    std::shared_ptr<CdkeyVO> cdkey_;
    std::shared_ptr<JinyanVO> jinyan_;
    VoList<MailVO> mails_;
    std::shared_ptr<ZhanyouVO> zhanyou_;
    VoList<BaomingbanghuiVO> baomingbanghuis_;
    VoList<BanghuizhanjifenVO> banghuizhanjifens_;
    VoList<BanghuizhandetailVO> banghuizhandetails_;
    VoList<GerenzhanjiVO> gerenzhanjis_;
    VoList<ChongzhijiluVO> chongzhijilus_;
    VoList<LingqujiluVO> lingqujilus_;
    VoList<HongbaoVO> hongbaos_;
};

}  // namespace gamevo
