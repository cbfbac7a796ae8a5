// The reward icon and the reward operations: captions and icons by kind,
// the card's tap, the fragment's head icon, unknown kinds and ids.
#include <gtest/gtest.h>

#include <memory>

#include "ViewFixture.h"
#include "core/QORTouchEvent.h"
#include "models/RewardsPackData.h"
#include "runtime/MouseEvent.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/Position.h"
#include "view/common/ItemMc.h"
#include "view/common/JiangliMc.h"
#include "view/common/KapaiTouxiangMC.h"
#include "view/common/Util.h"

namespace {

using models::RewardRow;

// dynamic_cast turns a null pointer into null, so an empty pointer and an object that is no
// ImageBitmap both give "". iconOf relies on this to tell a plain picture from everything else.
std::string pictureName(const std::shared_ptr<rt::DisplayObject>& shown) {
    const auto* picture = dynamic_cast<const ui::ImageBitmap*>(shown.get());
    return picture ? picture->name() : "";
}

// What a reward icon's placeholder shows: "picture <name>", "item <icon>",
// "head <card id>", or "none".
std::string iconOf(const ui::Position& position) {
    // An empty placeholder is answered first, so the casts below work on a real object.
    const auto& child = position.child();
    if (!child) return "none";
    if (auto* head = dynamic_cast<view::KapaiTouxiangMC*>(child.get()))
        return "head " + std::to_string(head->kapaiId());
    // An item is built from two pictures, so both names go into the text: "item item_1001
    // bg_zhuangbei_2" is the icon item_1001 in front of the background bg_zhuangbei_2. A part that
    // is not set would leave its place blank and fail the comparison.
    if (auto* item = dynamic_cast<view::ItemMc*>(child.get()))
        return "item " + pictureName(item->iconPosition()->child()) + " " +
               pictureName(item->backgroundPosition()->child());
    if (!pictureName(child).empty()) return "picture " + pictureName(child);
    return "other";
}

// The event goes straight to the given object, without coordinates or a stage, so a test can also
// tap a head that has already been taken off its placeholder.
void tap(rt::DisplayObject& target) {
    rt::MouseEvent click(core::QORTouchEvent::TOUCH_TAP);
    target.dispatchEvent(click);
}

class RewardIconsTest : public ViewTest {};

TEST_F(RewardIconsTest, CaptionAndIconByKind) {
    const struct {
        // The fields are kind, id and count. {"card", 101} leaves the count at the row's default,
        // which must read like a count of 1.
        models::RewardRow row;
        std::string caption, icon;
    } cases[] = {
        {{"cash", 0, 100}, kCashText + " x100", "picture image_cash"},
        {{"money", 0, 20}, kMoneyText + " x20", "picture image_money"},
        {{"item", 1001, 1}, "经验丹 x1", "item item_1001 bg_zhuangbei_2"},
        {{"item", 3001, 2}, "貂蝉碎片 x2", "head 102"},
        {{"card", 101, 1}, "貂蝉", "head 101"},
        {{"card", 101}, "貂蝉", "head 101"},
        {{"kapai", 101, 3}, "貂蝉 x3", "head 101"},
        {{"pet", 11, 2}, "赤兔 x2", "item pet_11 bg_zhuangbei_4"},
        {{"skill", 21, 1}, "火球", "item skill_21 bg_zhuangbei_3"},
        {{"equip", 31, 2}, "青龙刀 x2", "item equip_31 bg_zhuangbei_5"},
        {{"chongzhi", 41, 1}, "首充礼包", "picture libao_41"},
        {{"shengwang", 0, 5}, "x5", "picture image_shengwang"},
        {{"yongqi", 0, 6}, "x6", "picture image_yongqi"},
        {{"tili", 0, 7}, "x7", "picture image_tili"},
        // An id without a table row: an empty caption and no icon.
        {{"item", 999, 2}, "", "none"},
        {{"card", 999, 2}, "", "none"},
    };
    // The count is captioned differently by kind: an item shows "x1" even for one, while a card, a
    // skill or a recharge pack with a count of 1 shows its name alone.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.key + " " + std::to_string(c.row.xid));
        auto icon = std::make_shared<view::JiangliMc>();
        icon->load(c.row);
        EXPECT_EQ(icon->caption()->text(), c.caption);
        EXPECT_EQ(iconOf(*icon->iconPosition()), c.icon);
        // The row is kept as data in every case, including id 999, which gives no caption and no
        // icon.
        EXPECT_EQ(std::any_cast<models::RewardRow>(icon->data()), c.row);
        icon->destory();
    }
}

TEST_F(RewardIconsTest, AnUnknownKindChangesNothing) {
    auto icon = std::make_shared<view::JiangliMc>();
    icon->load({"card", 101, 3});
    // The second load names a kind that is not known, so the caption and the head of the first
    // load must both survive it.
    icon->load({"medal", 1, 1});
    EXPECT_EQ(icon->caption()->text(), "貂蝉 x3");
    EXPECT_EQ(iconOf(*icon->iconPosition()), "head 101");
    icon->destory();
}

TEST_F(RewardIconsTest, OnlyACardIconOpensTheCardDetails) {
    auto card = std::make_shared<view::JiangliMc>();
    card->load({"card", 101, 1});
    // The tap lands on the head inside the placeholder, not on the icon around it.
    tap(*card->iconPosition()->child());
    EXPECT_EQ(links, std::vector<std::string>{"details 101"});

    // A fragment shows the head of the card it makes, without a tap.
    auto fragment = std::make_shared<view::JiangliMc>();
    fragment->load({"item", 3001, 1});
    tap(*fragment->iconPosition()->child());
    auto money = std::make_shared<view::JiangliMc>();
    money->load({"money", 0, 1});
    tap(*money->iconPosition()->child());
    // Still the one entry from the card: neither the fragment's head nor the money picture added a
    // link.
    EXPECT_EQ(links.size(), 1u);

    // Loaded again with another row, the old head no longer opens anything.
    const auto oldHead = card->iconPosition()->child();
    // oldHead shares ownership of the head, so the object outlives its removal from the
    // placeholder and can still be tapped.
    card->load({"money", 0, 5});
    tap(*oldHead);
    // Destroyed, the icon's card head is gone with its listener.
    card->load({"card", 102, 1});
    // The head has to be taken before destory, which clears it from the icon.
    const auto head = card->iconPosition()->child();
    card->destory();
    tap(*head);
    EXPECT_EQ(links.size(), 1u);
    fragment->destory();
    money->destory();
}

TEST_F(RewardIconsTest, JiangliDescNamesAndCounts) {
    // The description joins name and count without a space, "x50", where the icon's caption has "
    // x100".
    EXPECT_EQ(view::Util::createJiangliDesc("cash", 50), kCashText + "x50");
    EXPECT_EQ(view::Util::createJiangliDesc("shengwang", 3), "shengwangx3");  // no language row: the key
    // The arguments are kind, count, id, so this is two of card 101. A RewardRow has the id before
    // the count.
    EXPECT_EQ(view::Util::createJiangliDesc("card", 2, 101), "貂蝉x2");
    EXPECT_EQ(view::Util::createJiangliDesc("item", 1, 1002), "体力药水x1");
    // A recharge pack has no description here, although the icon captions the same id 41 with its
    // name.
    EXPECT_EQ(view::Util::createJiangliDesc("chongzhi", 1, 41), "");
    EXPECT_EQ(view::Util::createJiangliDesc("pet", 1, 999), "");
    EXPECT_EQ(view::Util::createJiangliDesc("medal", 1), "");
}

TEST_F(RewardIconsTest, JiangliIconFillsOrLeavesThePlaceholder) {
    rt::Sprite placeholder;
    placeholder.setX(5);
    auto position = std::make_shared<ui::Position>(placeholder);
    view::Util::createJiangliIcon(*position, "tili");
    EXPECT_EQ(iconOf(*position), "picture image_tili");
    // None of these three may clear the placeholder: the picture set for "tili" stays through the
    // whole loop.
    for (const auto& [kind, id] :
         std::vector<std::pair<std::string, int>>{{"chongzhi", 41}, {"medal", 1}, {"equip", 999}}) {
        view::Util::createJiangliIcon(*position, kind, id);
        EXPECT_EQ(iconOf(*position), "picture image_tili") << kind;
    }
    // A kind that does give an icon replaces the earlier child instead of being added next to it.
    view::Util::createJiangliIcon(*position, "card", 102);
    EXPECT_EQ(iconOf(*position), "head 102");
    EXPECT_EQ(view::Util::createIcon("medal"), nullptr);
    // createIcon does build a picture for pack 41, so leaving the placeholder alone above is a
    // choice of createJiangliIcon.
    EXPECT_EQ(pictureName(view::Util::createIcon("chongzhi", 41)), "libao_41");
    position->destory();
}

TEST_F(RewardIconsTest, PackDataCopiesTheGiftPackRow) {
    const auto pack = view::Util::createPackData(41);
    EXPECT_EQ(pack->slotRows(),
              (models::RewardRows{
                  {"money", 0, 500}, {"cash", 0, 60}, {"item", 1001, 3}, {"card", 101}, {"pet", 11}}));
    // An unknown id still gives a pack object that can be asked for its rows; it just has none.
    EXPECT_TRUE(view::Util::createPackData(999)->slotRows().empty());
}

}  // namespace
