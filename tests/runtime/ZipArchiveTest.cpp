/*
 * Exercises the ZIP reader on archives built in memory, so no test depends on a file on disk. Each
 * test makes its bytes with makeZip, sometimes alters them, opens them and then reads entries,
 * because the two steps fail separately: a broken archive is refused at open, while a damaged or
 * oversized entry is refused only when it is read. The limits are checked through inflatedBytes(),
 * a running total that the reads of one opened archive share.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "runtime/ZipArchive.h"
#include "runtime/support/ZipMaker.h"

namespace {

using rt::ZipArchive;
using rt::test::makeZip;

// Built from the iterator range, so zero bytes inside the contents stay part of the string.
std::string asText(const std::vector<std::uint8_t>& b) {
    return {b.begin(), b.end()};
}

// Overwrites every declared uncompressed size (local headers and central
// directory) of an archive with one entry.
void lieAboutSize(std::vector<std::uint8_t>& zip, std::uint32_t size) {
    // The fixed part of a local header is 30 bytes long, so this bound keeps both patched fields
    // (offsets 22 to 25 and 24 to 27) inside the buffer. The bytes are scanned one by one, without
    // following the directory's offsets.
    for (std::size_t i = 0; i + 30 < zip.size(); ++i) {
        if (std::memcmp(&zip[i], "PK\x03\x04", 4) == 0) std::memcpy(&zip[i + 22], &size, 4);
        if (std::memcmp(&zip[i], "PK\x01\x02", 4) == 0) std::memcpy(&zip[i + 24], &size, 4);
    }
}

TEST(ZipArchive, ListsEntriesInArchiveOrderWithNamesAsTheyStand) {
    // The flag is true for stored and false for deflated entries; both kinds are mixed here so
    // that listing and reading are checked for each.
    auto bytes = makeZip({{"serverlist.xml", "<root/>", false},
                          {"dir/card.xml", std::string(5000, 'c'), false},
                          {"语言.xml", "text", true},
                          {"empty.xml", "", true}});
    std::string error;
    auto zip = ZipArchive::open(bytes, &error);
    ASSERT_TRUE(zip) << error;
    ASSERT_EQ(zip->entries().size(), 4u);
    EXPECT_EQ(zip->entries()[0].name, "serverlist.xml");
    EXPECT_EQ(zip->entries()[1].name, "dir/card.xml");
    EXPECT_EQ(zip->entries()[2].name, "语言.xml");
    EXPECT_EQ(zip->find("dir/card.xml"), 1u);
    EXPECT_FALSE(zip->find("card.xml").has_value());

    EXPECT_EQ(asText(*zip->read("serverlist.xml")), "<root/>");
    EXPECT_EQ(asText(*zip->read(1)), std::string(5000, 'c'));
    EXPECT_EQ(asText(*zip->read("语言.xml")), "text");
    EXPECT_TRUE(zip->read("empty.xml")->empty());
    EXPECT_FALSE(zip->read("missing.xml", &error));
    EXPECT_FALSE(zip->read(9));
    // The total covers the successful reads, stored ones included: 5000 for the card, 7 for
    // "<root/>" and 4 for "text". The empty entry adds nothing, and neither do the two failed
    // reads.
    EXPECT_EQ(zip->inflatedBytes(), 5000u + 7u + 4u);
}

TEST(ZipArchive, EntryInflatingPastItsCapIsRefused) {
    const std::string bomb(8 << 20, '\0');  // deflates to a few kilobytes
    ZipArchive::Limits limits;
    limits.maxEntryBytes = 1 << 20;

    // With the true size, 8388608, the declaration alone already exceeds the cap of 1048576. With
    // the false size of 100 it looks harmless, so only counting the real output while inflating
    // can stop the read.
    for (bool lie : {false, true}) {
        SCOPED_TRACE(lie ? "declared size 100" : "declared size true");
        auto bytes = makeZip({{"bomb.xml", bomb, false}});
        ASSERT_LT(bytes.size(), 100000u);
        if (lie) lieAboutSize(bytes, 100);
        auto zip = ZipArchive::open(bytes, limits);
        // Opening succeeds in both cases; the entry cap takes effect at the read.
        ASSERT_TRUE(zip);
        std::string error;
        EXPECT_FALSE(zip->read("bomb.xml", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_LE(zip->inflatedBytes(), limits.maxEntryBytes);
    }
}

TEST(ZipArchive, ArchiveCapCountsBytesActuallyInflated) {
    // Each part is 409600 bytes. Two make 819200, below the cap of 1048576; the third would bring
    // the total to 1228800.
    const std::string part(400 << 10, 'x');
    auto bytes = makeZip({{"a", part}, {"b", part}, {"c", part}});
    ZipArchive::Limits limits;
    limits.maxArchiveBytes = 1 << 20;
    auto zip = ZipArchive::open(bytes, limits);
    ASSERT_TRUE(zip);
    EXPECT_TRUE(zip->read("a"));
    EXPECT_TRUE(zip->read("b"));
    std::string error;
    EXPECT_FALSE(zip->read("c", &error));
    EXPECT_EQ(error, "archive inflates past the archive limit");
}

TEST(ZipArchive, DamagedOrForeignBytesAreReportedNotThrown) {
    // Stored, so the contents stand in the archive byte for byte and one letter can be changed
    // there. The directory stays intact, so open() succeeds and the read has to notice the damage.
    auto good = makeZip({{"a.xml", "stored contents here", true}});

    auto damaged = good;
    auto at = std::search(damaged.begin(), damaged.end(), std::begin("stored"), std::end("stored") - 1);
    ASSERT_NE(at, damaged.end());
    *at = 'S';  // the CRC no longer matches
    auto zip = ZipArchive::open(damaged);
    ASSERT_TRUE(zip);
    std::string error;
    EXPECT_FALSE(zip->read("a.xml", &error));
    EXPECT_FALSE(error.empty());

    // Nothing at all, a cut-off signature, an archive without its second half, where the central
    // directory ends, and a run of one repeated byte.
    const std::vector<std::vector<std::uint8_t>> foreign{
        {},
        {'P', 'K'},
        std::vector<std::uint8_t>(good.begin(), good.begin() + static_cast<long>(good.size() / 2)),
        std::vector<std::uint8_t>(200, 0x50),
    };
    for (const auto& bytes : foreign) {
        std::string why;
        EXPECT_FALSE(ZipArchive::open(bytes, &why));
        EXPECT_FALSE(why.empty());
    }
}

}  // namespace
