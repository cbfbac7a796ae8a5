// The operations of the store's table entries and the merge of a list, shared
// by the sources that list the entries of each kind (single parts, merged
// lists, replaced lists). Only the store's own sources include it.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "gamevo/GameVOManager.h"
#include "gamevo/MissingKeyError.h"
#include "gamevo/ValueObject.h"
#include "gamevo/VoTable.h"
#include "messages/VossaS2CProto.h"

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
            [](GameVOManager& s) { s.*Slot = std::static_pointer_cast<VO>(VO::table().create()); },
            [](GameVOManager& s, const msg::VossaS2CProto& reply) { applySingle<Part, Slot>(s, reply); },
            [](GameVOManager& s, msg::VossaS2CProto& reply) { applySingle<Part, Slot>(s, reply); },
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
            [](GameVOManager& s, const msg::VossaS2CProto& reply) { applyList<Part, Slot, Kind>(s, reply); },
            [](GameVOManager& s, msg::VossaS2CProto& reply) { applyList<Part, Slot, Kind>(s, reply); },
            [](GameVOManager& s) {
                auto& stored = s.*Slot;
                for (const auto& vo : stored.items) vo->destory();
                stored.items.clear();
                stored.index.clear();
            },
        };
    }

    // A single part into its object; `Reply` is const when the reply is kept,
    // else the part's texts are moved.
    template <auto Part, auto Slot, class Reply>
    static void applySingle(GameVOManager& s, Reply& reply) {
        auto& part = reply.*Part;
        if (!part) return;
        // Held here, so that a listener that resets the store cannot free the
        // object while it fires.
        const auto vo = s.*Slot;
        if constexpr (std::is_const_v<Reply>)
            vo->setMessageData(*part);
        else
            vo->setMessageData(std::move(*part));
    }

    template <auto Part, auto Slot, EntryKind Kind, class Reply>
    static void applyList(GameVOManager& s, Reply& reply) {
        auto& parts = reply.*Part;
        if (!parts) return;
        auto& stored = s.*Slot;
        if constexpr (Kind == EntryKind::ReplacedList) {
            // The old objects are dropped, not destroyed: features that still
            // hold one keep it working.
            stored.items.clear();
            stored.index.clear();
        }
        s.mergeList(stored, std::span(*parts));
    }

    // The entries of each kind, each defined in a source of its own so that no
    // one unit instantiates every value-object class; in field-number order.
    static std::span<const StoreEntry> singleParts();
    static std::span<const StoreEntry> mergedLists();
    static std::span<const StoreEntry> replacedLists();

    template <auto Part, auto Slot>
    static StoreEntry mergedList(std::uint32_t number, std::string_view name) {
        return list<Part, Slot, EntryKind::MergedList>(number, name);
    }
    template <auto Part, auto Slot>
    static StoreEntry replacedList(std::uint32_t number, std::string_view name) {
        return list<Part, Slot, EntryKind::ReplacedList>(number, name);
    }
};

template <class VO, class Part>
void GameVOManager::mergeList(VoList<VO>& list, std::span<Part> parts) {
    static_assert(std::is_same_v<std::remove_const_t<Part>, typename VO::Message>);
    if (parts.empty()) return;
    const VoTable& table = VO::table();
    const std::uint64_t generation = generation_;
    TouchedList touched;
    touched.reserve(parts.size());
    // One index build for the whole reply, not a rehash every few entries.
    list.index.reserve(list.index.size() + parts.size());
    list.items.reserve(list.items.size() + parts.size());
    for (Part& part : parts) {
        double key = 0;
        if (!table.keyInto(&part, key)) throw MissingKeyError(table.keyAttr(), table.className());
        auto [slot, added] = list.index.tryEmplace(key);
        if (added) {
            *slot = detail::newVo<VO>();
            list.items.push_back(*slot);
        }
        // Held in the touched list from here on, so that a listener that
        // resets the store cannot free the object while it fires; a reset
        // drops the list with the rest of this merge.
        touched.push_back(*slot);
        if constexpr (std::is_const_v<Part>)
            static_cast<VO&>(*touched.back()).setMessageData(part);
        else
            static_cast<VO&>(*touched.back()).setMessageData(std::move(part));
        if (generation_ != generation) return;
    }
    arrayVoOP_SN.dispatch(std::type_index(typeid(VO)), touched);
}

}  // namespace gamevo
