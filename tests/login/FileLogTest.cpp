// The debug file log: silent while off; with it on, tagged and masked lines
// appended to the documents folder's log file every ten seconds.
#include "login/FileLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "runtime/AppFolders.h"
#include "runtime/LocalTime.h"
#include "runtime/Runtime.h"
#include "runtime/support/TempDataDir.h"

namespace {

using login::FileLog;

class FileLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The expected lines hold written-out times, so the zone is fixed; otherwise they would
        // depend on the machine that runs the test.
        rt::LocalTime::setTimeZone("UTC");
        FileLog::reset();
        rt::RuntimeOptions options;
        // The first number is midnight UTC in milliseconds, and 13:04:05 adds 47045 seconds, or
        // 47045000 ms.
        options.virtualEpochStartMs = 1798761600000 + (13 * 3600 + 4 * 60 + 5) * 1000;  // 2027-01-01 13:04:05
        runtime = std::make_unique<rt::Runtime>(options);
    }
    void TearDown() override {
        FileLog::reset();
        runtime.reset();
        rt::LocalTime::restoreTimeZone();
    }
    std::filesystem::path logFile() const {
        return rt::AppFolders::instance().folder(rt::AppFolder::Documents) / FileLog::FILE_NAME;
    }
    std::string written() const {
        auto bytes = rt::AppFolders::instance().read(rt::AppFolder::Documents, FileLog::FILE_NAME);
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
    }
    // Moves the clock in one step and then runs a single frame, which is where a timer that has
    // come due does its work.
    void seconds(double s) {
        runtime->advance(s * 1000);
        runtime->frame();
    }

    rt::test::TempDataDir data;
    std::unique_ptr<rt::Runtime> runtime;
};

TEST_F(FileLogTest, OffWritesNothingAndStartsNoTimer) {
    FileLog::log("login", "x");
    // One second more than the writing interval, so a timer would have fired by now.
    seconds(11);
    EXPECT_TRUE(FileLog::buffer().empty());
    EXPECT_FALSE(FileLog::hasTimer());
    EXPECT_FALSE(std::filesystem::exists(logFile()));
}

TEST_F(FileLogTest, LinesGoToTheDocumentsFileEveryTenSeconds) {
    FileLog::debug = true;
    FileLog::log("login", "start");
    FileLog::log("quick");
    EXPECT_TRUE(FileLog::hasTimer());
    // Each line is the time, the tag in brackets, the text, a space and CR LF. With no text both
    // spaces remain, hence the double space after [quick].
    const std::string lines = "2027-01-01 13:04:05 [login] start \r\n2027-01-01 13:04:05 [quick]  \r\n";
    EXPECT_EQ(FileLog::buffer(), lines);
    seconds(9);
    EXPECT_FALSE(std::filesystem::exists(logFile()));
    seconds(1);
    EXPECT_EQ(written(), lines);
    EXPECT_TRUE(FileLog::buffer().empty());
    FileLog::log("b", "second");
    seconds(10);
    EXPECT_EQ(written(), lines + "2027-01-01 13:04:15 [b] second \r\n") << "appended, not replaced";
}

TEST_F(FileLogTest, AFailedWriteKeepsTheBufferForTheNextTick) {
    std::filesystem::create_directories(logFile());  // a folder in the file's place: the write fails
    FileLog::debug = true;
    FileLog::log("t", "kept");
    seconds(10);
    EXPECT_EQ(FileLog::buffer(), "2027-01-01 13:04:05 [t] kept \r\n");
    // With the folder gone the path is free again. The timer is still running after the failure,
    // so the next tick writes the kept line without another log call.
    std::filesystem::remove(logFile());
    seconds(10);
    EXPECT_EQ(written(), "2027-01-01 13:04:05 [t] kept \r\n");
    EXPECT_TRUE(FileLog::buffer().empty());
}

TEST_F(FileLogTest, SecretsAreMaskedLikeTheRequestLog) {
    struct Case {
        const char* text;
        const char* masked;
    };
    // A value is masked by the key before it, in queries, JSON and plain text. An unquoted number
    // stays unquoted, an escaped quote doesn't end the password early, and an empty value still
    // gets the mask. The bare word "token" without a separator is left alone.
    for (const Case& c : {
             Case{"GET http://h/a?athor=k3y&aid=5&token=abc", "GET http://h/a?athor=***&aid=5&token=***"},
             Case{R"({"ak":"s3cret","un":"dev","password": "p w\"x","n":1})",
                  R"({"ak":"***","un":"dev","password": "***","n":1})"},
             Case{R"({"accessToken":12345,"id":7})", R"({"accessToken":***,"id":7})"},
             Case{"udid: d-1 mac=aa:bb login ok", "udid: *** mac=*** login ok"},
             Case{"the token was refused", "the token was refused"},
             Case{"author=", "author=***"},
         })
        EXPECT_EQ(FileLog::masked(c.text), c.masked) << c.text;
    FileLog::debug = true;
    FileLog::log("login", "pwd=hunter2");
    // The line is masked before it enters the buffer, so the plain value never waits there for the
    // next write.
    EXPECT_EQ(FileLog::buffer(), "2027-01-01 13:04:05 [login] pwd=*** \r\n");
}

}  // namespace
