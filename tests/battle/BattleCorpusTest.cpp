// The replay fuzzer's corpus and the replay benchmark hold the scripted
// records as the devserver encodes them; this keeps the files in step with
// the scripts. After a script changes, run this test once with
// WRITE_BATTLE_CORPUS=1 in the environment to write the files anew.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "devserver/BattleScripts.h"
#include "messages/VossaS2CProto.h"
#include "proto/Codec.h"

namespace {

namespace fs = std::filesystem;

TEST(BattleCorpusTest, CorpusHoldsEveryScriptedRecord) {
    const fs::path dir = fs::path(CLIENT_SOURCE_DIR) / "fuzz" / "corpus" / "battle_replay";
    for (const auto& script : devserver::battleScripts()) {
        SCOPED_TRACE(script.name);
        msg::VossaS2CProto reply;
        reply.rce = "ChallengeCopyHandler";
        reply.retCode = 1;
        devserver::putBattle(script, reply);
        const proto::Bytes want = proto::encode(reply);
        const fs::path file = dir / (script.name + ".bin");
        if (std::getenv("WRITE_BATTLE_CORPUS")) {
            std::ofstream out(file, std::ios::binary);
            out.write(reinterpret_cast<const char*>(want.data()), static_cast<std::streamsize>(want.size()));
        }
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        EXPECT_EQ(bytes.str(), std::string(want.begin(), want.end()));
    }
}

}  // namespace
