// The client's one entry to sound: one background music at a time, chosen by
// key and looped, and one-shot effects by key, each under its own switch from
// the settings. The loading music is registered at start-up, every row of the
// sound table once the data tables are parsed. Nothing sounds while the
// application is in the background; the music comes back when it returns.
#pragma once

#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

namespace core {

// A row of the sound table: the key the game plays and the file behind it.
struct SoundRow {
    std::string name;
    std::string sound;
};

class Music {
public:
    Music() = delete;

    // Music keys.
    static inline const std::string MC_Loading = "loading";
    static inline const std::string MC_Xuanren_Background = "xuanren";
    static inline const std::string MC_Background = "bg";
    static inline const std::string BattleBackground = "battle";
    static inline const std::string BattleMaoxian = "maoxian";
    // Effect keys.
    static inline const std::string FX_Window_Open = "open";
    static inline const std::string FX_Window_Close = "close";
    static inline const std::string FX_Window_GetCard = "getcard";
    static inline const std::string FX_Window_LevelUp = "levelup";
    static inline const std::string FX_Window_Win = "win";
    static inline const std::string FX_Window_Lose = "lose";
    static inline const std::string FX_ChongXing = "chongxing";
    static inline const std::string FX_Nvpu = "nvpu";

    static inline const std::string LOADING_FILE = "Assets/Music/music_loading.mp3";

    // The music the client wants, whether or not it sounds (switch off, the
    // application in the background); empty for none.
    static inline std::string curBackMusic;

    // The sound table's rows in file order; the data-table registry installs
    // the reader, since it sits above this layer. Without one the table is empty.
    using SoundTable = std::function<std::vector<SoundRow>()>;
    static void installSoundTable(SoundTable table);

    // Registers the loading music and hooks the application's activate and
    // deactivate signals (once, however often it is called).
    static void initSound();
    // Registers the loading music only, before any table is there.
    static void registerLoadingMusic();

    // Has the sound player load each row's file under its name and records
    // name -> file; a later row of the same name replaces the file.
    static void LoadSoundXmlMaterial();

    static bool isKnownSound(const std::string& name) { return soudDic_.count(name) != 0; }

    // Switches the background music to `key`; the flag is not used. The key
    // that is current already changes nothing, even when it was stopped.
    static void play(const std::string& key, bool flag = false);
    // Stops the sound of a key; the current music stays the one wanted.
    static void stop(const std::string& key);
    // Stops every sound, for the exit.
    static void stopForExitGame();

    // One-shot effects for keys of the sound table, only while the effect
    // switch is on and the application active; an effect refused is dropped.
    static void playFX(const std::string& key);
    static void playFxDownBackMusic(const std::string& key);  // louder, over the music

    static void changeYinyueSwitch(bool on);
    static void changeYinxiaoSwitch(bool on);

    // Back to the start of the process: switches off, no music wanted,
    // nothing recorded, no table, the signal hooks gone.
    static void reset();

private:
    static void startMusic(const std::string& key);
    static void playEffectAt(const std::string& key, double volume);
    static void onActivate();
    static void onDeactivate();

    static inline SoundTable table_;
    static inline std::unordered_map<std::string, std::string> soudDic_;
    static inline bool yinyueSwitch_ = false;
    static inline bool yinxiaoSwitch_ = false;
};

}  // namespace core
