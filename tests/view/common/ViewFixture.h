// The shared views' tests: the UI framework's clean state, plus small data
// tables (cards, items, elements, mounts, skills, equipment, gift packs,
// language), the feature links recorded, the level guide's clicks heard.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "ui/support/UiFixture.h"

class ViewTest : public UiTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // What the feature links were asked: "details <row id>" or "details
    // owned", "open levelup", "refresh levelup", "goto new map".
    std::vector<std::string> links;
    // Names of the "qor_button_click" events that reached the stage.
    std::vector<std::string> stageClicks;
    // Whether the recorded level-up window counts as open.
    bool levelUpOpen = false;
};

// The language text the fixture's table gives "cash" and "money".
inline const std::string kCashText = "元宝";
inline const std::string kMoneyText = "铜钱";
