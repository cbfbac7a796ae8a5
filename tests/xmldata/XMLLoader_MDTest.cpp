/*
 * Drives XMLLoader_MD through whole loads against a local DevServer that serves two small archives
 * from a temporary folder. The fixture clears the shared registries, publishes the archives and
 * points UrlConfig at them; a test then takes a model from newModel, calls startLoadMainXml and
 * steps the runtime frame by frame. What the model does comes back as two lists of texts, its
 * signals in Progress and its log lines in LogRecorder, next to the tables in XMLDataManager and
 * the download cache. The XMLLoaderBounds tests at the end need no server: they call the static
 * functions of the model directly with archives made in memory.
 */
#include "xmldata/XMLLoader_MD.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/Music.h"
#include "devserver/DevServer.h"
#include "global/FlowTextService.h"
#include "global/GlobalRef.h"
#include "global/UrlConfig.h"
#include "net/CryptoTool.h"
#include "net/KWCacheLoadConst.h"
#include "runtime/HttpService.h"
#include "runtime/Runtime.h"
#include "runtime/SoundManager.h"
#include "runtime/support/TempDataDir.h"
#include "runtime/support/ZipMaker.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLDataTableReader.h"

namespace {

namespace fs = std::filesystem;
using global::UrlConfig;
using rt::test::ZipFile;
using xmldata::XMLDataManager;
using xmldata::XMLLoader_MD;

// A language table with the single row "k". Its value tells which archive the row was read from,
// since both archives carry a table of this name.
std::string languageTable(const std::string& value) {
    return "<root><node id=\"k\" value=\"" + value + "\"/></root>";
}

// The log lines of one model, as filled texts.
struct LogRecorder : lightmvc::ILogger {
    // Debug and fatal messages are dropped, so the checks on the first and last line see info,
    // warn and error only.
    void debug(const std::string&, const lightmvc::LogArgs&) override {}
    void info(const std::string& m, const lightmvc::LogArgs& a) override { lines.push_back(fill(m, a)); }
    void warn(const std::string& m, const lightmvc::LogArgs& a) override { lines.push_back(fill(m, a)); }
    void error(const std::string& m, const lightmvc::LogArgs& a) override { lines.push_back(fill(m, a)); }
    void fatal(const std::string&, const lightmvc::LogArgs&) override {}
    // Leaves the placeholders in the message and appends each argument after a bar: "{0} / {1}"
    // with 7 and 2 becomes "{0} / {1}|7|2". Expected texts in the tests must be written in that
    // form.
    static std::string fill(const std::string& m, const lightmvc::LogArgs& a) {
        std::string out = m;
        for (const auto& arg : a) out += "|" + arg;
        return out;
    }
    std::vector<std::string> lines;
};

// The counters and signals of one model, as a log of short texts.
struct Progress {
    // The listeners capture this object and the model by reference, so both must stay at their
    // addresses while the model can signal. The counters are read at the moment of the signal,
    // which is why "main 7" proves that the total was already set by then.
    explicit Progress(XMLLoader_MD& model) {
        model.mainXmlCom_SN.add([this, &model] { log.push_back("main " + std::to_string(model.totalXmls)); });
        model.childXmlCom_SN.add(
            [this, &model] { log.push_back("child " + std::to_string(model.hasLoadXmls)); });
        model.allXmlCom_SN.add([this] { log.push_back("all"); });
        model.xmlLoadFail_SN.add([this] { log.push_back("fail"); });
    }
    std::vector<std::string> log;
};

class XMLLoaderTest : public ::testing::Test {
public:
    // The registries are static and outlive a test, so they are cleared before anything can read
    // them. The runtime must exist before its stage is handed to GlobalRef, and the server object
    // before setVersions, which asks it for the URLs.
    void SetUp() override {
        XMLDataManager::reset();
        net::KWCacheLoadConst::reset();
        rt::SoundManager::reset();
        core::Music::reset();
        global::GlobalRef::reset();
        global::FlowTextService::install(flow);
        xmldata::XMLDataTableReader::install();
        XMLLoader_MD::resetResourceDecryption();
        runtime = std::make_unique<rt::Runtime>();
        global::GlobalRef::setStage(runtime->stage());

        cdn = data.path / "cdn";
        fs::create_directories(cdn);
        // The entries cover the different outcomes: "language" is in both archives, "nosuchtable"
        // belongs to no table of the registry, "sub/mail.xml" lies in a folder, and "qq" is in the
        // event archive alone. That makes 4 + 3 = 7 entries, the total the tests expect.
        publish("xml.zip", {{"language.xml", languageTable("main")},
                            {"sound.xml", "<r><node id=\"1\" name=\"win\" sound=\"a.mp3\"/></r>"},
                            {"loadingtip.xml", "<r><node id=\"1\" tips=\"main tip\"/></r>"},
                            {"nosuchtable.xml", "<r><node id=\"1\"/></r>"}});
        publish("huodong.zip", {{"language.xml", languageTable("event")},
                                {"sub/mail.xml", "<r><node id=\"1001\" image=\"m\"/></r>"},
                                {"qq.xml", "<r><node id=\"1\" tag=\"t\" qq=\"qq1\"/></r>", true}});
        devserver::DevServerOptions options;
        options.cdnRoot = cdn;
        server = std::make_unique<devserver::DevServer>(options);
        // A fatal failure here skips the test body, but TearDown still runs; the server pointer it
        // uses is already set by then.
        ASSERT_TRUE(server->start());
        setVersions("1", "1");
    }
    void TearDown() override {
        // The server stops first, then the model is destroyed while the runtime still exists. The
        // static state is cleared last, including the decryption switch, which would otherwise
        // carry over into the next test.
        server->stop();
        model.reset();
        runtime.reset();
        global::GlobalRef::reset();
        global::FlowTextService::install(nullptr);
        global::TableReader::install(nullptr);
        core::Music::reset();
        net::KWCacheLoadConst::reset();
        XMLDataManager::reset();
        XMLLoader_MD::resetResourceDecryption();
        UrlConfig::xmlZipUrl = UrlConfig::xmlVersion = UrlConfig::huodongXmlUrl =
            UrlConfig::huodongXmlVersion = std::nullopt;
    }

    void publish(const std::string& name, const std::vector<ZipFile>& files) {
        publishBytes(name, rt::test::makeZip(files));
    }
    void publishBytes(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // Replaces an archive of the same name. The temporary stream is closed at the end of the
        // statement, so the bytes are on disk before a load can ask for them.
        std::ofstream(cdn / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // URL and version are set together because the cache is looked up by both. Raising one version
    // leaves the stored archive of the other valid: going from ("1", "1") to ("1", "2") costs one
    // download, not two.
    void setVersions(const std::string& main, const std::string& event) {
        UrlConfig::xmlZipUrl = server->cdnUrl("xml.zip", main);
        UrlConfig::xmlVersion = main;
        UrlConfig::huodongXmlUrl = server->cdnUrl("huodong.zip", event);
        UrlConfig::huodongXmlVersion = event;
    }
    // Counts since the server started, so a test compares running totals: 2 after a first load,
    // still 2 after one served from the cache.
    std::size_t downloads() const { return server->requestCount(devserver::Route::Cdn); }

    // A new model, as each load of the preload module makes one.
    XMLLoader_MD& newModel() {
        // Destroys the previous model, so a reference from an earlier call must not be used after
        // this. The new Progress starts with an empty log, which means log() speaks of the latest
        // model only.
        model = std::make_unique<XMLLoader_MD>();
        model->log = &logs;
        progress = std::make_unique<Progress>(*model);
        return *model;
    }
    // Frames until the condition holds; sockets are waited on between frames
    // so that loopback answers arrive, the clock only moves frame by frame.
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 2000) {
        // The condition is tested before the first frame, so nothing runs if it already holds. It
        // is called several times per round and must therefore have no side effects. The frame
        // limit turns a load that never finishes into a failed check instead of a hang.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            runtime->runFrames(1);
            if (!done()) rt::HttpService::instance().waitForActivity(10);
        }
        return done();
    }
    const std::vector<std::string>& log() const { return progress->log; }

    rt::test::TempDataDir data;
    std::shared_ptr<global::FlowTextRecorder> flow = std::make_shared<global::FlowTextRecorder>();
    std::unique_ptr<rt::Runtime> runtime;
    fs::path cdn;
    std::unique_ptr<devserver::DevServer> server;
    LogRecorder logs;
    std::unique_ptr<XMLLoader_MD> model;
    std::unique_ptr<Progress> progress;
};

TEST_F(XMLLoaderTest, ParsesOneEntryPerFrameWithTheEventArchiveWinning) {
    XMLLoader_MD& m = newModel();
    m.startLoadMainXml();
    ASSERT_TRUE(framesUntil([&] { return !log().empty(); }));
    // 4 names from the main archive and 3 from the event archive; "language.xml" is not merged,
    // and entries that fill no table count too.
    EXPECT_EQ(log().front(), "main 7") << "a name in both archives counts twice";
    EXPECT_EQ(logs.lines.front(), "开始加载子xml：{0}|7");
    EXPECT_EQ(downloads(), 2u);

    // Main archive's names, then the event archive's, one per frame (the
    // first may come in the frame whose poll brought the event archive).
    const std::vector<std::string> order = {"language.xml",    "sound.xml",    "loadingtip.xml",
                                            "nosuchtable.xml", "language.xml", "sub/mail.xml",
                                            "qq.xml"};
    // Starts at 0 or 1, depending on whether the first entry was parsed in the frame that listed
    // the archives. The body handles both by looking at the count before each frame.
    while (m.hasLoadXmls < 7) {
        const int before = m.hasLoadXmls;
        // Only the first entry, the main archive's "language.xml", has been parsed here, yet the
        // value is already the event archive's. The precedence thus comes from where a name is
        // looked up, not from a later row overwriting an earlier one.
        if (before == 1) {
            EXPECT_EQ(XMLDataManager::getLanguageById("k")->value, "event")
                << "parsed from the event archive";
            EXPECT_FALSE(core::Music::isKnownSound("win")) << "sounds wait for the last table";
        }
        if (before > 0) {
            // The count in the line includes the entry just done, hence the index one lower: with
            // 3 done it ends in "|7|3|loadingtip.xml", which is order[2].
            EXPECT_EQ(logs.lines.back(),
                      "后台 加载过程：{0} / {1} / {2}|7|" + std::to_string(before) + "|" + order[before - 1]);
        }
        runtime->runFrames(1);
        // Fatal, because a count that stood still would keep this loop running forever. Entries
        // without a table advance it as well.
        ASSERT_EQ(m.hasLoadXmls, before + 1) << "one table per frame";
    }
    EXPECT_EQ(log().back(), "all");
    // One "main", seven "child" and one "all".
    EXPECT_EQ(log().size(), 9u);
    EXPECT_EQ(XMLDataManager::getQqById(1)->qq, "qq1") << "a table only in the event archive";
    EXPECT_EQ(XMLDataManager::getLoadingtipById(1)->tips, "main tip");
    EXPECT_TRUE(XMLDataManager::Node_mailArray->empty()) << "an entry in a folder is no table";
    // "language" was parsed twice but is remembered once, and the entries that filled no table
    // leave no name.
    EXPECT_EQ(XMLDataManager::nameArray, (std::vector<std::string>{"language", "sound", "loadingtip", "qq"}));
    EXPECT_TRUE(core::Music::isKnownSound("win"));
    EXPECT_EQ(rt::SoundManager::getInstance().fileOf("win"), "a.mp3");

    runtime->runFrames(3);
    EXPECT_EQ(log().size(), 9u) << "nothing after the last entry";
    EXPECT_EQ(m.hasLoadXmls, 7);
    EXPECT_TRUE(flow->texts.empty());
}

TEST_F(XMLLoaderTest, StoredArchivesAreListedInsideStartLoad) {
    newModel().startLoadMainXml();
    ASSERT_TRUE(framesUntil([&] { return !log().empty() && log().back() == "all"; }));

    XMLLoader_MD& second = newModel();
    second.startLoadMainXml();
    // No frame has run since the call, so the signal must have come from inside it. The equality
    // also shows that no entry was parsed yet: that waits for a frame.
    EXPECT_EQ(log(), std::vector<std::string>{"main 7"}) << "listed before startLoadMainXml returned";
    EXPECT_EQ(downloads(), 2u);
    EXPECT_EQ(second.hasLoadXmls, 0);

    // A new event version downloads that archive only.
    setVersions("1", "2");
    XMLLoader_MD& third = newModel();
    third.startLoadMainXml();
    // The main archive is stored, but the event archive has to be downloaded, so nothing can be
    // announced before frames run.
    EXPECT_TRUE(log().empty());
    ASSERT_TRUE(framesUntil([&] { return !log().empty(); }));
    EXPECT_EQ(downloads(), 3u);
}

TEST_F(XMLLoaderTest, FailedArchiveShowsTheTimeOutTextReportsItAndCanBeRetried) {
    // A first login stores both archives of version 1.
    newModel().startLoadMainXml();
    ASSERT_TRUE(framesUntil([&] { return !log().empty() && log().back() == "all"; }));

    // The cases build on each other: the retry at the end of a round stores the good event archive
    // under that round's version. A case that needs a fresh download takes a new version, while
    // the last one reuses "3" so that both archives are stored when it damages one.
    struct Case {
        const char* what;
        std::string eventVersion;
        std::function<void(XMLLoaderTest&)> breakArchive;
    };
    const Case cases[] = {
        {"three failed attempts", "2",
         [](XMLLoaderTest& t) {
             // Three error answers lead to a single "fail", and they are used up by the first
             // load, so the retry meets the real archive.
             t.server->scriptFault(devserver::Route::Cdn, devserver::Fault::withStatus(500), 3);
         }},
        {"download that is no archive", "3",
         [](XMLLoaderTest& t) {
             t.publishBytes("huodong.zip", {'n', 'o', 'z', 'i', 'p'});
         }},
        {"stored archive that no longer opens", "3",
         [](XMLLoaderTest&) {
             // Damages the main archive's cache file in place. Its name is derived from UrlConfig,
             // so setVersions has to run before this function.
             std::ofstream(*net::KWCacheLoadConst::getFileByPath(net::KWCacheLoadConst::cacheFileName(
                               *UrlConfig::xmlZipUrl, *UrlConfig::xmlVersion)),
                           std::ios::trunc)
                 << "damaged";
         }},
    };
    for (const Case& c : cases) {
        XMLDataManager::reset();
        flow->texts.clear();
        setVersions("1", c.eventVersion);
        c.breakArchive(*this);
        XMLLoader_MD& m = newModel();
        m.startLoadMainXml();
        ASSERT_TRUE(framesUntil([&] { return !log().empty(); })) << c.what;
        // Further frames would bring a second report or a late parse into the log if the failure
        // had left anything running.
        runtime->runFrames(30);
        EXPECT_EQ(log(), std::vector<std::string>{"fail"}) << c.what;
        EXPECT_EQ(flow->texts, std::vector<std::string>{XMLLoader_MD::LOAD_TIMEOUT_TEXT}) << c.what;
        EXPECT_EQ(m.totalXmls, 0) << c.what;
        EXPECT_TRUE(XMLDataManager::nameArray.empty()) << c.what << ": nothing parsed";

        // The login road's retry finds good archives again.
        publish("huodong.zip", {{"language.xml", languageTable("event")}});
        m.startLoadMainXml();
        // The retry uses the same model, whose log still begins with "fail", so only the last text
        // is compared.
        ASSERT_TRUE(framesUntil([&] { return log().back() == "all"; })) << c.what;
        EXPECT_EQ(m.totalXmls, 5) << c.what;
        // Both archives are in the cache after the retry, also the one whose file was damaged or
        // whose download was no archive.
        EXPECT_TRUE(net::KWCacheLoadConst::hasCacheFile(*UrlConfig::xmlZipUrl, *UrlConfig::xmlVersion))
            << c.what;
        EXPECT_TRUE(
            net::KWCacheLoadConst::hasCacheFile(*UrlConfig::huodongXmlUrl, *UrlConfig::huodongXmlVersion))
            << c.what;
    }
}

TEST_F(XMLLoaderTest, ArchivesWithoutEntriesCompleteOnTheNextFrame) {
    // An end-of-central-directory record alone: a valid archive of no entries.
    std::vector<std::uint8_t> empty = {'P', 'K', 5, 6};
    // 4 signature bytes and 18 zero bytes make the 22 bytes of the record.
    empty.resize(22, 0);
    publishBytes("xml.zip", empty);
    publishBytes("huodong.zip", empty);
    XMLLoader_MD& m = newModel();
    m.startLoadMainXml();
    ASSERT_TRUE(framesUntil([&] { return !log().empty() && log().back() == "all"; }));
    // Without entries there is no "child" signal, but "all" must still come, or whoever waits for
    // it would wait forever.
    EXPECT_EQ(log(), (std::vector<std::string>{"main 0", "all"}));
    EXPECT_EQ(m.hasLoadXmls, 0);
}

TEST_F(XMLLoaderTest, DestoryStopsTheParseAndDropsTheListeners) {
    XMLLoader_MD& m = newModel();
    m.startLoadMainXml();
    ASSERT_TRUE(framesUntil([&] { return m.hasLoadXmls >= 2; }));
    // At least 2 of the 7 entries are done, so there is work left for destory to stop.
    const int parsed = m.hasLoadXmls;
    m.destory();
    for (rt::Signal<>* signal : {&m.mainXmlCom_SN, &m.childXmlCom_SN, &m.allXmlCom_SN, &m.xmlLoadFail_SN})
        EXPECT_EQ(signal->numListeners(), 0u);
    // Ten frames would be enough for the remaining entries at one per frame. The counter is
    // checked directly because the listeners that fed the log are gone.
    runtime->runFrames(10);
    EXPECT_EQ(m.hasLoadXmls, parsed);
    // "sound.xml" was the second entry and is already parsed; the name stays unknown because
    // sounds are registered only after the last entry.
    EXPECT_FALSE(core::Music::isKnownSound("win"));
}

TEST_F(XMLLoaderTest, EncryptedArchivesOpenOnlyWithTheSwitchOnAndItsKey) {
    const std::string key = "abcdefghijklmno";
    for (const char* name : {"xml.zip", "huodong.zip"}) {
        std::ifstream in(cdn / name, std::ios::binary);
        // The extra parentheses keep this from being read as a function declaration. The file is
        // read to its end before publishBytes overwrites it.
        std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
        publishBytes(name, net::CryptoTool::encode(bytes, key));
    }
    struct Case {
        bool on;
        std::string key;
        std::string version;
        std::string outcome;
    };
    // Each case has its own version, so an archive stored by one case cannot serve the next.
    for (const Case& c :
         {Case{false, key, "20", "fail"}, Case{true, "", "21", "fail"}, Case{true, key, "22", "all"}}) {
        XMLLoader_MD::setResourceDecryption(c.on, c.key);
        setVersions(c.version, c.version);
        XMLLoader_MD& m = newModel();
        m.startLoadMainXml();
        ASSERT_TRUE(framesUntil([&] {
            return !log().empty() && (log().back() == "all" || log().back() == "fail");
        })) << c.version;
        EXPECT_EQ(log().back(), c.outcome) << c.version;
        EXPECT_EQ(net::KWCacheLoadConst::hasCacheFile(*UrlConfig::xmlZipUrl, c.version), c.outcome == "all")
            << c.version << ": only what opens is stored";
    }
}

TEST_F(XMLLoaderTest, RowBombIsSkippedReportedAndNotKept) {
    // The fault replaces the answer for "xml.zip" alone, and it is spent by the first load; the
    // second one below gets the published file.
    server->scriptFault(devserver::Route::Cdn,
                        devserver::Fault::rowBomb(XMLLoader_MD::kMaxTableRows + 1).forName("xml.zip"));
    XMLLoader_MD& m = newModel();
    m.startLoadMainXml();
    ASSERT_TRUE(
        framesUntil([&] { return !log().empty() && (log().back() == "all" || log().back() == "fail"); }));
    EXPECT_EQ(log().back(), "all") << "the other tables still load";
    ASSERT_EQ(m.skippedTables.size(), 1u);
    // The name of the oversized table inside the faulty archive.
    EXPECT_EQ(m.skippedTables[0].name, "const.xml");
    EXPECT_EQ(m.skippedTables[0].reason, std::to_string(XMLLoader_MD::kMaxTableRows + 1) +
                                             " rows, more than " +
                                             std::to_string(XMLLoader_MD::kMaxTableRows));
    EXPECT_TRUE(XMLDataManager::Node_constArray->empty());
    const std::string warning = "数据表超出上限：{0} {1}|const.xml|" + m.skippedTables[0].reason;
    // Searched for in the whole log, since progress lines of later entries may follow the warning.
    EXPECT_NE(std::find(logs.lines.begin(), logs.lines.end(), warning), logs.lines.end());
    EXPECT_FALSE(net::KWCacheLoadConst::hasCacheFile(*UrlConfig::xmlZipUrl, *UrlConfig::xmlVersion))
        << "the next start downloads it again instead of parsing the bomb";
    // Only the archive that held the oversized table is left out of the cache.
    EXPECT_TRUE(
        net::KWCacheLoadConst::hasCacheFile(*UrlConfig::huodongXmlUrl, *UrlConfig::huodongXmlVersion));

    // The next load gets the real archive and nothing is skipped.
    XMLLoader_MD& again = newModel();
    again.startLoadMainXml();
    ASSERT_TRUE(framesUntil([&] { return !log().empty() && log().back() == "all"; }));
    EXPECT_TRUE(again.skippedTables.empty());
}

TEST(XMLLoaderBounds, EntriesPastABoundChangeNoTable) {
    XMLDataManager::reset();
    // The ids differ from row to row, so no row can replace another and the table size equals n.
    auto rows = [](std::size_t n) {
        std::string xml = "<root>";
        for (std::size_t i = 0; i < n; ++i) xml += "<node id=\"k" + std::to_string(i) + "\" value=\"v\"/>";
        return xml + "</root>";
    };
    // The spaces alone reach the bound and the two tags add 13 bytes, so the document is too large
    // although it has no rows.
    const std::string tooLong = "<root>" + std::string(XMLLoader_MD::kMaxTableBytes, ' ') + "</root>";
    struct Case {
        std::string what;
        std::string xml;
        std::uint64_t bytesLeft;
        std::string reason;  // empty: parsed
        bool dropsArchive;
    };
    // Each case breaks at most one rule. The three rows of the fourth take 88 bytes, far below the
    // bound for a table, but only 10 are left for the load. A document that is not well-formed is
    // skipped without dropping its archive, unlike those past a bound.
    const std::vector<Case> cases{
        {"rows at the bound", rows(XMLLoader_MD::kMaxTableRows), XMLLoader_MD::kMaxRegistryBytes, "", false},
        {"one row more", rows(XMLLoader_MD::kMaxTableRows + 1), XMLLoader_MD::kMaxRegistryBytes,
         std::to_string(XMLLoader_MD::kMaxTableRows + 1) + " rows, more than " +
             std::to_string(XMLLoader_MD::kMaxTableRows),
         true},
        {"too many bytes", tooLong, XMLLoader_MD::kMaxRegistryBytes, "larger than 8 MiB", true},
        {"past what the load has left", rows(3), 10, "the tables together pass 32 MiB", true},
        {"not well-formed", "<root><node id=", XMLLoader_MD::kMaxRegistryBytes, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        XMLDataManager::reset();
        auto archive = XMLLoader_MD::openArchive(rt::test::makeZip({{"language.xml", c.xml}}));
        ASSERT_TRUE(archive);
        LogRecorder log;
        XMLLoader_MD::SkippedTable skipped;
        std::uint64_t bytesLeft = c.bytesLeft;
        const bool parsed =
            XMLLoader_MD::parseEntry("language.xml", &*archive, nullptr, &log, &skipped, &bytesLeft);
        // The malformed case has an empty reason as well, so the reason alone would not tell it
        // from a parsed one.
        const bool wellFormed = c.what != "not well-formed";
        EXPECT_EQ(parsed, wellFormed && c.reason.empty());
        if (parsed) {
            // The case at the bound is the only one that parses, hence the fixed row count. The
            // budget falls by the size of the unpacked XML, not of the archive.
            EXPECT_EQ(XMLDataManager::Node_languageArray->size(), XMLLoader_MD::kMaxTableRows);
            EXPECT_EQ(bytesLeft, c.bytesLeft - c.xml.size());
            continue;
        }
        EXPECT_TRUE(XMLDataManager::Node_languageArray->empty());
        EXPECT_EQ(bytesLeft, c.bytesLeft) << "nothing taken off";
        EXPECT_EQ(skipped.name, "language.xml");
        if (wellFormed) {
            EXPECT_EQ(skipped.reason, c.reason);
        }
        EXPECT_EQ(skipped.dropsArchive, c.dropsArchive);
        EXPECT_EQ(log.lines.size(), 1u);
    }
    XMLDataManager::reset();
}

TEST(XMLLoaderBounds, OnlyArchivesWithinTheBoundsAreStored) {
    // Just over half the bound for one table: a single copy fits, two copies in one entry do not.
    const std::string big(XMLLoader_MD::kMaxTableBytes / 2 + 1, ' ');
    EXPECT_TRUE(XMLLoader_MD::isStorableArchive(rt::test::makeZip({{"a.xml", "<r/>"}, {"b.xml", big}})));
    EXPECT_FALSE(XMLLoader_MD::isStorableArchive(rt::test::makeZip({{"a.xml", big + big}})));
    std::vector<ZipFile> many;
    // Each table of 7 MiB is within its own bound of 8 MiB, so only the sum of 5 x 7 = 35 MiB,
    // past 32 MiB, can be the cause of the refusal.
    for (int i = 0; i < 5; ++i)
        many.push_back({"t" + std::to_string(i) + ".xml", std::string(7u << 20, ' ')});
    EXPECT_FALSE(XMLLoader_MD::isStorableArchive(rt::test::makeZip(many))) << "35 MiB in all";
    EXPECT_FALSE(XMLLoader_MD::isStorableArchive({'n', 'o'}));
}

}  // namespace
