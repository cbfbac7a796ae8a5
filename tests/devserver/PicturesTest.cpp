#include "devserver/Pictures.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <stdlib.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "devserver/DevServer.h"

namespace {

namespace fs = std::filesystem;
using devserver::DevServer;
using devserver::Fault;
using devserver::Pictures;
using devserver::Route;
using namespace std::chrono_literals;

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

class PicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "devserver-pictures-XXXXXX").string();
        root_ = mkdtemp(pattern.data());
        fs::create_directories(root_ / "img");
        std::ofstream(root_ / "img" / "drawn_by_hand.png", std::ios::binary) << "hand";
        std::ofstream(root_ / "xml.zip", std::ios::binary) << "PK";
        devserver::DevServerOptions options;
        options.cdnRoot = root_;
        server_ = std::make_unique<DevServer>(options);
        ASSERT_TRUE(server_->start());
        client_ = std::make_unique<httplib::Client>("127.0.0.1", server_->port());
        client_->set_url_encode(false);
        client_->set_read_timeout(5s);
    }
    void TearDown() override {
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
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(bigEndian32(png, 16), static_cast<std::uint32_t>(Pictures::kSide));
    EXPECT_EQ(bigEndian32(png, 20), static_cast<std::uint32_t>(Pictures::kSide));
    EXPECT_EQ(png.substr(png.size() - 8, 4), "IEND");

    // The pixel rows inflate to one filter byte and kSide RGBA pixels each.
    const std::uint32_t idatLength = bigEndian32(png, 33);
    ASSERT_EQ(png.substr(37, 4), "IDAT");
    std::string rows(static_cast<std::size_t>(Pictures::kSide) * (1 + 4 * Pictures::kSide) + 1, '\0');
    uLongf size = rows.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
                         reinterpret_cast<const Bytef*>(png.data() + 41), idatLength),
              Z_OK);
    EXPECT_EQ(size, rows.size() - 1);

    EXPECT_EQ(Pictures::draw("item_1001.png"), png);
    EXPECT_NE(Pictures::draw("item_1002.png"), png);
}

TEST_F(PicturesTest, ImagePathDrawsEveryPictureNameTheCdnRootLacks) {
    struct Case {
        const char* target;
        int status;
        std::string body;
    };
    for (const Case& c : {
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
    EXPECT_EQ(get("/cdn/xml.zip"), std::make_pair(200, std::string("PK"))) << "other files take no script";
    server_->scriptFault(Route::Cdn, Fault::withStatus(500));
    server_->scriptFault(Route::Cdn, Fault::dropped());
    const std::string drawn = Pictures::draw("a.png");
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(500, std::string()));
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(0, std::string())) << "no answer";
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(200, std::string(Pictures::kNotAPicture)));
    EXPECT_EQ(get("/cdn/img/drawn_by_hand.png"), std::make_pair(200, std::string(Pictures::kNotAPicture)));
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(200, drawn));

    server_->pictures().scriptBody("x", 3);
    server_->clearFaults();
    EXPECT_EQ(get("/cdn/img/a.png"), std::make_pair(200, drawn));
    EXPECT_EQ(server_->requestCount(Route::Cdn), 7u);
}

}  // namespace
