/*
 * Checks the layers that keep data on disk. AppFolders turns names into paths inside fixed
 * folders, StorageFile replaces a file by way of a temporary one and a rename, StorageStore keeps
 * ordered pairs of texts in one file, PersistentStore puts JSON texts into such a store, and
 * StorageSecret holds a single private text. Tests that touch files create a TempDataDir first and
 * take their paths from it. The AppFolders instance, the fault hook and the problems signal belong
 * to the whole process, so their state is shared between the objects of a test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "runtime/AppFolders.h"
#include "runtime/JsonValue.h"
#include "runtime/PersistentStore.h"
#include "runtime/StorageFile.h"
#include "runtime/StorageSecret.h"
#include "runtime/StorageStore.h"
#include "runtime/support/TempDataDir.h"

namespace {

namespace fs = std::filesystem;
using rt::AppFolder;
using rt::AppFolders;
using rt::StorageFile;
using rt::StorageStore;

// Records reports as "file: what" from its construction on, so it has to exist before the store or
// secret whose reports a test wants to see.
struct Problems {
    Problems() {
        StorageFile::problems().add(
            [this](const std::string& file, const std::string& what) { seen.push_back(file + ": " + what); });
    }
    std::vector<std::string> seen;
};

void writeRaw(const fs::path& file, const std::string& contents) {
    // Binary mode keeps bytes such as NUL and 0xFF unchanged. The unnamed stream closes at the end
    // of the statement, so the file is complete before the next line reads it.
    std::ofstream(file, std::ios::binary) << contents;
}

std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

TEST(AppFolders, NamesFromOutsideStayInsideTheirFolder) {
    rt::test::TempDataDir dir;
    const fs::path cache = AppFolders::instance().folder(AppFolder::Cache);
    struct Case {
        std::string name;
        bool safe;
        std::string inside;  // the path below the folder when safe
    };
    // A name may go up as long as it stays below the folder: "a/../b" ends at "b", while
    // "a/../../x" climbs one step too far. Backslashes are refused wherever they stand, and so is
    // a trailing slash. The NUL case needs its explicit length, or the literal would end after the
    // "a" and pass as a good name.
    const std::vector<Case> cases{
        {"table.xml", true, "table.xml"},
        {"sub/table.xml", true, "sub/table.xml"},
        {"./a", true, "a"},
        {"a/../b", true, "b"},
        {"c//d", true, "c/d"},
        {"Yg~s+=", true, "Yg~s+="},
        {"", false, ""},
        {".", false, ""},
        {"..", false, ""},
        {"../x", false, ""},
        {"a/../../x", false, ""},
        {"/etc/passwd", false, ""},
        {"a\\..\\x", false, ""},
        {"dir\\file", false, ""},
        {"a/", false, ""},
        {std::string("a\0b", 3), false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AppFolders::isSafeName(c.name), c.safe);
        auto path = AppFolders::instance().resolve(AppFolder::Cache, c.name);
        // An ASSERT, since the path is dereferenced below.
        ASSERT_EQ(path.has_value(), c.safe);
        if (c.safe) {
            EXPECT_EQ(*path, cache / c.inside);
        }
        // The files pile up over the loop: "./a" has already made a file named a when "a/../b" is
        // written. That write works because the name is reduced to "b" before it reaches the file
        // system.
        EXPECT_EQ(AppFolders::instance().write(AppFolder::Cache, c.name, bytes("x")), c.safe);
    }
    // These are the places where "../x" would land from the cache folder, and one level further
    // up.
    EXPECT_FALSE(fs::exists(dir.path / "data" / "x"));
    EXPECT_FALSE(fs::exists(dir.path / "x"));
}

TEST(AppFolders, FileOperations) {
    rt::test::TempDataDir dir;
    auto& folders = AppFolders::instance();
    EXPECT_EQ(folders.folder(AppFolder::Application), dir.path / "assets");
    EXPECT_EQ(folders.folder(AppFolder::Storage), dir.path / "data" / "storage");
    // The mask leaves only the nine read, write and execute bits, so the comparison demands
    // exactly 0700.
    EXPECT_EQ(fs::status(folders.folder(AppFolder::Storage)).permissions() & fs::perms::all,
              fs::perms::owner_all);

    EXPECT_FALSE(folders.exists(AppFolder::Storage, "img/a.png"));
    // Nothing has created "img" before, so write() must make the folders in between.
    EXPECT_TRUE(folders.write(AppFolder::Storage, "img/a.png", bytes("abc")));
    EXPECT_TRUE(folders.append(AppFolder::Storage, "img/a.png", bytes("de")));
    EXPECT_TRUE(folders.exists(AppFolder::Storage, "img/a.png"));
    EXPECT_EQ(folders.size(AppFolder::Storage, "img/a.png"), 5u);
    EXPECT_EQ(folders.read(AppFolder::Storage, "img/a.png"), bytes("abcde"));
    EXPECT_TRUE(folders.remove(AppFolder::Storage, "img/a.png"));
    // A missing file gives no value, which keeps it distinct from an empty one.
    EXPECT_FALSE(folders.read(AppFolder::Storage, "img/a.png").has_value());

    // The installed application folder is read, never written.
    writeRaw(dir.path / "assets" / "words.txt", "w");
    EXPECT_EQ(folders.read(AppFolder::Application, "words.txt"), bytes("w"));
    EXPECT_FALSE(folders.write(AppFolder::Application, "words.txt", bytes("x")));
    EXPECT_FALSE(folders.append(AppFolder::Application, "words.txt", bytes("x")));
    EXPECT_FALSE(folders.remove(AppFolder::Application, "words.txt"));
    // Reading the old contents again shows that the three refused calls changed nothing.
    EXPECT_EQ(folders.read(AppFolder::Application, "words.txt"), bytes("w"));
}

TEST(AppFolders, DefaultDataDirFollowsXdg) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied at once, because the setenv() calls below may invalidate the pointer from getenv().
    std::string saved = old ? old : "";
    ::setenv("XDG_DATA_HOME", "/srv/xdg", 1);
    EXPECT_EQ(AppFolders::defaultDataDir(), fs::path("/srv/xdg/vossa-client"));
    ::setenv("XDG_DATA_HOME", "relative/not/allowed", 1);
    // rfind() with position 0 can match only at the start, so this says that the path doesn't
    // begin with the relative value: such a setting is ignored.
    EXPECT_NE(AppFolders::defaultDataDir().string().rfind("relative", 0), 0u);
    if (old)
        ::setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

TEST(StorageStore, SurvivesARestartInKeyOrder) {
    rt::test::TempDataDir dir;
    {
        StorageStore store("kwlelan.cacheload");
        EXPECT_TRUE(store.isPersistent());
        EXPECT_TRUE(store.set("http://cdn/b.zip", "7"));
        EXPECT_TRUE(store.set("http://cdn/a.zip", "3"));
        // Setting a key again changes its value but not its place, so the keys come back as b, a:
        // the order of first insertion, not the alphabet.
        EXPECT_TRUE(store.set("http://cdn/b.zip", "8"));
    }
    // A second instance has nothing in memory, so what it returns was read from the file.
    StorageStore again("kwlelan.cacheload");
    EXPECT_EQ(again.keys(), (std::vector<std::string>{"http://cdn/b.zip", "http://cdn/a.zip"}));
    EXPECT_EQ(again.get("http://cdn/b.zip"), "8");
    EXPECT_FALSE(again.get("missing").has_value());
    EXPECT_EQ(fs::status(dir.storage() / "kwlelan.cacheload").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    EXPECT_TRUE(again.remove("http://cdn/a.zip"));
    EXPECT_TRUE(again.clear());
    // Clearing deletes the file instead of leaving an empty store behind.
    EXPECT_FALSE(fs::exists(dir.storage() / "kwlelan.cacheload"));
    EXPECT_TRUE(StorageStore("kwlelan.cacheload").keys().empty());
}

TEST(StorageStore, RemovingAMissingKeyWritesNothing) {
    rt::test::TempDataDir dir;
    int writes = 0;
    // The hook runs just before a rename, so it counts the writes that get that far. Returning
    // false lets the write go on.
    StorageFile::setFaultBeforeRename([&](const fs::path&) {
        ++writes;
        return false;
    });
    StorageStore store("s");
    store.set("a", "1");
    // Removing an absent key succeeds, as the wanted state already holds, and the count stays at
    // the one write made by set().
    EXPECT_TRUE(store.remove("never-set"));
    EXPECT_EQ(writes, 1);
}

TEST(StorageStore, WriteInterruptedBeforeTheRenameLeavesTheOldContents) {
    rt::test::TempDataDir dir;
    Problems problems;
    {
        StorageStore store("PersistentObj.systemControl");
        ASSERT_TRUE(store.set("music", "true"));
        ASSERT_TRUE(store.set("sound", "false"));
    }
    // Returning true stops the write with the temporary file complete but not renamed, as if the
    // process had ended there.
    StorageFile::setFaultBeforeRename([](const fs::path&) { return true; });
    {
        StorageStore store("PersistentObj.systemControl");
        EXPECT_FALSE(store.set("music", "false"));
        EXPECT_FALSE(store.set("push", "true"));
    }
    StorageFile::setFaultBeforeRename(nullptr);
    auto files = [&] {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(dir.storage()))
            names.push_back(e.path().filename().string());
        return names;
    };
    // The store itself plus one temporary file for each of the two failed set() calls.
    EXPECT_EQ(files().size(), 3u) << "the interrupted writes left their temporary files";

    StorageStore after("PersistentObj.systemControl");
    EXPECT_EQ(after.keys(), (std::vector<std::string>{"music", "sound"}));
    EXPECT_EQ(after.get("music"), "true");
    // The first opening found no file and this one found the old, intact contents; neither counts
    // as a problem.
    EXPECT_TRUE(problems.seen.empty());
    EXPECT_EQ(files(), std::vector<std::string>{"PersistentObj.systemControl"})
        << "opening the store swept them";
}

TEST(StorageStore, OpeningKeepsAnotherLiveWritersTemporaryFile) {
    rt::test::TempDataDir dir;
    const std::string name = "PersistentObj.systemControl";
    const fs::path folder = dir.storage();
    // The parent of the test process runs for as long as the test does; a
    // number above any process id names a writer that has gone.
    const std::string live = std::to_string(::getppid());
    const std::string gone = "999999999";
    const std::string own = std::to_string(::getpid());
    struct Case {
        std::string suffix;
        bool old;
        bool kept;
    };
    // The suffix is the writer's process id and a number. A young file is removed if its writer
    // has gone or is this very process, and kept if the writer is alive or its id can't be read.
    // Once a file is old, it goes whoever wrote it.
    const std::vector<Case> cases{
        {live + ".0", false, true}, {gone + ".0", false, false}, {own + ".7", false, false},
        {live + ".1", true, false}, {"x.0", false, true},        {"x.1", true, false},
    };
    for (const Case& c : cases) {
        const fs::path temp = folder / (name + ".tmp." + c.suffix);
        writeRaw(temp, "{\"half\":");
        // One minute beyond the limit, so the file counts as stale even if the clock or its
        // resolution is slightly off.
        if (c.old)
            fs::last_write_time(temp, fs::file_time_type::clock::now() - StorageFile::kStaleTempAge -
                                          std::chrono::minutes(1));
    }
    StorageStore store(name);
    EXPECT_TRUE(store.set("music", "true")) << "its own write is unaffected";
    for (const Case& c : cases)
        EXPECT_EQ(fs::exists(folder / (name + ".tmp." + c.suffix)), c.kept)
            << c.suffix << (c.old ? " old" : "");
}

TEST(AppFolders, FoldersAreTheUsersAloneWhateverTheUmask) {
    rt::test::TempDataDir dir;
    // With a mask of 0 the system takes no permission bits away, so folders come out private only
    // if the code sets their mode itself. The mask belongs to the process and is put back right
    // after the call.
    const mode_t oldMask = ::umask(0);
    AppFolders::reset();
    const fs::path data = dir.path / "fresh" / "data";
    AppFolders::instance().configure(data, dir.path / "assets");
    ::umask(oldMask);
    // "fresh" is in the list because folders created on the way to the data folder must be private
    // too.
    for (const fs::path& folder :
         {dir.path / "fresh", data, data / "storage", data / "cache", data / "documents"})
        EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all) << folder;

    // A folder left open by an older client is closed again; the data folder
    // that the user chose is left as it is.
    fs::permissions(data / "cache", fs::perms::all, fs::perm_options::replace);
    fs::permissions(data, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec,
                    fs::perm_options::replace);
    // Configuring again takes cache from 0777 back to 0700 but leaves the existing data folder at
    // 0750.
    AppFolders::instance().configure(data, dir.path / "assets");
    EXPECT_EQ(fs::status(data / "cache").permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_EQ(fs::status(data).permissions() & fs::perms::all,
              fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);

    // A regular file stands where a parent folder is needed, so the folders can't be created and
    // configure() throws.
    writeRaw(dir.path / "file", "");
    EXPECT_THROW(AppFolders::instance().configure(dir.path / "file" / "data", dir.path / "assets"),
                 fs::filesystem_error);
}

TEST(StorageStore, CorruptFileReadsAsEmptyIsReportedAndReplacedAtTheNextChange) {
    // Valid JSON can be corrupt as well: the root must be an object and its values texts, so the
    // array and the number 1 are refused. The 100000 brackets would exhaust the stack of a parser
    // that recursed without a limit. The last entry has a NUL inside its key, hence the explicit
    // length of 10.
    const std::vector<std::string> corrupt{
        "",
        "{",
        "[\"a\"]",
        "{\"a\":1}",
        "{\"a\":\"1\"} trailing",
        "\xff\xfe{}",
        std::string(100000, '['),
        std::string("{\"a\0\":\"1\"}", 10),
    };
    for (const auto& contents : corrupt) {
        SCOPED_TRACE(contents.substr(0, 20));
        // Each round gets its own folder and its own list, so exactly one report can be expected.
        rt::test::TempDataDir dir;
        Problems problems;
        writeRaw(dir.storage() / "store", contents);
        StorageStore store("store");
        EXPECT_TRUE(store.keys().empty());
        ASSERT_EQ(problems.seen.size(), 1u);
        EXPECT_EQ(problems.seen[0].rfind("store: corrupt store read as empty", 0), 0u);
        EXPECT_TRUE(store.set("k", "v"));
        // Read through a new instance, which shows that the corrupt file was really replaced.
        EXPECT_EQ(StorageStore("store").get("k"), "v");
    }
}

TEST(StorageStore, UnusableNameKeepsValuesInMemoryOnly) {
    rt::test::TempDataDir dir;
    Problems problems;
    for (const std::string name : {"../escape", "a/b", "/abs", "back\\slash", ""}) {
        SCOPED_TRACE(name);
        StorageStore store(name);
        EXPECT_FALSE(store.isPersistent());
        // False means that nothing was saved; the value is still kept for the life of this object,
        // as the next line shows.
        EXPECT_FALSE(store.set("k", "v"));
        EXPECT_EQ(store.get("k"), "v");
    }
    EXPECT_EQ(problems.seen.size(), 5u);
    // The place that "../escape" would reach from the storage folder.
    EXPECT_FALSE(fs::exists(dir.path / "data" / "escape"));
    EXPECT_TRUE(fs::is_empty(dir.storage()));
}

TEST(StorageStore, RefusesTextsThatAreNotUtf8) {
    rt::test::TempDataDir dir;
    StorageStore store("s");
    // 0xC3 opens a two-byte sequence, but 0x28 is not a continuation byte. Unlike a value under an
    // unusable name, this text is not kept in memory either.
    EXPECT_FALSE(store.set("k", "\xc3\x28"));
    EXPECT_FALSE(store.get("k").has_value());
}

TEST(PersistentStore, KeepsJsonTextsUnderItsPath) {
    rt::test::TempDataDir dir;
    {
        rt::PersistentStore store("systemControl");
        EXPECT_TRUE(store.setValue("yinyue", true));
        EXPECT_TRUE(store.setValue("obj", rt::Json::parse(R"({"b":1,"a":[1,2]})")));
        EXPECT_TRUE(store.setValue("nothing", nullptr));
    }
    ASSERT_TRUE(fs::exists(dir.storage() / "PersistentObj.systemControl"));
    // Goes past PersistentStore to the file beneath it, the only way here to plant a text that is
    // not JSON.
    StorageStore("PersistentObj.systemControl").set("broken", "{not json");

    rt::PersistentStore store("systemControl");
    // "b" still stands before "a", so the members of an object keep their order through the round
    // trip.
    EXPECT_EQ(store.text("obj"), R"({"b":1,"a":[1,2]})");
    EXPECT_EQ(store.value("yinyue"), rt::Json(true));
    // Storing null keeps the key with the text "null"; it doesn't delete it.
    EXPECT_EQ(store.text("nothing"), "null");
    // A text that doesn't parse gives no value instead of an exception, while text() still hands
    // it out as it is.
    EXPECT_FALSE(store.value("broken").has_value());
    EXPECT_EQ(store.text("broken"), "{not json");
    EXPECT_TRUE(store.deleteKey("broken"));
    EXPECT_EQ(store.keys(), (std::vector<std::string>{"yinyue", "obj", "nothing"}));
}

TEST(StorageSecret, IsAPrivateFile) {
    rt::test::TempDataDir dir;
    Problems problems;
    // As with the folders, a mask of 0 shows that the secret's file gets its mode from the code.
    const mode_t oldMask = ::umask(0);
    rt::StorageSecret secret("com.Alvorn.register.password");
    EXPECT_FALSE(secret.read().has_value());
    EXPECT_TRUE(secret.write("dG9rZW4=!#$%"));
    ::umask(oldMask);
    const fs::path file = dir.storage() / "com.Alvorn.register.password.secret";
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(rt::StorageSecret("com.Alvorn.register.password").read(), "dG9rZW4=!#$%");

    // Opens the file from 0600 to 0644. The next read() still returns the secret, but narrows the
    // mode again and reports the problem once.
    fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
    EXPECT_EQ(secret.read(), "dG9rZW4=!#$%");
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_EQ(problems.seen.size(), 1u);
    EXPECT_EQ(problems.seen[0].find("dG9rZW4"), std::string::npos) << "the secret never goes into a report";

    EXPECT_TRUE(secret.remove());
    EXPECT_FALSE(secret.read().has_value());
    // A name that leaves the folder makes write() fail.
    EXPECT_FALSE(rt::StorageSecret("../x").write("s"));
}

}  // namespace
