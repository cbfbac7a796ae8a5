// Reference images of the tower window during a sweep and of the ranking.
#include <gtest/gtest.h>

#include <string>

#include "models/MonvModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "ui/WindowManager.h"
#include "ui/support/GoldenImage.h"
#include "view/monvta/MonvSideWindows.h"
#include "view/monvta/MonvtaFixture.h"
#include "view/monvta/MonvtaWindow.h"
#include "view/monvta/TowerTables.h"

namespace {

// Registers flat 64 by 64 colour blocks under the names the windows look up. tx_101, tx_102 and
// kuang have to match the picture names in the kapai rows loaded by the test.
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
    // Set before the delayed show runs, so the countdown is drawn from it: 754 seconds is 12
    // minutes 34 seconds.
    model->saodangEndTime = 754;
    seconds(0.7);
    frames(1);
    EXPECT_MATCHES_GOLDEN(*renderer, "tower_sweeping");

    auto ranking = ui::WindowManager::getWindowByClass<view::MonvPamingWindow>();
    ranking->open();
    frames(1);
    msg::MonvpersionS2C first;
    first.uid = 1;
    // The reference image fixes how a name that holds markup is drawn.
    first.userName = "<b>塔主</b>";
    first.userLevel = 30;
    first.userRank = 1;
    first.kapais = R"({"2":101,"4":102})";
    first.monvGuanka = 20;
    // Copies the first entry, so level 30 and rank 1 are the same in both rows.
    msg::MonvpersionS2C second = first;
    second.uid = 2;
    second.userName = "魔女猎手";
    // A card text that does not parse must not stop the row from being drawn.
    second.kapais = "{not json";
    second.monvGuanka = 15;
    // answerLast replies to the newest request, so it has to come after the ranking window has
    // opened and sent its own.
    answerLast(1, std::nullopt, std::vector<msg::MonvpersionS2C>{first, second});
    seconds(0.5);
    EXPECT_MATCHES_GOLDEN(*renderer, "tower_ranking");
}

}  // namespace
