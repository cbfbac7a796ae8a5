/*
 * Runs replies and resets through one sorted table of entries, whose function pointers do the work
 * on each part. merge() and reset() share `content_` and `generation_`, since a listener may reset
 * the store in mid-merge.
 */
#include "gamevo/GameVOManager.h"

#include <algorithm>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "gamevo/BaseVo.h"
#include "gamevo/StoreEntries.h"

namespace gamevo {

GameVOManager& GameVOManager::getInstance() {
    static GameVOManager instance;
    return instance;
}

std::span<const StoreEntry> GameVOManager::Attrs() {
    static const std::vector<StoreEntry> entries = [] {
        std::vector<StoreEntry> all;
        for (std::span<const StoreEntry> kind :
             {EntryOps::singleParts(), EntryOps::mergedLists(), EntryOps::replacedLists()})
            all.insert(all.end(), kind.begin(), kind.end());
        // The entries arrive grouped by kind, so they are sorted into field-number order here.
        std::stable_sort(all.begin(), all.end(),
                         [](const StoreEntry& a, const StoreEntry& b) { return a.number < b.number; });
        return all;
    }();
    return entries;
}

template <class Reply>
void GameVOManager::merge(Reply& reply) {
    if (!content_) {
        for (const StoreEntry& e : Attrs()) e.create(*this);
        content_ = true;
    }
    const std::uint64_t generation = generation_;
    for (const StoreEntry& e : Attrs()) {
        if constexpr (std::is_const_v<Reply>)
            e.apply(*this, reply);
        else
            e.applyTaken(*this, reply);
        // After a reset by a listener, going on would write old data into the emptied store.
        if (generation_ != generation) return;
    }
}

void GameVOManager::setMessage(const msg::VossaS2CProto& reply) {
    merge(reply);
}

void GameVOManager::setMessage(msg::VossaS2CProto&& reply) {
    // The named parameter is a non-const lvalue, so merge() picks applyTaken.
    merge(reply);
}

void GameVOManager::reset() {
    // Raised before the content check, so replies still under way become outdated even for an
    // empty store.
    ++generation_;
    if (!content_) return;
    for (const StoreEntry& e : Attrs()) e.destroy(*this);
    arrayVoOP_SN.removeAll();
    content_ = false;
}

}  // namespace gamevo
