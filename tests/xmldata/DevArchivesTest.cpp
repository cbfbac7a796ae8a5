// The dev data archives the build packs, loaded as a login loads them: the
// tables this client's features read are there and agree with each other.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "core/Music.h"
#include "devserver/DevServer.h"
#include "global/GlobalRef.h"
#include "global/UrlConfig.h"
#include "global/Util.h"
#include "net/KWCacheLoadConst.h"
#include "net/KWLoader.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/SoundManager.h"
#include "runtime/support/TempDataDir.h"
#include "xmldata/ConstReader.h"
#include "xmldata/TimeWindow.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLDataTableReader.h"
#include "xmldata/XMLLoader_MD.h"

namespace {

namespace fs = std::filesystem;
using global::UrlConfig;
using xmldata::ConstReader;
using xmldata::XMLDataManager;

// Reads the first word of the version file next to the archive, so a trailing newline does not end
// up in the URL. If the file cannot be opened the result is an empty string, with no failure
// reported here.
std::string versionOf(const std::string& archive) {
    std::ifstream in(fs::path(CLIENT_DEVDATA_DIR) / (archive + ".version"));
    std::string version;
    in >> version;
    return version;
}

// Runs a local server and a headless frame loop around each test. The tables, URLs, cache and
// sound state live in statics, so they are cleared both before and after a test; otherwise rows
// loaded by one test could satisfy the checks of the next.
class DevArchivesTest : public ::testing::Test {
protected:
    void SetUp() override {
        XMLDataManager::reset();
        net::KWCacheLoadConst::reset();
        rt::SoundManager::reset();
        core::Music::reset();
        xmldata::XMLDataTableReader::install();
        runtime = std::make_unique<rt::Runtime>();
        // The stage belongs to the runtime, so the runtime has to exist first; TearDown clears
        // this global reference again.
        global::GlobalRef::setStage(runtime->stage());
        ASSERT_TRUE(server.start());
    }
    void TearDown() override {
        // The server stops before the runtime goes, and the statics are cleared last.
        server.stop();
        runtime.reset();
        global::GlobalRef::reset();
        global::TableReader::install(nullptr);
        core::Music::reset();
        net::KWCacheLoadConst::reset();
        XMLDataManager::reset();
        UrlConfig::xmlZipUrl = UrlConfig::xmlVersion = UrlConfig::huodongXmlUrl =
            UrlConfig::huodongXmlVersion = std::nullopt;
    }

    // Drives frames until the condition holds, giving up after 2000 rounds so that a lost response
    // fails the test instead of hanging it. The condition is evaluated several times per round and
    // must have no side effects.
    bool framesUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 2000 && !done(); ++i) {
            runtime->runFrames(1);
            if (!done()) rt::HttpService::instance().waitForActivity(10);
        }
        // Asks once more, so work finished by the very last frame still counts.
        return done();
    }

    // What the login road does with the server-list archive: every entry
    // into the registry at once.
    void loadServerList() {
        const std::string url = server.cdnUrl("serverlist.zip", versionOf("serverlist.zip"));
        // The version is registered under the same URL the loader is given, and before the load
        // starts.
        net::KWCacheLoadConst::setHashFile(url, versionOf("serverlist.zip"));
        net::KWLoader loader;
        bool done = false;
        loader.addEventListener(net::KWCacheLaoderEvent::COMPLETE, [&](rt::Event& e) {
            // The callback holds references to locals of this function, which is valid because the
            // function waits for completion before it returns.
            auto archive = rt::ZipArchive::open(*static_cast<net::KWCacheLaoderEvent&>(e).bytes());
            // An ASSERT leaves only the callback here. The flag then stays false, so a broken
            // archive also shows up as a failed wait below.
            ASSERT_TRUE(archive);
            for (const rt::ZipEntry& entry : archive->entries())
                xmldata::XMLLoader_MD::parseEntry(entry.name, &*archive, nullptr);
            done = true;
        });
        loader.startLoad(url);
        ASSERT_TRUE(framesUntil([&] { return done; }));
    }

    void loadDataArchives() {
        UrlConfig::xmlZipUrl = server.cdnUrl("xml.zip", versionOf("xml.zip"));
        UrlConfig::xmlVersion = versionOf("xml.zip");
        UrlConfig::huodongXmlUrl = server.cdnUrl("huodongxml.zip", versionOf("huodongxml.zip"));
        UrlConfig::huodongXmlVersion = versionOf("huodongxml.zip");
        xmldata::XMLLoader_MD model;
        bool all = false, failed = false;
        // The signals only set flags. Success and failure both end the wait, so a failed load is
        // reported at once and not after the full frame limit.
        model.allXmlCom_SN.add([&] { all = true; });
        model.xmlLoadFail_SN.add([&] { failed = true; });
        model.startLoadMainXml();
        ASSERT_TRUE(framesUntil([&] { return all || failed; }));
        // A failed ASSERT returns from this helper but does not stop the calling test, whose later
        // checks may then fail as well for lack of tables.
        ASSERT_FALSE(failed);
    }

    // Members are destroyed in reverse order, so the temporary folder is there before SetUp
    // creates the runtime and outlasts it.
    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
    devserver::DevServer server;  // serves the build's devdata folder
};

TEST_F(DevArchivesTest, LoginArchivesHoldTheServerListAndTips) {
    loadServerList();
    // The whole list is compared, so an extra table in the archive or a different order of entries
    // fails as well.
    EXPECT_EQ(XMLDataManager::nameArray, (std::vector<std::string>{"serverlist", "loadingtip"}));
    ASSERT_FALSE(XMLDataManager::Node_serverlistArray->empty());
    std::set<int> ids;
    for (const auto& row : *XMLDataManager::Node_serverlistArray) {
        // The set's insert reports false in second when the id was already there.
        EXPECT_TRUE(ids.insert(row->id).second) << "zone ids are unique";
        EXPECT_FALSE(row->serverUrl.empty()) << row->id;
    }
    EXPECT_FALSE(XMLDataManager::Node_loadingtipArray->empty());
}

TEST_F(DevArchivesTest, DataArchivesHoldEveryTableAndConstantTheFeaturesRead) {
    loadDataArchives();
    for (const char* name : {"const", "const_backend", "expression", "language", "gongneng_kaiguan", "init",
                             "mail", "name", "platinfo", "push", "qq", "server_type", "sound",
                             "xinshouyindao", "xinshouyindao_lv", "xitonggonggao"}) {
        EXPECT_NE(std::find(XMLDataManager::nameArray.begin(), XMLDataManager::nameArray.end(), name),
                  XMLDataManager::nameArray.end())
            << name;
    }
    EXPECT_EQ(global::Util::getLanguage(xmldata::XMLLoader_MD::LOAD_TIMEOUT_TEXT),
              xmldata::XMLLoader_MD::LOAD_TIMEOUT_TEXT);
    // The expected text differs from the key, so getting the key back would fail. The 10 comes
    // from the constant rank_unlock_level, which ties the language row to the const table.
    EXPECT_EQ(global::Util::getLanguage("擂台需要等级开始", ConstReader::intValue("rank_unlock_level")),
              "擂台需要10级开启");

    // Every constant read without a test is there; the desc keys have their forms.
    for (const auto& row : *XMLDataManager::Node_constArray) EXPECT_FALSE(std::isnan(row->value)) << row->id;
    for (const char* key : {"Canbai_time", "lingqu_time_noon", "lingqu_time_afternoon"})
        EXPECT_TRUE(xmldata::TimeWindow::parse(ConstReader::desc(key))) << key;
    // The wheel's slot names sit together in one desc text, which has to split into exactly ten.
    EXPECT_EQ(ConstReader::wheelSlotNames(ConstReader::desc("zhuanpan_weizhi")).size(), 10u);
    const ConstReader::ElementConversion element = ConstReader::readElementConversion();
    EXPECT_FALSE(std::isnan(element.sixing_butongshuxing));
    EXPECT_GT(element.zhuanhuan_cost, 0);
    // The results are dropped because only the reads themselves matter; an exception from either
    // would fail the test.
    ConstReader::backendInt("guagualeCount");
    ConstReader::backendText("add_yongqi");

    // The event archive's notices replace the main archive's.
    EXPECT_NE(XMLDataManager::getXitonggonggaoById(3), nullptr);
    // Notice 7 has to be gone after both archives are loaded: a merge of the two lists would keep
    // it, whereas a replacement does not.
    EXPECT_EQ(XMLDataManager::getXitonggonggaoById(7), nullptr);

    // The readers' assumptions about row order and ids.
    const auto& tutorial = *XMLDataManager::Node_xinshouyindaoArray;
    // This has to be an ASSERT, since front() on an empty table is undefined.
    ASSERT_GE(tutorial.size(), 3u);
    EXPECT_EQ(tutorial.front()->id, 0) << "row 0 holds the skip warning";
    const auto& push = *XMLDataManager::Node_pushArray;
    // With an empty table the body never runs, so back() is only reached when there is a row.
    for (const auto& row : push)
        EXPECT_LE(row->id, push.back()->id) << "the last reminder has the highest id";
    EXPECT_GE(XMLDataManager::Node_initArray->size(), 4u);
    // Each number is the id that starts a guide block, so one missing row would leave that block
    // without its first step.
    for (int first : {5001, 6001, 10001, 15001, 20001, 1000001})
        EXPECT_NE(XMLDataManager::getXinshouyindao_lvById(first), nullptr) << "guide block " << first;
    for (const char* sound : {"bg", "battle", "win", "lose", "open", "close"})
        EXPECT_TRUE(core::Music::isKnownSound(sound)) << sound;
}

}  // namespace
