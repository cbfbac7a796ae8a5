#include "core/Music.h"

#include <limits>

#include "runtime/SoundManager.h"

namespace core {

void Music::installSoundTable(SoundTable table) {
    table_ = std::move(table);
}

void Music::registerLoadingMusic() {
    rt::SoundManager::getInstance().loadSound(LOADING, LOADING_FILE);
}

void Music::LoadSoundXmlMaterial() {
    if (!table_) return;
    for (const SoundRow& row : table_()) {
        rt::SoundManager::getInstance().loadSound(row.name, row.sound);
        known_.insert(row.name);
    }
}

bool Music::playEffect(const std::string& name) {
    if (!isKnownSound(name)) return false;
    return rt::SoundManager::getInstance().playFx(name);
}

bool Music::playMusic(const std::string& key) {
    return rt::SoundManager::getInstance().play(key, 1, 0, std::numeric_limits<int>::max());
}

void Music::reset() {
    table_ = nullptr;
    known_.clear();
}

}  // namespace core
