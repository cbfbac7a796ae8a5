/*
 * Checks the pictures the devserver draws for names it has no file for, from the bytes of a PNG up
 * to the answers over HTTP. Drawings are taken straight from Pictures::draw, unpacked with zlib,
 * and then used as the expected bodies of the requests. The fixture runs a DevServer on a
 * temporary CDN root with one picture file and one other file, so that files and drawings can be
 * told apart. A separate test needs no server: it reads the dev data tables and looks up each icon
 * name in the clip library and among the drawings.
 */
#include "devserver/Pictures.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "devserver/DevServer.h"

namespace {

namespace fs = std::filesystem;
using devserver::DevServer;
using devserver::Fault;
using devserver::Pictures;
using devserver::Route;
using namespace std::chrono_literals;

// PNG stores its numbers with the highest byte first: 00 00 01 00 reads as 256. The cast matters
// because char may be signed, and 0x89 would then widen to 0xffffff89 and spoil the upper bytes.
// The bytes from at to at + 3 must exist.
std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so it needs a writable string. Each test
        // gets a directory of its own.
        std::string pattern = (fs::temp_directory_path() / "devserver-pictures-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "img");
        // The stream is a temporary, so the file is written and closed at the end of the
        // statement, before the server starts.
        std::ofstream(root_ / "img" / "drawn_by_hand.png", std::ios::binary) << "hand";
        std::ofstream(root_ / "xml.zip", std::ios::binary) << "PK";
        devserver::DevServerOptions options;
        options.cdnRoot = root_;
        server_ = std::make_unique<DevServer>(options);
        ASSERT_TRUE(server_->start());
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        // Targets have to go out as written: the cases below hold an escaped space and a step to
        // the parent directory.
        client_->set_url_encode(false);
        client_->set_read_timeout(5s);
    }
    void TearDown() override {
        // The server serves from root_, so it stops before the directory goes. The error_code form
        // keeps a failed removal from throwing out of the test.
        server_->stop();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Status and body of a picture request ("" for no answer at all).
    std::pair<int, std::string> get(const std::string& target) {
        const auto reply = client_->Get(target);
        if (!reply) return {0, ""};
        return {reply->status, reply->body};
    }

    fs::path root_;
    std::unique_ptr<DevServer> server_;
    std::unique_ptr<httplib::Client> client_;
};

TEST_F(PicturesTest, DrawingIsAWholePngOfItsSideThatFollowsTheName) {
    const std::string png = Pictures::draw("item_1001.png");
    // 33 bytes are the signature (8) and the IHDR chunk (4 length, 4 type, 13 data, 4 checksum).
    // That puts the width at 16, the height at 20, and the next chunk's length at 33, its type at
    // 37 and its data at 41.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(bigEndian32(png, 16), static_cast<std::uint32_t>(Pictures::kSide));
    EXPECT_EQ(bigEndian32(png, 20), static_cast<std::uint32_t>(Pictures::kSide));
    // IEND has no data, so the file ends with its type and a checksum of four bytes each.
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");

    // The pixel rows inflate to one filter byte and kSide RGBA pixels each.
    const std::uint32_t idatLength = bigEndian32(png, 33);
    ASSERT_EQ(png.substr(37, 4), "IDAT");
    // One byte more than the rows need, so that a picture with too much data is noticed instead of
    // being cut to fit. A side of 2 would need 2 x (1 + 8) = 18 bytes and get a buffer of 19.
    std::string rows(static_cast<std::size_t>(Pictures::kSide) * (1 + 4 * Pictures::kSide) + 1, '\0');
    // Holds the room in the buffer going in and the inflated length coming out.
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                         reinterpret_cast<const Bytef*>(png.data() + 41), idatLength),
              Z_OK);
    EXPECT_EQ(size, rows.size() - 1);

    // The same name must give the same bytes each time, since the HTTP tests compare replies with
    // a fresh drawing.
    EXPECT_EQ(Pictures::draw("item_1001.png"), png);
    EXPECT_NE(Pictures::draw("item_1002.png"), png);

    // A drawing stands on a clear ground; the mark of a missing picture is opaque to its corner.
    const auto cornerAlpha = [&](const std::string& picture) {
        std::string pixels(rows.size(), '\0');
        uLongf inflated = pixels.size();
        uncompress(reinterpret_cast<Bytef*>(pixels.data()), &inflated,
                   reinterpret_cast<const Bytef*>(picture.data() + 41), bigEndian32(picture, 33));
        // The first pixel of the first row has no neighbours, so its bytes are plain whatever
        // filter the row uses.
        return static_cast<unsigned char>(pixels[4]);  // after the first row's filter byte: R G B A
    };
    EXPECT_TRUE(Pictures::hasDrawing("item_1001.png"));
    EXPECT_EQ(cornerAlpha(png), 0);
    // draw still returns a picture for a name without a drawing, so hasDrawing is the way to tell
    // the two apart.
    EXPECT_FALSE(Pictures::hasDrawing("item_9999.png"));
    EXPECT_EQ(cornerAlpha(Pictures::draw("item_9999.png")), 0xff);
}

// The icons the dev data names, by table and column. A name is served when the client's clip
// library holds it as a PNG (the card portraits, monsters, frames and chests drawn as files) or the
// stand-in has a drawing for it. A plain coloured placeholder of the library counts only for the
// grounds behind a card; anywhere else it fails, drawing or not, as the client takes the library's
// square before it asks the stand-in.
TEST(PicturesOfTheDevData, EveryIconNameHasAPicture) {
    struct Column {
        const char* table;
        const char* column;
        bool plainGroundServes = false;
    };
    const Column columns[] = {
        {"item", "icon"},
        {"equip", "icon"},
        {"skill", "icon"},
        {"pet", "icon"},
        {"pet", "image"},
        {"chongzhilibao", "image"},
        {"chongzhi", "icon"},
        {"copy_box", "image"},
        {"rank", "box_image"},
        {"monster", "monster"},
        {"monster", "monster_touxiang"},
        {"monster", "kapai_touxiangkuang"},
        {"monster", "fight_dikuang"},
        {"kapai", "kapai"},
        {"kapai", "kapai_touxiang"},
        {"kapai", "kapai_touxiangkuang"},
        {"kapai", "kapai_dikuang", true},
        {"kapai", "fight_dikuang"},
        {"wuxing", "image"},
        {"mail", "image"},
        {"story", "Pic"},
        {"cloth", "image_1"},
        {"cloth", "image_2"},
        {"jinkuang", "image"},
        {"jinkuangrukou", "image"},
        {"vip", "icon"},
    };
    const fs::path source = CLIENT_SOURCE_DIR;
    const fs::path clips = source / "assets" / "clips";
    const auto inLibrary = [&](const std::string& name) {
        return fs::exists(clips / "bitmaps" / (name + ".png"));
    };
    const auto plainInLibrary = [&](const std::string& name) { return fs::exists(clips / (name + ".json")); };

    std::size_t names = 0;
    for (const Column& c : columns) {
        std::ifstream file(source / "assets" / "devdata" / (std::string(c.table) + ".xml"));
        // Ends the whole test at a missing table, as its columns could not be checked.
        ASSERT_TRUE(file) << c.table;
        std::stringstream text;
        text << file.rdbuf();
        const std::string xml = text.str();
        // The space before the column and the =" after it make the match a whole attribute:
        // "image" does not match box_image, nor "kapai" kapai_touxiang. Excluding > keeps the
        // match inside one node.
        const std::regex value(std::string("<node\\b[^>]*\\s") + c.column + "=\"([^\"]*)\"");
        std::size_t found = 0;
        for (auto it = std::sregex_iterator(xml.begin(), xml.end(), value); it != std::sregex_iterator();
             ++it) {
            const std::string name = (*it)[1];
            // Counted before the empty values are skipped, so a column that is there but blank is
            // not taken for a renamed one.
            ++found;
            if (name.empty()) continue;
            ++names;
            EXPECT_TRUE(inLibrary(name) || Pictures::hasDrawing(name) ||
                        (c.plainGroundServes && plainInLibrary(name)))
                << c.table << "." << c.column << " names \"" << name << "\", which has no picture";
            // Stricter than the check above: a name with both a drawing and a plain square passes
            // that one and fails here.
            EXPECT_FALSE(!inLibrary(name) && plainInLibrary(name) && !c.plainGroundServes)
                << c.table << "." << c.column << " names \"" << name << "\", a plain square of the library";
        }
        // Without this a mistyped column would match nothing and pass unchecked.
        EXPECT_GT(found, 0u) << c.table << "." << c.column << " names no picture: a renamed column?";
    }
    EXPECT_GT(names, 100u);

    // The currencies of the rewards are pictures of the library, never plain squares, and the
    // stand-in draws the same ones.
    for (const char* name : {"image_money", "image_cash", "image_shengwang", "image_tili", "image_yongqi",
                             "icon_money", "icon_cash"}) {
        EXPECT_TRUE(inLibrary(name)) << name;
        EXPECT_FALSE(plainInLibrary(name)) << name;
        EXPECT_TRUE(Pictures::hasDrawing(name)) << name;
    }
}

TEST_F(PicturesTest, ImagePathDrawsEveryPictureNameTheCdnRootLacks) {
    struct Case {
        const char* target;
        int status;
        std::string body;
    };
    for (const Case& c : {
             // Letters, digits, underscore and hyphen make a name. A space, another extension, an
             // empty name or a subdirectory gives 404, while a path that climbs out of the image
             // directory gives 400.
             Case{"/cdn/img/item_1001.png", 200, Pictures::draw("item_1001.png")},
             Case{"/cdn/img/skill-icon_2.png", 200, Pictures::draw("skill-icon_2.png")},
             Case{"/cdn/img/drawn_by_hand.png", 200, "hand"},  // a file of the root wins
             Case{"/cdn/img/item%201001.png", 404, ""}, Case{"/cdn/img/item_1001.jpg", 404, ""},
             Case{"/cdn/img/.png", 404, ""}, Case{"/cdn/img/sub/item_1001.png", 404, ""},
             Case{"/cdn/img/../xml.zip", 400, ""},
             Case{"/cdn/item_1001.png", 404, ""},  // only below the image path
         }) {
        EXPECT_EQ(get(c.target), std::make_pair(c.status, c.body)) << c.target;
    }
    EXPECT_EQ(server_->pictureUrl(), server_->baseUrl() + "/cdn/img/");
}

TEST_F(PicturesTest, ScriptedFailuresMeetTheNextPictureRequests) {
    server_->pictures().scriptBody(std::string(Pictures::kNotAPicture), 2);
    // Asked before the faults are queued, since those are set for the whole Cdn route and not just
    // for pictures.
    EXPECT_EQ(get("/cdn/xml.zip"), std::make_pair(200, std::string("PK"))) << "other files take no script";
    server_->scriptFault(Route::Cdn, Fault::withStatus(500));
    server_->scriptFault(Route::Cdn, Fault::dropped());
    const std::string drawn = Pictures::draw("a.png");
    // The two faults are used up first, one per request, although the body was scripted before
    // them. The body then serves its two requests, the second in place of a file that exists, and
    // after that drawing resumes.
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(500, std::string()));
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(0, std::string())) << "no answer";
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(200, std::string(Pictures::kNotAPicture)));
    EXPECT_EQ(get("/cdn/img/drawn_by_hand.png"), std::make_pair(200, std::string(Pictures::kNotAPicture)));
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(200, drawn));

    server_->pictures().scriptBody("x", 3);
    // Drops the scripted body along with the faults; otherwise the next request would get "x".
    server_->clearFaults();
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(200, drawn));
    // The zip, five pictures and the one after clearing. The dropped request counts once, so the
    // client did not repeat it.
    EXPECT_EQ(server_->requestCount(Route::Cdn), 7u);
}

}  // namespace
