// The forge and the skill compose in a test: the home open in the main shell,
// their mediators mapped and their links installed, the skill and plunder
// models, small recipe, piece, item and skill tables, and the sources and
// plunder windows of the other features stood in by recording links.
#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DongfuFixture.h"

class GrowthTest : public DongfuTest {
protected:
    void SetUp() override;

    // Recipes (all needing 4001 x3, 4002 x2, 4003 x1 unless said, 5000 copper):
    //   2001 weapon 青龙刀 (atk 50), 2004 weapon 方天画戟 (atk 120, 4003 x5),
    //   2002 clothing 锦衣 (hp 200), 2003 accessory 玉佩 (crit 0.087 alone,
    //   needs 4101 x1 and no third material).
    // Skills 1001 烈焰斩 (5001 5002 5003), 1002 冰霜护盾 (5001 5002 5004),
    // 1003 疾风步 (5001 5002 5003), 999 (5001 5002 5003, never listed).
    static void tables();
    static void loadRows(const std::string& table,
                         std::vector<std::vector<std::pair<std::string, std::string>>> rows);

    // The home opens with this copper and these items (id -> count).
    void enterWith(std::int32_t money, const std::map<std::int32_t, std::int32_t>& items);
    // A later reply with these item counts.
    void setItems(const std::map<std::int32_t, std::int32_t>& items);
    // The icons flying on the float layer.
    int flights() const;

    // What the stand-in links were asked to open, with their parameters.
    std::vector<std::pair<std::string, std::any>> linked;
};
