/*
 * Checks that the word list comes back byte for byte from its asset file, as a separate copy for
 * each caller, and that a missing file raises an error.
 */
#include "global/EmbedData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

#include "runtime/support/TempDataDir.h"

namespace {

TEST(EmbedData, WordListIsTheWholeShippedFileAndEachUseANewCopy) {
    rt::test::TempDataDir data;
    // The explicit length 16 keeps the zero byte and the z behind it; the byte order mark and the
    // CRLF must come through as well.
    const std::string file("\xEF\xBB\xBFSTRING\r\nab\n\0z", 16);
    std::ofstream(data.path / "assets" / "EmbedData_wc", std::ios::binary) << file;
    auto first = global::EmbedData::wc();
    EXPECT_EQ(std::string(first.begin(), first.end()), file);
    first.assign(3, 'x');
    const auto second = global::EmbedData::wc();
    EXPECT_EQ(std::string(second.begin(), second.end()), file);
}

TEST(EmbedData, MissingWordListIsABrokenInstallationNamedInTheError) {
    rt::test::TempDataDir data;
    try {
        global::EmbedData::wc();
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("EmbedData_wc"), std::string::npos);
    }
}

}  // namespace
