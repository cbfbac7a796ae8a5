// The battle screen's views on their own: the card's place and turn, the
// portrait strip's position and scroll, the attribute panel's values, the
// glyph numbers, the masked picture and the two shakes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ScreenFixture.h"
#include "battle/BTKapai.h"
#include "battle/BTShuxingProxy.h"
#include "battle/BTTouxiang.h"
#include "battle/BTTouxinagBar.h"
#include "battle/BattleActionControl.h"
#include "battle/BattleEnity.h"
#include "battle/BattleManager.h"
#include "battle/EnityList.h"
#include "battle/ImgText.h"
#include "battle/KapaiAttr.h"
#include "battle/MaskImag.h"
#include "battle/ShakeParticle.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Runtime.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "runtime/TweenEngine.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"

namespace {

using battle::BattleManager;
using battletest::FightScreenTest;

// Starts a real ten-card battle to get a replay with its cards, then drops the screen, so that the
// views can be tried one at a time on a bare layer. The tests find the cards through jg for the
// attacking side and fy for the defending side, and a card view takes its place from the slot.
class BattleViewsTest : public FightScreenTest {
protected:
    void SetUp() override {
        FightScreenTest::SetUp();
        start("long_30");
        BattleManager::instance().removeBattle();  // the replay's cards stay, the screen goes
        // The manager keeps the replay until the next start, so it can still be fetched after the
        // removal. The cards in it are the data the views show.
        replay = BattleManager::instance().actionControl();
        ASSERT_TRUE(replay);
        layer = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(layer);
        placeholder = std::make_shared<rt::Sprite>();
        // The drawn rectangle gives the placeholder a size. At x 220 and 200 wide it is centred on
        // 320, the middle of the 640-wide screen.
        placeholder->graphics().beginFill(0x333333);
        placeholder->graphics().drawRect(0, 0, 200, 280);
        placeholder->graphics().endFill();
        placeholder->setX(220);
        placeholder->setY(530);
        layer->addChild(placeholder);
        // The wrapping comes last, when the placeholder has its place and its parent. A card takes
        // its coordinates from the slot and later joins the same layer.
        slot = ui::Position::wrap(*placeholder);
    }
    // The index is not checked. The record gives each side ten cards, so 0 to 9 are valid here and
    // in fy.
    std::shared_ptr<battle::BattleEnity> jg(std::size_t i) const {
        return replay->jingongList()->enityVect[i];
    }
    std::shared_ptr<battle::BattleEnity> fy(std::size_t i) const {
        return replay->fangshouList()->enityVect[i];
    }

    std::shared_ptr<battle::BattleActionControl> replay;
    std::shared_ptr<rt::Sprite> layer;
    std::shared_ptr<rt::Sprite> placeholder;
    std::shared_ptr<ui::Position> slot;
};

TEST_F(BattleViewsTest, ACardStandsBesideItsSlotAndShowsItsCard) {
    // A new card stands 320 beside its slot without a parent: 220 - 320 = -100 for the attacking
    // side and 540 for the defending side. addToWorld moves it to 640 away, at -420 or 860, so
    // that it can enter from outside the screen.
    auto down = battle::BTKapai::create(slot, jg(0));
    EXPECT_EQ(down->x(), 220 - 320) << "the attacking side comes from the left";
    EXPECT_EQ(down->y(), 530);
    EXPECT_EQ(down->parent(), nullptr);
    down->addToWorld();
    EXPECT_EQ(down->parent(), layer.get());
    // The card becomes the layer's topmost child, so it covers the placeholder and whatever was
    // added before it.
    EXPECT_EQ(layer->getChildIndex(*down), layer->numChildren() - 1);
    EXPECT_EQ(down->x(), 220 - 640);
    auto up = battle::BTKapai::create(slot, fy(0));
    EXPECT_EQ(up->x(), 220 + 320);
    up->addToWorld();
    EXPECT_EQ(up->x(), 220 + 640);
    EXPECT_EQ(down->nameText()->text(), jg(0)->name);
    EXPECT_EQ(down->levelText()->text(), std::to_string(jg(0)->level));
    // The faces turn about the card's centre; the view's origin is its corner.
    EXPECT_EQ(down->font()->x(), down->clip()->width() / 2);
    // The two halves cancel out, so the picture's left edge lies on the view's origin while
    // turning and scaling happen about the middle. Changing one offset without the other would
    // shift the card.
    EXPECT_EQ(down->clip()->x(), -down->clip()->width() / 2);
    EXPECT_FALSE(down->back()->visible());
    // The scale goes to the face and not to the card itself.
    down->setScale(0.5);
    EXPECT_EQ(down->font()->scaleX(), 0.5);
    EXPECT_EQ(down->font()->scaleY(), 0.5);
    down->destory();
    up->destory();
    EXPECT_EQ(down->parent(), layer.get()) << "the death animation takes it off";
}

TEST_F(BattleViewsTest, TheTurnPicksTheFaceAndItsWidth) {
    struct Case {
        double angle;
        bool front;
        double scaleX;  // of the face shown
    };
    // The angle counts modulo 360, and the width changes in a straight line, not as a cosine: 1 -
    // a / 90 up to 180, then a / 90 - 3. So 135 gives -0.5, 315 gives 0.5, and 405 counts as 45.
    // The back shows from 90 up to but not including 270; at exactly 90 and 270 the face to come
    // is already the visible one, with no width.
    const Case cases[] = {{45, true, 0.5},  {90, false, 0},   {135, false, -0.5},
                          {180, false, -1}, {270, true, 0},   {315, true, 0.5},
                          {405, true, 0.5}, {540, false, -1}, {720, true, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        // A new card for each angle keeps the previous case out of the result.
        auto card = battle::BTKapai::create(slot, jg(1));
        card->setAngle(c.angle);
        EXPECT_EQ(card->font()->visible(), c.front);
        EXPECT_EQ(card->back()->visible(), !c.front);
        EXPECT_NEAR((c.front ? card->font() : card->back())->scaleX(), c.scaleX, 1e-9);
        card->destory();
    }
    auto card = battle::BTKapai::create(slot, jg(1));
    card->setAngle(45);
    // The rule would give 0.5 at this angle, so a width of 0.9 set by hand shows whether the
    // setter worked it out again.
    card->font()->setScaleX(0.9);
    card->setAngle(45);
    EXPECT_EQ(card->font()->scaleX(), 0.9) << "the same angle again changes nothing";
    card->setAngle(-120);
    EXPECT_EQ(card->font()->scaleX(), 0.9) << "a negative angle changes nothing";
    EXPECT_TRUE(card->font()->visible());
    // A tween of the turn goes through the same rule.
    rt::Tween::to(card, 0.5, {{"angle", 180}}, {rt::Ease::linear});
    // The tween takes 0.5 s, or 15 frames, so after 16 it has ended at 180 and the back is
    // showing.
    frames(16);
    EXPECT_TRUE(card->back()->visible());
    card->destory();
}

TEST_F(BattleViewsTest, TheStripKeepsTheFightingCardInView) {
    // The first argument is the distance between portraits. The second is the side: 1 for the
    // upper strip, -1 for the lower.
    battle::BTTouxinagBar bar10(92, 1);
    bar10.setCardDataArray(replay->fangshouList()->enityVect);
    // That is half the screen plus half a portrait, counted from the strip's zero at the middle of
    // the screen.
    EXPECT_EQ(bar10.x(), 320 + 46) << "parked right of the screen until the entry";
    // n = 10: the first seven around portrait 3, then the fighting card, then the last seven.
    const double expected[] = {-3, -3, -3, -3, -4, -5, -6, -6, -6, -6};
    // A strip at -d * 92 brings portrait d to the middle. For the first three cards portrait 3
    // stays there, and from the eighth on portrait 6 does, so the strip always shows seven
    // portraits and no gap at its ends.
    for (int d = 0; d < 10; ++d) EXPECT_EQ(bar10.positionFor(d), expected[d] * 92) << d;
    battle::BTTouxinagBar bar3(92, -1);
    std::vector<std::shared_ptr<battle::BattleEnity>> three(replay->jingongList()->enityVect.begin(),
                                                            replay->jingongList()->enityVect.begin() + 3);
    bar3.setCardDataArray(three);
    // Three portraits fit on the screen, so the strip stays centred on the middle one whichever
    // card is fighting.
    for (int d = 0; d < 3; ++d) EXPECT_EQ(bar3.positionFor(d), -92);

    // Entering: no tween for the first card, a 1-s tween for every later one, even with three cards.
    EXPECT_FALSE(bar3.cardBirth(three[0]->id));
    EXPECT_TRUE(bar3.touxiangArray[0]->marker()->visible());
    auto scroll = bar3.cardBirth(three[1]->id);
    ASSERT_TRUE(scroll);
    EXPECT_EQ(scroll->duration(), 1);
    // The marker moves on with the fight: it leaves the previous portrait when the next card
    // enters.
    EXPECT_FALSE(bar3.touxiangArray[0]->marker()->visible());
    EXPECT_TRUE(bar3.touxiangArray[1]->marker()->visible());
    // The portrait is found by the card's id, and its neighbours are left alone.
    bar3.dieCard(three[0]->id);
    EXPECT_TRUE(bar3.touxiangArray[0]->deathMark()->visible());
    EXPECT_FALSE(bar3.touxiangArray[1]->deathMark()->visible());
    bar3.destory();
    bar10.destory();
    EXPECT_TRUE(bar10.touxiangArray.empty());
}

TEST_F(BattleViewsTest, TheStripsSlideInStaggeredFromTheirSides) {
    battle::BTTouxinagBar top(92, 1);
    top.setCardDataArray(replay->fangshouList()->enityVect);
    auto tweens = top.enterBattle();
    ASSERT_EQ(tweens.size(), 7u) << "portraits from the eighth on do not move";
    // The strip itself jumps to its final place at once. What slides is the portraits inside it.
    EXPECT_EQ(top.x(), -3 * 92);
    for (std::size_t k = 0; k < 7; ++k) {
        EXPECT_NEAR(tweens[k]->delay(), 0.2 * static_cast<double>(k), 1e-9);
        EXPECT_EQ(tweens[k]->duration(), 1);
        // Portrait k starts 7 * 92 = 644 to the right of its place, more than the screen's width,
        // so none of the seven is in view before its turn.
        EXPECT_EQ(top.touxiangArray[k]->x(), 92.0 * static_cast<double>(k) + 7 * 92) << "shifted at once";
    }
    // The eighth portrait is already at its place. With the strip at -276 it stands at 368, past
    // the screen's edge at 320, so it needs no entry.
    EXPECT_EQ(top.touxiangArray[7]->x(), 7 * 92);
    battle::BTTouxinagBar bottom(92, -1);
    std::vector<std::shared_ptr<battle::BattleEnity>> two(replay->jingongList()->enityVect.begin(),
                                                          replay->jingongList()->enityVect.begin() + 2);
    bottom.setCardDataArray(two);
    auto fromLeft = bottom.enterBattle();
    ASSERT_EQ(fromLeft.size(), 2u);
    // The lower strip mirrors the upper one: with two cards the shift is 4.5 * 92 = 414 to the
    // left, which puts this portrait at -322. The first tween belongs to the right-hand portrait,
    // so that the later ones do not pass over it.
    EXPECT_EQ(bottom.touxiangArray[1]->x(), 92 - 4.5 * 92) << "the rightmost comes first, from the left";
    EXPECT_EQ(fromLeft[0]->delay(), 0);
    frames(70);  // the seventh starts 1.2 s in and takes 1 s
    EXPECT_EQ(bottom.touxiangArray[1]->x(), 92);
    EXPECT_EQ(top.touxiangArray[6]->x(), 6 * 92);
    top.destory();
    bottom.destory();
}

TEST_F(BattleViewsTest, ThePanelShowsHpBelowZeroAsAnEmptyBarAndCountsInIntegers) {
    auto clip = rt::ClipLibrary::create("McShuxingDown_BT");
    auto panel = std::make_shared<battle::BTShuxingProxy>(clip);
    // The panel hides its clip when it is made, and enterWorld below brings it back.
    EXPECT_FALSE(clip->visible());
    battle::KapaiAttr attr;
    attr.xueliang = 900;
    attr.totalXueliang = 1000;
    attr.gongji = 100;
    attr.fangyu = 40;
    attr.sudu = 50;
    panel->setData(attr);
    EXPECT_EQ(panel->progressBar()->text()->text(), "900/1000");
    EXPECT_EQ(panel->gongji(), 100);
    EXPECT_EQ(panel->fangyu(), 40);
    EXPECT_EQ(panel->sudu(), 50);
    auto bar = clip->getChildByName<rt::MovieClip>("prg_blood");
    EXPECT_EQ(bar->currentFrame(), 18);

    // The value below zero is kept as it is, and the text and the bar treat it as 0. The bar's
    // lowest frame is 1, since clip frames count from 1.
    panel->setProgress(-35);
    EXPECT_EQ(panel->progress(), -35);
    EXPECT_EQ(panel->progressBar()->text()->text(), "0/1000");
    EXPECT_EQ(bar->currentFrame(), 1);

    battle::KapaiAttr next = attr;
    next.xueliang = 300;
    next.gongji = 131;
    std::vector<int> counts;
    // The count runs from the raw -35 to 300 over about 0.83 s, or 25 frames, so 30 frames see it
    // to its end. While it is below zero the text stays at 0.
    auto tween = panel->showFinalAttr(next, 1 / 1.2);
    EXPECT_NEAR(tween->duration(), 1 / 1.2, 1e-12);
    for (int i = 0; i < 30; ++i) {
        frames(1);
        counts.push_back(panel->gongji());
        EXPECT_EQ(panel->progressBar()->text()->text(),
                  std::to_string(std::max(0, panel->progress())) + "/1000");
    }
    EXPECT_EQ(panel->gongji(), 131);
    EXPECT_EQ(panel->progress(), 300) << "counted from -35";
    // The attack value climbs from 100 to 131 in whole numbers, repeating some but not falling
    // back on the way.
    EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));

    // The clip is made visible at once but fully transparent, so there is no flash of the full
    // panel before the fade begins.
    auto fade = panel->enterWorld(1);
    EXPECT_TRUE(clip->visible());
    EXPECT_EQ(clip->alpha(), 0);
    EXPECT_EQ(fade->duration(), 2);
    panel->destory();
}

// Non-transparent pixels of the number's buffer in cell i.
int inkInCell(const battle::ImgText& text, int cell) {
    int ink = 0;
    const int w = static_cast<int>(text.cellWidth());
    // The scan covers one cell from top to bottom and stops at the buffer's right edge, so a cell
    // beyond it counts as empty.
    for (int y = 0; y < text.bitdata()->height(); ++y)
        for (int x = cell * w; x < (cell + 1) * w && x < text.bitdata()->width(); ++x)
            ink += (text.bitdata()->getPixel32(x, y) >> 24) > 0;
    return ink;
}

TEST_F(BattleViewsTest, NumbersAreDrawnFromGlyphsInFixedCells) {
    // Size 20 gives cells of 34 by 38, and room for ten characters makes the buffer 10 * 34 = 340
    // wide however short the text is. The placement goes by the text: three cells are 102 wide, so
    // x is -51.
    battle::ImgText damage("fight", "-12", 20, battle::ImgText::AlIGN_ALLMID, 10);
    EXPECT_EQ(damage.cellWidth(), 34);
    EXPECT_EQ(damage.cellHeight(), 38);
    EXPECT_EQ(damage.bitdata()->width(), 340);
    for (int cell = 0; cell < 3; ++cell) EXPECT_GT(inkInCell(damage, cell), 20) << cell;
    EXPECT_EQ(inkInCell(damage, 3), 0);
    EXPECT_EQ(damage.bitmap()->x(), -51) << "three cells centred on the origin";
    EXPECT_EQ(damage.bitmap()->y(), -19);
    const int minusInk = inkInCell(damage, 0);

    // The third cell held the 2 of "-12" before. That it is empty now also shows that the buffer
    // is wiped before the new text is drawn.
    damage.setText("+7x7");
    EXPECT_NE(inkInCell(damage, 0), minusInk) << "the plus sign's own glyph";
    EXPECT_EQ(inkInCell(damage, 2), 0) << "a character without a glyph leaves its cell empty";
    EXPECT_GT(inkInCell(damage, 3), 0) << "and the next keeps its place";

    // Half the size gives half the cell, 17. Right alignment puts the text's right edge on the
    // origin.
    battle::ImgText small("fight", "8", 10, battle::ImgText::ALIGN_RIGHT, 2);
    EXPECT_EQ(small.cellWidth(), 17);
    EXPECT_EQ(small.bitmap()->x(), -17);
    small.setText("8888");
    EXPECT_EQ(small.bitdata()->width(), 34) << "characters past the cells are cut";
    EXPECT_GT(inkInCell(small, 1), 0);
    // The placement counts four characters, 4 * 17 = 68, although two of them are drawn.
    EXPECT_EQ(small.bitmap()->x(), -68);
    // ALIGN_MIDDLE centres across only, so y stays 0, while AlIGN_ALLMID above also moved the
    // number up by half its height.
    battle::ImgText middle("fight", "55", 20, battle::ImgText::ALIGN_MIDDLE);
    EXPECT_EQ(middle.bitmap()->x(), -34);
    EXPECT_EQ(middle.bitmap()->y(), 0);
    // This one is made as a shared pointer because it becomes a child of the layer. destory must
    // take it off its parent and drop its own bitmap.
    auto owned = std::make_shared<battle::ImgText>("fight", "1");
    layer->addChild(owned);
    owned->destory();
    EXPECT_EQ(owned->parent(), nullptr);
    EXPECT_EQ(owned->numChildren(), 0);
}

TEST_F(BattleViewsTest, TheMaskIsThePicturesRectangleAtCreation) {
    auto picture = std::make_shared<battle::MaskImag>("kapai_101", ui::ImageBitmap::Middle);
    ASSERT_TRUE(picture->bitmap());
    EXPECT_EQ(picture->mask(), picture->maskShape());
    // The picture is centred on the origin, so the mask's corner lies at minus half its size: 180
    // by 220 gives -90 and -110.
    EXPECT_EQ(picture->maskShape()->x(), -90);
    EXPECT_EQ(picture->maskShape()->y(), -110);
    EXPECT_EQ(picture->maskShape()->width(), 180);
    // The value is an offset from where the mask started, so the shape goes to -110 - 220 = -330.
    // That is one full picture height up, and nothing of the picture is left uncovered.
    picture->setMaskY(-220);
    EXPECT_EQ(picture->maskY(), -220);
    EXPECT_EQ(picture->maskShape()->y(), -330);
    rt::Tween::to(picture, 0.3, {{"maskX", 40}});
    frames(12);
    EXPECT_EQ(picture->maskX(), 40);

    auto later = std::make_shared<battle::MaskImag>("kapai_not_in_the_art");
    EXPECT_FALSE(later->bitmap()) << "fetched by name later";
    // The mask takes its size from the picture at creation. With no picture yet it has no width.
    EXPECT_EQ(later->maskShape()->width(), 0) << "an empty mask: the picture stays unseen";
    picture->destory();
    later->destory();
    EXPECT_EQ(picture->mask(), nullptr);
}

TEST_F(BattleViewsTest, TheLandscapeShakeAlternatesFromTheLeftAndRestoresOnItsLastFrame) {
    battle::ShakeParticle::init(&runtime->stage());
    auto target = std::make_shared<rt::Sprite>();
    target->setX(100);
    target->setY(50);
    battle::ShakeParticle::shakeLandscape(target, 7, 40);
    // On frame i of 7 the offset is 40 * (7 - i) / 7, to the left on odd frames and to the right
    // on even ones: about -34.3, then 28.6, down to 0 on the seventh. It is added to the starting
    // x of 100, so the target ends exactly where it was.
    const double offsets[] = {-240.0 / 7, 200.0 / 7, -160.0 / 7, 120.0 / 7, -80.0 / 7, 40.0 / 7, 0};
    for (double offset : offsets) {
        frames(1);
        EXPECT_NEAR(target->x() - 100, offset, 1e-9);
        EXPECT_EQ(target->y(), 50);
    }
    EXPECT_EQ(battle::ShakeParticle::activeCount(), 0u);
}

TEST_F(BattleViewsTest, AShakeLeftRunningOnAStageThatIsGoneDoesNotHoldBackTheNextStage) {
    auto target = std::make_shared<rt::Sprite>();
    {
        // This runtime ends with its block after a single frame, while the shake still has 29 of
        // its 30 counts to go. The target lives on outside.
        rt::Runtime earlier;
        battle::ShakeParticle::init(&earlier.stage());
        battle::ShakeParticle::Shake(target, 30);
        earlier.runFrames(1);
    }
    battle::ShakeParticle::init(&runtime->stage());
    EXPECT_EQ(battle::ShakeParticle::activeCount(), 0u) << "the old stage's shakes are dropped";
    // The cut-off shake may have left the target a little aside, so x is set again to give the
    // next shake a known start.
    target->setX(10);
    battle::ShakeParticle::shakeLandscape(target, 3, 30);
    frames(1);
    EXPECT_NE(target->x(), 10) << "the new stage drives the shake";
}

TEST_F(BattleViewsTest, TheJitterStaysWithinItsCountAndStopsListeningAfterResting) {
    battle::ShakeParticle::init(&runtime->stage());
    auto target = std::make_shared<rt::Sprite>();
    target->setX(10);
    target->setY(20);
    battle::ShakeParticle::Shake(target, 30);
    for (int frame = 1; frame <= 30; ++frame) {
        frames(1);
        // The jitter's exact offsets are not predictable, so the test checks their limit, which
        // shrinks by 0.1 a frame: 2.9 after the first, 1 after the twentieth and 0 after the
        // thirtieth. That last limit brings the target back to its place.
        const double bound = (30 - frame) / 10.0;
        EXPECT_LE(std::abs(target->x() - 10), bound) << frame;
        EXPECT_LE(std::abs(target->y() - 20), bound) << frame;
    }
    EXPECT_EQ(target->x(), 10);
    EXPECT_EQ(target->y(), 20);
    EXPECT_EQ(battle::ShakeParticle::activeCount(), 1u) << "still listening on the 30th frame";
    // The jitter needs one more frame after coming to rest before it is dropped, unlike the
    // landscape shake, which goes on its last frame.
    frames(1);
    EXPECT_EQ(battle::ShakeParticle::activeCount(), 0u);

    // The card's hit shake moves its faces' container only.
    auto card = battle::BTKapai::create(slot, jg(0));
    const double x = card->x();
    // The shake moves an inner container, so it can run while something else moves the card
    // without the two writing the same x. The first offset is that of a 7-frame shake of 40.
    card->shake2();
    frames(1);
    EXPECT_NEAR(card->shakeContainer()->x(), -240.0 / 7, 1e-9);
    EXPECT_EQ(card->x(), x);
    // One frame and these six make up the seven of the shake, so the container is back at 0.
    frames(6);
    EXPECT_EQ(card->shakeContainer()->x(), 0);
    card->destory();
}

}  // namespace
