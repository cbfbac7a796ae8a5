/*
 * Keeps the wanted music apart from what sounds: play records the key first and starts it only
 * with the switch on and the application active. onDeactivate pauses all sound; onActivate resumes
 * it and then asks for the recorded key again. Effects go through playEffectAt, which tests the
 * switch, the known keys and the active state.
 */
#include "core/Music.h"

#include <cstdint>
#include <limits>

#include "global/GlobalRef.h"
#include "runtime/ListenerKey.h"
#include "runtime/SoundManager.h"

namespace core {

namespace {

rt::SoundManager& sound() {
    return rt::SoundManager::getInstance();
}

// Keys of the two signal hooks, so that hooking again adds nothing.
rt::ListenerKey hookKey(std::uintptr_t tag) {
    // The address of curBackMusic serves as a fixed identity, and the tag tells the two hooks
    // apart.
    return rt::ListenerKey(&Music::curBackMusic, tag);
}
const rt::ListenerKey& activateKey() {
    static const rt::ListenerKey key = hookKey(1);
    return key;
}
const rt::ListenerKey& deactivateKey() {
    static const rt::ListenerKey key = hookKey(2);
    return key;
}

}  // namespace

void Music::installSoundTable(SoundTable table) {
    table_ = std::move(table);
}

void Music::initSound() {
    registerLoadingMusic();
    global::GlobalRef::App_Activate_SN.add(activateKey(), &Music::onActivate);
    global::GlobalRef::APP_Deactivate_SN.add(deactivateKey(), &Music::onDeactivate);
}

void Music::registerLoadingMusic() {
    sound().loadSound(MC_Loading, LOADING_FILE);
}

void Music::LoadSoundXmlMaterial() {
    if (!table_) return;
    for (const SoundRow& row : table_()) {
        sound().loadSound(row.name, row.sound);
        // soudDic_ is filled only here, so the loading music is no known sound for effects unless
        // a row carries its name.
        soudDic_[row.name] = row.sound;
    }
}

void Music::play(const std::string& key, bool) {
    if (key == curBackMusic) return;
    if (!curBackMusic.empty()) sound().stop(curBackMusic);
    // Recorded even when nothing may sound now, so that changeYinyueSwitch or onActivate can start
    // it later.
    curBackMusic = key;
    if (yinyueSwitch_ && global::GlobalRef::activateState) startMusic(key);
}

void Music::stop(const std::string& key) {
    sound().stop(key);
}

void Music::stopForExitGame() {
    sound().stopAll();
}

void Music::playFX(const std::string& key) {
    playEffectAt(key, 1);
}

void Music::playFxDownBackMusic(const std::string& key) {
    playEffectAt(key, 1.2);
}

void Music::changeYinyueSwitch(bool on) {
    yinyueSwitch_ = on;
    if (curBackMusic.empty()) return;
    if (on)
        startMusic(curBackMusic);
    else
        sound().stop(curBackMusic);
}

void Music::changeYinxiaoSwitch(bool on) {
    // Governs later effects only; one that is already sounding is not stopped.
    yinxiaoSwitch_ = on;
}

void Music::reset() {
    global::GlobalRef::App_Activate_SN.remove(activateKey());
    global::GlobalRef::APP_Deactivate_SN.remove(deactivateKey());
    table_ = nullptr;
    soudDic_.clear();
    curBackMusic.clear();
    yinyueSwitch_ = false;
    yinxiaoSwitch_ = false;
}

void Music::startMusic(const std::string& key) {
    // Looped as often as a 32-bit count allows: for ever in practice.
    sound().play(key, 1, 0, std::numeric_limits<std::int32_t>::max());
}

void Music::playEffectAt(const std::string& key, double volume) {
    if (!yinxiaoSwitch_ || !isKnownSound(key) || !global::GlobalRef::activateState) return;
    sound().playFx(key, volume);
}

void Music::onActivate() {
    sound().resumeAll();
    // Ask for the wanted music again, so that it sounds when the switch is on.
    std::string key = std::move(curBackMusic);
    // A moved-from string has an unspecified value, so it is cleared explicitly. With no current
    // key, play does not return early as it would for an unchanged one; if no music was wanted,
    // both keys are empty and play does nothing.
    curBackMusic.clear();
    play(key);
}

void Music::onDeactivate() {
    sound().pauseAll();
}

}  // namespace core
