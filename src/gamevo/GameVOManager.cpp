#include "gamevo/GameVOManager.h"

#include <type_traits>

#include "gamevo/MissingKeyError.h"

namespace gamevo {

// The operations of one table entry, made from the reply field and the
// store's member that holds the entry's objects.
struct EntryOps {
    template <auto Part>
    using PartOf =
        typename std::remove_cvref_t<decltype(std::declval<msg::VossaS2CProto>().*Part)>::value_type;

    template <auto Part, auto Slot>
    static StoreEntry single(std::uint32_t number, std::string_view name) {
        using VO = typename std::remove_cvref_t<decltype(std::declval<GameVOManager>().*Slot)>::element_type;
        static_assert(std::is_same_v<PartOf<Part>, typename VO::Message>);
        return StoreEntry{
            number,
            name,
            EntryKind::Single,
            &VO::table,
            [](GameVOManager& s) { s.*Slot = std::make_shared<VO>(); },
            [](GameVOManager& s, const msg::VossaS2CProto& reply) {
                const auto& part = reply.*Part;
                if (!part) return;
                // Held here, so that a listener that resets the store cannot
                // free the object while it fires.
                const std::shared_ptr<VO> vo = s.*Slot;
                vo->setMessageData(*part);
            },
            [](GameVOManager& s) {
                if (s.*Slot) (s.*Slot)->destory();
                (s.*Slot).reset();
            },
        };
    }

    template <auto Part, auto Slot, EntryKind Kind>
    static StoreEntry list(std::uint32_t number, std::string_view name) {
        using VO = typename std::remove_cvref_t<decltype(std::declval<GameVOManager>().*Slot)>::Item;
        static_assert(std::is_same_v<typename PartOf<Part>::value_type, typename VO::Message>);
        return StoreEntry{
            number,
            name,
            Kind,
            &VO::table,
            [](GameVOManager&) {},
            [](GameVOManager& s, const msg::VossaS2CProto& reply) {
                const auto& parts = reply.*Part;
                if (!parts) return;
                auto& stored = s.*Slot;
                if constexpr (Kind == EntryKind::ReplacedList) {
                    // The old objects are dropped, not destroyed: features
                    // that still hold one keep it working.
                    stored.items.clear();
                    stored.index.clear();
                }
                s.mergeList(stored, *parts);
            },
            [](GameVOManager& s) {
                auto& stored = s.*Slot;
                for (const auto& vo : stored.items) vo->destory();
                stored.items.clear();
                stored.index.clear();
            },
        };
    }

    template <auto Part, auto Slot>
    static StoreEntry mergedList(std::uint32_t number, std::string_view name) {
        return list<Part, Slot, EntryKind::MergedList>(number, name);
    }
    template <auto Part, auto Slot>
    static StoreEntry replacedList(std::uint32_t number, std::string_view name) {
        return list<Part, Slot, EntryKind::ReplacedList>(number, name);
    }
};

GameVOManager& GameVOManager::getInstance() {
    static GameVOManager instance;
    return instance;
}

std::span<const StoreEntry> GameVOManager::Attrs() {
    using R = msg::VossaS2CProto;
    static const StoreEntry entries[] = {
        EntryOps::single<&R::user, &GameVOManager::user_>(6, "user"),
        EntryOps::single<&R::nvpu, &GameVOManager::nvpu_>(7, "nvpu"),
        EntryOps::mergedList<&R::cards, &GameVOManager::cards_>(8, "cards"),
        EntryOps::single<&R::usertree, &GameVOManager::usertree_>(9, "usertree"),
        EntryOps::single<&R::rewards, &GameVOManager::rewards_>(10, "rewards"),
        EntryOps::mergedList<&R::items, &GameVOManager::items_>(11, "items"),
        EntryOps::single<&R::xuanxiu, &GameVOManager::xuanxiu_>(12, "xuanxiu"),
        EntryOps::mergedList<&R::equips, &GameVOManager::equips_>(13, "equips"),
        EntryOps::single<&R::chuzhen, &GameVOManager::chuzhen_>(14, "chuzhen"),
        EntryOps::single<&R::tuangou, &GameVOManager::tuangou_>(15, "tuangou"),
        EntryOps::single<&R::battle, &GameVOManager::battle_>(16, "battle"),
        EntryOps::replacedList<&R::battlekapais, &GameVOManager::battlekapais_>(17, "battlekapais"),
        EntryOps::replacedList<&R::roundresults, &GameVOManager::roundresults_>(18, "roundresults"),
        EntryOps::mergedList<&R::copys, &GameVOManager::copys_>(19, "copys"),
        EntryOps::single<&R::leitai, &GameVOManager::leitai_>(20, "leitai"),
        EntryOps::replacedList<&R::leitaipersions, &GameVOManager::leitaipersions_>(21, "leitaipersions"),
        EntryOps::mergedList<&R::friends, &GameVOManager::friends_>(22, "friends"),
        EntryOps::replacedList<&R::tongzhis, &GameVOManager::tongzhis_>(23, "tongzhis"),
        EntryOps::single<&R::bonus, &GameVOManager::bonus_>(24, "bonus"),
        EntryOps::mergedList<&R::skills, &GameVOManager::skills_>(25, "skills"),
        EntryOps::replacedList<&R::lueduopersions, &GameVOManager::lueduopersions_>(26, "lueduopersions"),
        EntryOps::mergedList<&R::maoxians, &GameVOManager::maoxians_>(27, "maoxians"),
        EntryOps::mergedList<&R::pets, &GameVOManager::pets_>(28, "pets"),
        EntryOps::single<&R::yunshi, &GameVOManager::yunshi_>(29, "yunshi"),
        EntryOps::single<&R::huodong, &GameVOManager::huodong_>(30, "huodong"),
        EntryOps::mergedList<&R::copyboxs, &GameVOManager::copyboxs_>(31, "copyboxs"),
        EntryOps::single<&R::extrdata, &GameVOManager::extrdata_>(32, "extrdata"),
        EntryOps::mergedList<&R::cardcounts, &GameVOManager::cardcounts_>(33, "cardcounts"),
        EntryOps::mergedList<&R::tujians, &GameVOManager::tujians_>(34, "tujians"),
        EntryOps::single<&R::chengzhang, &GameVOManager::chengzhang_>(35, "chengzhang"),
        EntryOps::mergedList<&R::chats, &GameVOManager::chats_>(36, "chats"),
        EntryOps::single<&R::newxuanxiu, &GameVOManager::newxuanxiu_>(37, "newxuanxiu"),
        EntryOps::single<&R::shenmishangdian, &GameVOManager::shenmishangdian_>(38, "shenmishangdian"),
        EntryOps::replacedList<&R::bosspaimingpersions, &GameVOManager::bosspaimingpersions_>(
            39, "bosspaimingpersions"),
        EntryOps::mergedList<&R::bosstiaozhans, &GameVOManager::bosstiaozhans_>(40, "bosstiaozhans"),
        EntryOps::replacedList<&R::dengjiranks, &GameVOManager::dengjiranks_>(41, "dengjiranks"),
        EntryOps::replacedList<&R::lianshengranks, &GameVOManager::lianshengranks_>(42, "lianshengranks"),
        EntryOps::replacedList<&R::xiongbaranks, &GameVOManager::xiongbaranks_>(43, "xiongbaranks"),
        EntryOps::replacedList<&R::tuhaoranks, &GameVOManager::tuhaoranks_>(44, "tuhaoranks"),
        EntryOps::single<&R::rankopt, &GameVOManager::rankopt_>(45, "rankopt"),
        EntryOps::single<&R::monv, &GameVOManager::monv_>(46, "monv"),
        EntryOps::replacedList<&R::monvpersions, &GameVOManager::monvpersions_>(47, "monvpersions"),
        EntryOps::single<&R::limitbuy, &GameVOManager::limitbuy_>(48, "limitbuy"),
        EntryOps::single<&R::qiyuan, &GameVOManager::qiyuan_>(49, "qiyuan"),
        EntryOps::replacedList<&R::xitongkuangs, &GameVOManager::xitongkuangs_>(50, "xitongkuangs"),
        EntryOps::single<&R::xitongkuangperson, &GameVOManager::xitongkuangperson_>(51, "xitongkuangperson"),
        EntryOps::replacedList<&R::jinkuanglogs, &GameVOManager::jinkuanglogs_>(52, "jinkuanglogs"),
        EntryOps::single<&R::jinkuang, &GameVOManager::jinkuang_>(53, "jinkuang"),
        EntryOps::single<&R::gonghui, &GameVOManager::gonghui_>(54, "gonghui"),
        EntryOps::replacedList<&R::banghuiliebiaos, &GameVOManager::banghuiliebiaos_>(55, "banghuiliebiaos"),
        EntryOps::single<&R::banghuixiangqing, &GameVOManager::banghuixiangqing_>(56, "banghuixiangqing"),
        EntryOps::single<&R::banghuiselfdata, &GameVOManager::banghuiselfdata_>(57, "banghuiselfdata"),
        EntryOps::replacedList<&R::huodongswitchs, &GameVOManager::huodongswitchs_>(58, "huodongswitchs"),
        EntryOps::single<&R::huodongdetail, &GameVOManager::huodongdetail_>(59, "huodongdetail"),
        EntryOps::replacedList<&R::shengqingpersions, &GameVOManager::shengqingpersions_>(
            60, "shengqingpersions"),
        EntryOps::replacedList<&R::banghuipersions, &GameVOManager::banghuipersions_>(61, "banghuipersions"),
        EntryOps::single<&R::dailyquest, &GameVOManager::dailyquest_>(62, "dailyquest"),
        EntryOps::mergedList<&R::banghuichats, &GameVOManager::banghuichats_>(63, "banghuichats"),
        EntryOps::single<&R::cdkey, &GameVOManager::cdkey_>(64, "cdkey"),
        EntryOps::single<&R::jinyan, &GameVOManager::jinyan_>(65, "jinyan"),
        EntryOps::mergedList<&R::mails, &GameVOManager::mails_>(66, "mails"),
        EntryOps::single<&R::zhanyou, &GameVOManager::zhanyou_>(67, "zhanyou"),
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
    return entries;
}

template <class VO>
void GameVOManager::mergeList(VoList<VO>& list, const std::vector<typename VO::Message>& parts) {
    if (parts.empty()) return;
    const VoTable& table = VO::table();
    const std::uint64_t generation = generation_;
    TouchedList touched;
    touched.reserve(parts.size());
    for (const typename VO::Message& part : parts) {
        const std::optional<double> key = table.keyOf(&part);
        if (!key) throw MissingKeyError(table.keyAttr(), table.className());
        auto [it, added] = list.index.try_emplace(*key);
        if (added) {
            it->second = std::make_shared<VO>();
            list.items.push_back(it->second);
        }
        std::shared_ptr<VO> vo = it->second;
        vo->setMessageData(part);
        if (generation_ != generation) return;
        touched.push_back(std::move(vo));
    }
    arrayVoOP_SN.dispatch(std::type_index(typeid(VO)), touched);
}

void GameVOManager::setMessage(const msg::VossaS2CProto& reply) {
    if (!content_) {
        for (const StoreEntry& e : Attrs()) e.create(*this);
        content_ = true;
    }
    const std::uint64_t generation = generation_;
    for (const StoreEntry& e : Attrs()) {
        e.apply(*this, reply);
        if (generation_ != generation) return;
    }
}

void GameVOManager::reset() {
    ++generation_;
    if (!content_) return;
    for (const StoreEntry& e : Attrs()) e.destroy(*this);
    arrayVoOP_SN.removeAll();
    content_ = false;
}

}  // namespace gamevo
