// The game's sounds by key over the sound player: the loading music from the
// start, then every row of the sound table once the data tables are parsed;
// effects sound only for keys the table named, music plays by key.
#pragma once

#include <functional>
#include <string>
#include <unordered_set>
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

    static inline const std::string LOADING = "loading";
    static inline const std::string LOADING_FILE = "Assets/Music/music_loading.mp3";

    // The sound table's rows in file order; the data-table registry installs
    // the reader, since it sits above this layer. Without one the table is empty.
    using SoundTable = std::function<std::vector<SoundRow>()>;
    static void installSoundTable(SoundTable table);

    // Registers the loading music, before any table is there.
    static void registerLoadingMusic();

    // Has the sound player load each row's file under its name and records
    // the name as a known sound; a later row of the same name replaces the file.
    static void LoadSoundXmlMaterial();

    static bool isKnownSound(const std::string& name) { return known_.count(name) != 0; }

    // A one-shot effect; skipped (false) for a name the table did not record.
    static bool playEffect(const std::string& name);
    // Background music by key, looping, without the known-name test.
    static bool playMusic(const std::string& key);

    // Forgets the recorded names and the installed table.
    static void reset();

private:
    static inline SoundTable table_;
    static inline std::unordered_set<std::string> known_;
};

}  // namespace core
