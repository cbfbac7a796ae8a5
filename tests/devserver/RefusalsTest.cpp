// Every code the stand-in refuses a request with is one of the client's
// result-code tables under the name of its meaning, and the handlers refuse
// with no number of their own.
#include "devserver/Refusals.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "net/ErrorCode.h"

namespace {

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RefusalsTest, EachCodeIsTheClientsCodeOfItsMeaning) {
    using net::ErrorCode;
#define CODE(name) \
    { #name, ErrorCode::name }
    // The client's general table, by the names of its constants.
    const std::map<std::string, std::int32_t> general = {
        CODE(AUTHKEY_WRONG),
        CODE(USER_NOT_EXISTS),
        CODE(USER_LEVEL_LOW),
        CODE(USER_MONEY_LOW),
        CODE(USER_CASH_LOW),
        CODE(TIME_NOT_ACHIEVE),
        CODE(CHIKASHU_ARCHIVE),
        CODE(YAOQIANSHU_END),
        CODE(INDEX_WRONG),
        CODE(TILI_FULL),
        CODE(CHANMIAN_FULL),
        CODE(INVALIED_OPER),
        CODE(NOT_RESOURCE),
        CODE(SERVER_INNER_ERROR),
        CODE(HANDLE_FAILED),
        CODE(REPEATED_OPER),
        CODE(MESSAGE_ERROR),
        CODE(FIGHT_COUNT_CRASH),
        CODE(BATTLE_USER_RANK_ERROR),
        CODE(BATTLE_LENGQUE_ZHONG),
        CODE(LEITAIBOX_TIME_NOT_ARCHIVE),
        CODE(PET_NOT_EXISTS),
        CODE(SKILL_NOT_EXISTS),
        CODE(FLAG_NOT_ENOUGH),
        CODE(BONUS_NOT_EXITS),
        CODE(KEY_NOT_ENOUGH),
        CODE(CANMAN_MAX),
        CODE(LINGQU_MAX),
        CODE(USE_TILI_ITEM_ARCHIVE),
        CODE(VIP_NOT_ARCHIVE),
        CODE(LEVEL_NOT_ARCHIVE),
        CODE(SHOULAN_NOT_ENOUGH),
        CODE(SHOULAN_LOCKED),
        CODE(ALREADY_UNLOCK),
        CODE(SHOUHUNDAN_NOT_ENOUGH),
        CODE(FRIEND_NOT_EXISTS),
        CODE(PET_NOT_IN_SHOULAN),
        CODE(ATTACH_COUNT_OVER),
        CODE(FREIEND_HAS_USED),
        CODE(YONGQI_BUY_LIMIT),
        CODE(VIP_ITEM_BUY_LIMIT),
        CODE(LINGQU_TIME_EROR),
        CODE(CD_KEY_WRONG),
        CODE(ALREADY_LINGQU),
        CODE(CDKEY_ALREADY_LINGQU),
        CODE(LIBAO_NOT_EXISTS),
        CODE(BOSS_HASDIE),
        CODE(BOSS_OUTOFTIME),
        CODE(BOSS_TIAOZANCD),
        CODE(BOSS_GUWUFAIL),
        CODE(ATTACH_COUNT_OVER),
        CODE(FREIEND_HAS_USED),
    };
#undef CODE
    // The guild's table is the guild model's list of codes and texts.
    const std::string guild =
        readFile(std::filesystem::path(CLIENT_SOURCE_DIR) / "src/models/GonghuiResults.cpp");
    ASSERT_FALSE(guild.empty());
    // A guild code shown as nothing has only its constant.
    const std::string guildCodes =
        readFile(std::filesystem::path(CLIENT_SOURCE_DIR) / "src/models/GonghuiModel.h");
    std::set<std::int32_t> codes;
    for (const devserver::refusal::Refusal& r : devserver::refusal::all()) {
        SCOPED_TRACE(std::string(r.name));
        EXPECT_TRUE(codes.insert(r.code).second) << "listed twice";
        if (r.table == "general") {
            const auto it = general.find(std::string(r.name));
            ASSERT_NE(it, general.end());
            EXPECT_EQ(it->second, r.code);
        } else if (r.table == "mine") {
            const std::string model =
                readFile(std::filesystem::path(CLIENT_SOURCE_DIR) / "src/models/JinkuangModel.h");
            EXPECT_NE(model.find(std::string(r.name) + " = " + std::to_string(r.code) + ";"),
                      std::string::npos);
        } else if (r.table == "chat") {
            const std::string model =
                readFile(std::filesystem::path(CLIENT_SOURCE_DIR) / "src/models/GonghuiModel.h");
            EXPECT_NE(model.find(std::string(r.name) + " = " + std::to_string(r.code) + ";"),
                      std::string::npos);
        } else if (r.table == "friend" || r.table == "zhanyou") {
            const std::string model =
                readFile(std::filesystem::path(CLIENT_SOURCE_DIR) /
                         (r.table == "friend" ? "src/models/FriendModel.h" : "src/models/ZhanyouModel.h"));
            EXPECT_NE(model.find(std::string(r.name) + " = " + std::to_string(r.code) + ";"),
                      std::string::npos);
        } else {
            EXPECT_EQ(r.table, "guild");
            const bool text = guild.find("{" + std::to_string(r.code) + ", \"" + std::string(r.name) +
                                         "\"}") != std::string::npos;
            const bool constant = guildCodes.find(std::string(r.name) + " = " + std::to_string(r.code) +
                                                  ";") != std::string::npos;
            EXPECT_TRUE(text || constant);
        }
    }
}

// A handler refuses through the list: no result code or refusal constant of
// the stand-in's sources is a number of its own.
TEST(RefusalsTest, TheHandlersRefuseOnlyWithTheListedCodes) {
    const std::regex literal(R"((retCode\s*=\s*|Code\s*=\s*)-\d+)");
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CLIENT_SOURCE_DIR) / "devserver")) {
        const std::string name = entry.path().filename().string();
        if (name == "Refusals.h" || (entry.path().extension() != ".cpp" && entry.path().extension() != ".h"))
            continue;
        const std::string text = readFile(entry.path());
        std::smatch found;
        EXPECT_FALSE(std::regex_search(text, found, literal)) << name << ": " << found.str();
    }
}

}  // namespace
