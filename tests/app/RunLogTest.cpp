#include "RunLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "lightmvc/Logger.h"
#include "runtime/Runtime.h"

namespace {

std::string contents(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class RunLogSinksTest : public ::testing::Test {
protected:
    void TearDown() override {
        lightmvc::Logger::setSink(nullptr);
        std::filesystem::remove_all(dir);
    }
    void logBoth(const std::string& what) {
        lightmvc::Logger().warn(what);
        runtime.guarded("frame", [&what] { throw std::runtime_error(what); });
    }

    std::filesystem::path dir =
        std::filesystem::temp_directory_path() /
        ("runlog-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         ::testing::UnitTest::GetInstance()->current_test_info()->name());
    rt::Runtime runtime{rt::RuntimeOptions{}};
};

// While the sinks live both ways in reach the log; once they have gone, with
// the log closed and freed after them, what the logger and the runtime still
// report goes elsewhere (under ASan, a write through the freed log fails).
TEST_F(RunLogSinksTest, TheLogHearsBothWhileTheSinksLiveAndNothingAfterItCloses) {
    auto log = std::make_unique<RunLog>(dir / "client.log", false);
    {
        const RunLogSinks sinks(runtime, *log);
        logBoth("while open");
    }
    log.reset();
    testing::internal::CaptureStderr();
    logBoth("after the close");
    const std::string terminal = testing::internal::GetCapturedStderr();

    const std::string written = contents(dir / "client.log");
    EXPECT_NE(written.find("client: WARN: while open"), std::string::npos) << written;
    EXPECT_NE(written.find("client: error: frame: while open"), std::string::npos) << written;
    EXPECT_EQ(written.find("after the close"), std::string::npos) << written;
    EXPECT_NE(terminal.find("after the close"), std::string::npos) << terminal;
}

}  // namespace
