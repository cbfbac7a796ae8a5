// Replays the battle record of arbitrary reply bytes on the dev data: the
// bytes decode (or give proto::DecodeError), merge into the store (or give
// MissingKeyError), and the record then replays to its end or is refused
// with BattleDataError, never crashing, hanging or throwing anything else.
// The record's check agrees with the set-up. Each input replays as a stage
// battle and as an arena battle (monster and card tables).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "FuzzTarget.h"
#include "battle/BattleAction.h"
#include "battle/BattleActionControl.h"
#include "battle/BattleDataError.h"
#include "battle/BattleManager.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/MissingKeyError.h"
#include "messages/VossaS2CProto.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XmlTableSource.h"

namespace {

namespace fs = std::filesystem;

void parseFolder(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (entry.path().extension() != ".xml") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        xmldata::XmlTableSource source(bytes.str());
        if (!source.ok()) std::abort();
        xmldata::XMLDataManager::parseXml(source, entry.path().stem().string());
    }
}

// The source tree's dev data: beside this file when the compiler named it by
// an absolute path, else in the working folder or one of its parents (the
// corpus replay runs in the build tree).
fs::path devdataDir() {
    const fs::path beside = fs::path(__FILE__).parent_path().parent_path() / "assets" / "devdata";
    if (fs::is_directory(beside)) return beside;
    for (fs::path dir = fs::current_path(); !dir.empty(); dir = dir.parent_path()) {
        if (fs::is_regular_file(dir / "assets" / "devdata" / "skill.xml")) return dir / "assets" / "devdata";
        if (dir == dir.parent_path()) break;
    }
    std::fprintf(stderr, "battle_replay: no assets/devdata found\n");
    std::abort();
}

bool loadDevData() {
    const fs::path dir = devdataDir();
    parseFolder(dir);
    parseFolder(dir / "huodong");
    return xmldata::XMLDataManager::getSkillById(0) != nullptr;
}

void replayAs(std::int32_t battleType, std::size_t size) {
    battle::BattleManager::instance().battleType = battleType;
    const bool refusedByCheck = battle::BattleActionControl::checkRecord().has_value();
    auto control = battle::BattleActionControl::create();
    try {
        control->init();
    } catch (const battle::BattleDataError&) {
        if (!refusedByCheck) std::abort();
        return;
    }
    if (refusedByCheck) std::abort();
    int finishes = 0;
    control->finishSN.add([&] { ++finishes; });
    // Every round takes at most 8 calls besides its ticks, each tick 2, and
    // each round and tick costs input bytes: a record that does not end by
    // then never will.
    const std::size_t limit = 64 + 16 * size;
    std::size_t checksum = 0;
    for (std::size_t call = 0; finishes == 0; ++call) {
        if (call > limit) std::abort();
        for (const auto& record : control->go()) {
            checksum += static_cast<std::size_t>(record->mainKapiAttr.xueliang);
            if (record->derMinorKapaiAttr)
                checksum += static_cast<std::size_t>(record->derMinorKapaiAttr->sudu);
        }
    }
    (void)checksum;
    control->destory();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool loaded = loadDevData();
    if (!loaded) std::abort();
    gamevo::GameVOManager& store = gamevo::GameVOManager::getInstance();
    store.reset();
    try {
        const auto reply = proto::decode<msg::VossaS2CProto>(proto::ByteView(data, size));
        store.setMessage(reply);
    } catch (const proto::DecodeError&) {
        return 0;
    } catch (const gamevo::MissingKeyError&) {
        return 0;
    }
    replayAs(battle::BattleManager::BT_Copy, size);
    replayAs(battle::BattleManager::BT_Leitai, size);
    return 0;
}
