/*
 * Schedules a scene in which the main card spins onto a placeholder, gives way to a first picture,
 * and that picture is wiped away for a second one while a line of talk is typed. show only fills
 * the timeline; timeLineStart moves the card and the scene clip to where they play. The pictures
 * join the display list only when the card's turn completes, so the later steps rely on the start
 * times keeping their order.
 */
#include "battle/AShow_Baoyi.h"

#include "battle/BTKapai.h"
#include "battle/BattleLayerControl.h"
#include "battle/BattleManager.h"
#include "battle/MaskImag.h"
#include "battle/SceneFightProxy.h"
#include "battle/ShakeParticle.h"
#include "battle/TuyiMovieControl.h"
#include "core/Music.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"
#include "runtime/Utf8.h"
#include "ui/GradualText.h"
#include "ui/Position.h"
#include "util/ClipControl.h"
#include "xmldata/tables/CampaignTables.h"

namespace battle {

namespace {

// The picture's own height: the travel of its mask for a full wipe.
double pictureHeight(const MaskImag& picture) {
    // Without a mask shape the height is 0, and the wipe then has no distance to travel.
    return picture.maskShape() ? picture.maskShape()->height() : 0;
}

// Sets the picture to the rectangle's size, centred on it (its origin is its centre).
void fit(MaskImag& picture, const rt::Rectangle& r, double factor = 1) {
    // The factor changes the size but not the centre: for x 100, width 200 and factor 0.8 the
    // picture is 160 wide and still centred at x 200.
    picture.setWidth(r.width * factor);
    picture.setHeight(r.height * factor);
    picture.setX(r.x + r.width / 2);
    picture.setY(r.y + r.height / 2);
}

// Puts the picture into the placeholder's parent just below the placeholder.
void insertBelow(const std::shared_ptr<MaskImag>& picture, ui::Position& placeholder) {
    auto* parent = placeholder.parent();
    if (!parent) return;
    // Taking the placeholder's own index pushes the placeholder one place up, so the picture is
    // drawn directly beneath it.
    parent->addChildAt(picture, parent->getChildIndex(placeholder));
}

}  // namespace

AShow_Baoyi::AShow_Baoyi() {}

void AShow_Baoyi::show() {
    // The scene's times are seconds of real time, not scaled.
    auto screen = proxy();
    const auto& card = mainKapai();
    if (!timeline || !screen || !card) return;
    auto& tl = *timeline;
    screen->hideTiaoguoBtn();
    auto tuyi = screen->baoyiMovie();
    // The clip and both placeholders are required; the other parts of the scene may be absent and
    // are checked where they are used.
    if (!tuyi || !tuyi->_mcTuyi || !tuyi->_pos1 || !tuyi->_pos2) return;
    const auto cloth = BattleManager::instance().baoyiCloth;
    const std::string talk = cloth ? cloth->talk : "";
    auto pic1 = std::make_shared<MaskImag>(cloth ? cloth->image_1 : "", ui::ImageBitmap::Middle);
    auto pic2 = std::make_shared<MaskImag>(cloth ? cloth->image_2 : "", ui::ImageBitmap::Middle);
    const rt::Rectangle r1 = tuyi->_pos1->rect();
    const rt::Rectangle r2 = tuyi->_pos2->rect();
    const double cardW = card->width();
    const double cardH = card->height();
    auto tuo = tuyi->_mc_tuo;
    auto taoxin = tuyi->_mc_taoxin;
    const double tuoY = tuo ? tuo->y() : 0;
    auto pos1 = tuyi->_pos1;
    auto pos2 = tuyi->_pos2;
    auto text = tuyi->_fnt_talk;
    // Held weakly, so that the callback itself does not keep the card alive; if the card is
    // already gone, only its removal is skipped.
    std::weak_ptr<BTKapai> weakCard = card;

    rt::TweenVars turn;
    turn.onComplete = [weakCard, pic1, pic2, pos1, pos2, r1, r2, tuo] {
        fit(*pic1, r1, 0.8);
        fit(*pic2, r2);
        insertBelow(pic1, *pos1);
        insertBelow(pic2, *pos2);
        pic1->setMaskY(0);
        // Picture 2 starts with its mask a full height away, and the wipe brings it back to 0.
        pic2->setMaskY(pictureHeight(*pic2));
        if (tuo) {
            tuo->setVisible(true);
            tuo->play();
        }
        core::Music::playFX("chongxing");
        if (auto c = weakCard.lock()) {
            if (auto* parent = c->parent()) parent->removeChild(*c);
            c->destory();
        }
    };
    // The turn ends at 0.01 + 10/24 = 0.4267, just before picture 1 starts growing at 0.4367, so
    // the 0.8 size set on completion is where that growth begins.
    tl.add(
        rt::Tween::to(
            card, 10 / 24.0,
            {{"angle", 720}, {"x", r1.x + r1.width / 2 - cardW / 2}, {"y", r1.y + r1.height / 2 - cardH / 2}},
            turn),
        0.01);
    tl.add(rt::Tween::to(pic1, 2 / 24.0, {{"width", r1.width}, {"height", r1.height}}), 0.4367);

    // The wipe: picture 1 leaves from the bottom up while picture 2 comes in.
    const double wipe = 60 / 24.0;
    const double h1 = pictureHeight(*pic1);
    tl.add(rt::Tween::to(pic1, wipe, {{"maskY", -h1}}), 0.53);
    tl.add(rt::Tween::to(pic2, wipe, {{"maskY", 0}}), 0.53);
    if (tuo && r1.height > 0) {
        rt::TweenVars rise;
        rise.onComplete = [tuo] {
            tuo->setVisible(false);
            tuo->gotoAndStop(1);
        };
        // The time shrinks with the distance: at height 300 the climb is 250 and takes 250 / 300 *
        // 2.5 = 2.08 seconds.
        const double climb = r1.height - 50;
        tl.add(rt::Tween::fromTo(tuo, climb / r1.height * wipe, {{"y", tuoY}}, {{"y", tuoY - climb}}, rise),
               0.53);
    }
    // The line is typed at 20 characters per second, as stored.
    const double typing = static_cast<double>(rt::decodeUtf8(talk).size()) / 20;
    tl.call(
        [text, talk] {
            if (text) text->showGradual(talk, 20);
        },
        0.53);

    // The wipe ends at 0.53 + 2.5 = 3.03, so picture 1 is removed only after its mask has finished
    // moving.
    tl.call(
        [taoxin, pic1, tuo] {
            if (taoxin) {
                taoxin->setVisible(true);
                taoxin->play();
            }
            if (auto* parent = pic1->parent()) parent->removeChild(*pic1);
            // Also covers a placeholder of height 0, where no rise was scheduled to hide this
            // clip.
            if (tuo) {
                tuo->setVisible(false);
                tuo->gotoAndStop(1);
            }
        },
        3.04);
    // Picture 2 swells, shrinks and settles; each tween starts about 0.01 after the one before
    // ends, so no two set its size at once.
    tl.add(rt::Tween::to(pic2, 1 / 24.0, {{"width", r2.width * 1.2}, {"height", r2.height * 1.2}}), 3.04);
    tl.add(rt::Tween::to(pic2, 2 / 24.0, {{"width", r2.width * 0.7}, {"height", r2.height * 0.7}}), 3.0917);
    tl.add(rt::Tween::to(pic2, 2 / 24.0, {{"width", r2.width}, {"height", r2.height}}), 3.185);
    tl.call([] {}, 4.0283);
    // The empty calls only hold the timeline open. A line of 100 characters ends at 0.53 + 5 =
    // 5.53 and moves the end there; up to 69 characters fit within 4.0283.
    if (0.53 + typing > 4.0283) tl.call([] {}, 0.53 + typing);
}

void AShow_Baoyi::timeLineStart() {
    auto screen = proxy();
    const auto& card = mainKapai();
    if (!screen || !card) return;
    auto tuyi = screen->baoyiMovie();
    if (!tuyi || !tuyi->_mcTuyi) return;
    if (BattleLayerControl::effectLayer) BattleLayerControl::effectLayer->addChild(tuyi->_mcTuyi);
    // A card without a slot starts at 0, 0.
    const rt::Rectangle place = card->position() ? card->position()->rect() : rt::Rectangle{};
    tuyi->_mcTuyi->addChild(card);
    card->setX(place.x);
    card->setY(place.y);
    card->setAngle(0);
    if (BattleLayerControl::battleRoot) ShakeParticle::Shake(BattleLayerControl::battleRoot, 10);
}

void AShow_Baoyi::destory() {
    // Stopped before the base teardown, so that a turn cut short does not go on moving the card.
    if (const auto& card = mainKapai()) rt::Tween::killTweensOf(static_cast<rt::DisplayObject*>(card.get()));
    ActionShow::destory();
}

}  // namespace battle
