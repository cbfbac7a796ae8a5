// Reference images of the tower window during a sweep and of the ranking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "models/MonvModel.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "ui/WindowManager.h"
#include "view/monvta/MonvSideWindows.h"
#include "view/monvta/MonvtaFixture.h"
#include "view/monvta/MonvtaWindow.h"
#include "view/monvta/TowerTables.h"

namespace {

namespace fs = std::filesystem;

void definePictures() {
    const std::pair<const char*, const char*> pictures[] = {
        {"wuxing_3", "#40a0e0"},
        {"tx_101", "#f4c8b0"},
        {"tx_102", "#c0e0f0"},
        {"kuang", "#7a5aa0"},
    };
    for (const auto& [name, color] : pictures)
        rt::ClipLibrary::define(
            name, std::string(R"({"kind": "bitmap", "width": 64, "height": 64, "color": ")") + color + "\"}");
}

// Mean channel difference below 2 and under 1 % of the pixels off by more
// than 48: fonts and antialiasing may move a little between machines.
void expectMatches(rt::Renderer& renderer, const std::string& name) {
    const fs::path golden = fs::path(CLIENT_TEST_DIR) / (name + ".png");
    const fs::path actual = fs::path(CLIENT_TEST_DIR) / (name + ".actual.png");
    auto expected = rt::BitmapData::fromPngFile(golden.string());
    bool match = expected && expected->width() == 640 && expected->height() == 960;
    long bad = 0;
    double sum = 0;
    if (match) {
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 640; ++x) {
                std::uint32_t got = 0;
                std::memcpy(&got, renderer.pixels() + y * renderer.stride() + 4 * x, 4);
                const std::uint32_t want = expected->getPixel32(x, y);
                int worst = 0;
                for (int shift = 0; shift < 32; shift += 8) {
                    const int d = std::abs(int((got >> shift) & 0xFF) - int((want >> shift) & 0xFF));
                    sum += d;
                    worst = std::max(worst, d);
                }
                bad += worst > 48;
            }
        match = sum / (4.0 * 640 * 960) < 2.0 && bad < 640 * 960 / 100;
    }
    if (!match) {
        ASSERT_TRUE(renderer.renderToPng(actual.string()));
        FAIL() << "rendering differs from " << golden << " (" << bad << " bad pixels); the actual image is "
               << actual;
    }
    fs::remove(actual);
}

class MonvtaImageTest : public MonvtaTest {};

TEST_F(MonvtaImageTest, TheSweepingWindowAndTheRankingMatchTheReferenceImages) {
    definePictures();
    std::vector<towertest::Row> cards;
    for (int id : {101, 102})
        cards.push_back({{"id", std::to_string(id)},
                         {"kapai_touxiang", "tx_" + std::to_string(id)},
                         {"kapai_touxiangkuang", "kuang"}});
    towertest::loadRows("kapai", cards);
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);

    msg::MonvS2C sweeping = towerRecord(1, 1, 5);
    sweeping.hasSaodang = 1;
    sweeping.saodangTarget = 5;
    enter(sweeping);
    auto window = ui::WindowManager::getWindowByClass<view::MonvtaWindow>();
    window->open();
    frames(1);
    model->saodangEndTime = 754;
    seconds(0.7);
    frames(1);
    expectMatches(*renderer, "tower_sweeping");

    auto ranking = ui::WindowManager::getWindowByClass<view::MonvPamingWindow>();
    ranking->open();
    frames(1);
    msg::MonvpersionS2C first;
    first.uid = 1;
    first.userName = "<b>塔主</b>";
    first.userLevel = 30;
    first.userRank = 1;
    first.kapais = R"({"2":101,"4":102})";
    first.monvGuanka = 20;
    msg::MonvpersionS2C second = first;
    second.uid = 2;
    second.userName = "魔女猎手";
    second.kapais = "{not json";
    second.monvGuanka = 15;
    answerLast(1, std::nullopt, std::vector<msg::MonvpersionS2C>{first, second});
    seconds(0.5);
    expectMatches(*renderer, "tower_ranking");
}

}  // namespace
