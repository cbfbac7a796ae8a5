// The monster card: a monster row's pictures, element, name and level.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/Position.h"
#include "ui/support/UiFixture.h"
#include "view/common/MonsterKapai.h"
#include "view/monvta/TowerTables.h"
#include "xmldata/XMLDataManager.h"

namespace {

using xmldata::XMLDataManager;

std::string pictureOf(const std::shared_ptr<ui::Position>& position) {
    const auto* picture = dynamic_cast<const ui::ImageBitmap*>(position->child().get());
    return picture ? picture->name() : "";
}

class MonsterKapaiTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        towertest::loadTowerTables();
    }
    void TearDown() override {
        XMLDataManager::reset();
        UiTest::TearDown();
    }
};

TEST_F(MonsterKapaiTest, ShowsTheRowAndEmptiesTheElementWithoutItsRow) {
    auto card = std::make_shared<view::MonsterKapai>();
    EXPECT_EQ(&card->loadData(XMLDataManager::getMonsterById(501)), card.get());
    EXPECT_EQ(pictureOf(card->picturePosition()), "monster_1");
    EXPECT_EQ(pictureOf(card->framePosition()), "fight_dikuang_2");
    EXPECT_EQ(pictureOf(card->elementPosition()), "wuxing_1");
    EXPECT_EQ(card->nameField()->text(), "<b>小妖</b>");  // plain text, never markup
    EXPECT_EQ(card->levelField()->text(), "12");

    // Element 9 has no row: its place is emptied, the rest follows the row.
    card->loadData(XMLDataManager::getMonsterById(502));
    EXPECT_EQ(pictureOf(card->picturePosition()), "monster_2");
    EXPECT_EQ(pictureOf(card->elementPosition()), "");
    EXPECT_EQ(card->levelField()->text(), "30");

    // No row changes nothing; after destory nothing is held and a load is ignored.
    card->loadData(nullptr);
    EXPECT_EQ(card->nameField()->text(), "魔女");
    card->destory();
    EXPECT_EQ(card->nameField(), nullptr);
    EXPECT_EQ(card->picturePosition(), nullptr);
    card->loadData(XMLDataManager::getMonsterById(501));
    EXPECT_EQ(card->numChildren(), 0);
}

}  // namespace
