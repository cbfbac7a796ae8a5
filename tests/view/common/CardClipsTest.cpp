// The card clips: a card table row on the card face, the head icon and the
// portrait button, the drawn card's tap, and the two-sided view's angle and
// ten-fold turn-in.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ViewFixture.h"
#include "core/QORTouchEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "lightmvc/Context.h"
#include "messages/VossaS2CProto.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/CardProperty.h"
#include "models/FadeCardData.h"
#include "net/S2CHanlder.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/Timeline.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/Position.h"
#include "view/common/ItemMc.h"
#include "view/common/KapaiChouquMc.h"
#include "view/common/KapaiChouquView.h"
#include "view/common/KapaiMc.h"
#include "view/common/KapaiTouxiangMC.h"
#include "view/common/TouxiangButton.h"
#include "xmldata/XMLDataManager.h"

namespace {

using xmldata::XMLDataManager;

// Gives the name of the image a position holds. The cast yields null for an empty position and for
// a child that is no ImageBitmap, so both come back as "" and show up as a failed comparison, not
// a crash. The position pointer itself must not be null.
std::string pictureOf(const std::shared_ptr<ui::Position>& position) {
    const auto* picture = dynamic_cast<const ui::ImageBitmap*>(position->child().get());
    return picture ? picture->name() : "";
}

class CardClipsTest : public ViewTest {};

TEST_F(CardClipsTest, ACardRowShowsItsBaseStatsInitialLevelAndElement0) {
    auto face = std::make_shared<view::KapaiMc>();
    face->loadData(XMLDataManager::getKapaiById(102));
    EXPECT_EQ(face->levelField()->text(), "5");
    EXPECT_EQ(face->nameField()->text(), "小乔");
    EXPECT_EQ(face->attackField()->text(), "120");
    EXPECT_EQ(face->defenceField()->text(), "90");
    EXPECT_EQ(face->speedField()->text(), "70");
    EXPECT_EQ(face->hpField()->text(), "500");
    // A table row shows element 0 until setWuxing is called, which below swaps the picture on the
    // loaded face without another loadData.
    EXPECT_EQ(pictureOf(face->elementPosition()), "wuxing_0");
    EXPECT_EQ(pictureOf(face->picturePosition()), "kapai_102");
    EXPECT_EQ(pictureOf(face->framePosition()), "dikuang_4");
    face->setWuxing(3);
    EXPECT_EQ(pictureOf(face->elementPosition()), "wuxing_3");

    // A preview card: the row's initial level and name, the given stats and element.
    auto preview = std::make_shared<models::FadeCardData>();
    preview->cardXml = XMLDataManager::getKapaiById(101);
    // The four values stand in the order attack, defence, hp, speed: 33 is expected in the hp
    // field and 44 in the speed field, although the checks for row 102 above read speed before hp.
    preview->cardProperty = std::make_shared<models::CardProperty>(models::CardProperty{11, 22, 33, 44});
    preview->wuxing = 1;
    face->loadData(preview);
    // The preview object is given no level here, so the "1" can only come from row 101.
    EXPECT_EQ(face->levelField()->text(), "1");
    EXPECT_EQ(face->nameField()->text(), "貂蝉");
    EXPECT_EQ(face->attackField()->text(), "11");
    EXPECT_EQ(face->defenceField()->text(), "22");
    EXPECT_EQ(face->hpField()->text(), "33");
    EXPECT_EQ(face->speedField()->text(), "44");
    EXPECT_EQ(pictureOf(face->elementPosition()), "wuxing_1");
    // Row 102 is loaded again so that the string has a known card to leave alone. The name must
    // still be that of row 102 afterwards.
    face->loadData(XMLDataManager::getKapaiById(102));
    // Another object changes nothing; a destroyed face takes nothing.
    face->loadData(std::string("not a card"));
    EXPECT_EQ(face->nameField()->text(), "小乔");
    face->destory();
    face->loadData(XMLDataManager::getKapaiById(101));
    // The load after destory must not even be remembered: cardData stays empty, so nothing can be
    // drawn from it later.
    EXPECT_FALSE(face->cardData().has_value());
}

// An owned card of kind 101 at level 1, element 3.
std::shared_ptr<models::CardData> ownedCard(std::shared_ptr<gamevo::CardVO>& record) {
    // The caller's pointer is replaced by a fresh record that the card shares. The test can
    // therefore change the level and fire update_SN on the very object the face follows.
    record = std::make_shared<gamevo::CardVO>();
    record->setXid(101);
    record->setLevel(1);
    record->setWuxing(3);
    auto card = std::make_shared<models::CardData>();
    card->xid = 101;
    card->cardVo = record;
    return card;
}

TEST_F(CardClipsTest, AnOwnedCardIsFollowedUntilTheFaceIsGivenAnotherObjectOrDestroyed) {
    std::shared_ptr<gamevo::CardVO> record;
    auto face = std::make_shared<view::KapaiMc>();
    face->loadData(ownedCard(record));
    EXPECT_EQ(face->levelField()->text(), "1");
    EXPECT_EQ(face->nameField()->text(), "貂蝉");
    EXPECT_EQ(face->attackField()->text(), "100");
    EXPECT_EQ(pictureOf(face->elementPosition()), "wuxing_3");
    EXPECT_EQ(pictureOf(face->picturePosition()), "kapai_101");

    // The record's change redraws level and stats.
    record->setLevel(10);
    // Setting the level redraws nothing by itself; the dispatch does. Attack goes from 100 at
    // level 1 to 190 at level 10, which is 10 for each of the nine levels gained.
    record->update_SN.dispatch();
    EXPECT_EQ(face->levelField()->text(), "10");
    EXPECT_EQ(face->attackField()->text(), "190");
    EXPECT_EQ(face->hpField()->text(), "760");
    // So does a successful re-roll confirmation, and nothing else.
    record->setLevel(11);
    net::S2CHanlder& replies = net::S2CHanlder::instance();
    // The record already says 11 while the face still says 10, so any redraw would show. The first
    // message has the right name but result 0, the second has result 1 but another name; neither
    // may redraw.
    replies.Opt_Message_SN.dispatch("EquipSureXilianHandler", 0);
    replies.Opt_Message_SN.dispatch("EquipXilianHandler", 1);
    EXPECT_EQ(face->levelField()->text(), "10");
    replies.Opt_Message_SN.dispatch("EquipSureXilianHandler", 1);
    EXPECT_EQ(face->levelField()->text(), "11");

    // Given a table row, the old card's changes no longer redraw it.
    face->loadData(XMLDataManager::getKapaiById(102));
    // Both routes that redrew the owned card are fired again. The face must keep the 5 of row 102,
    // and the listener count of zero shows that it has let go of the record instead of merely
    // ignoring it.
    record->setLevel(12);
    record->update_SN.dispatch();
    replies.Opt_Message_SN.dispatch("EquipSureXilianHandler", 1);
    EXPECT_EQ(face->levelField()->text(), "5");
    EXPECT_EQ(record->update_SN.numListeners(), 0u);

    // Destroyed, it follows nothing.
    std::shared_ptr<gamevo::CardVO> second;
    face->loadData(ownedCard(second));
    face->destory();
    // The test still holds the second record, so its listeners can be counted after the face is
    // gone. The two dispatches that follow have no check of their own; they only have to run
    // without trouble.
    EXPECT_EQ(second->update_SN.numListeners(), 0u);
    second->update_SN.dispatch();
    replies.Opt_Message_SN.dispatch("EquipSureXilianHandler", 1);
}

TEST_F(CardClipsTest, HeadIconAndPortraitButtonShowTheRowsPictures) {
    auto head = std::make_shared<view::KapaiTouxiangMC>();
    head->loadData(101);
    EXPECT_EQ(head->kapaiId(), 101);
    EXPECT_EQ(pictureOf(head->portraitPosition()), "touxiang_101");
    EXPECT_EQ(pictureOf(head->framePosition()), "kuang_3");
    // A placeholder destroys it as a widget.
    rt::Sprite placeholder;
    auto position = std::make_shared<ui::Position>(placeholder);
    position->fillWithObject(head);
    // Only the position is destroyed here, never the head directly. The head losing its children
    // shows that the position passes the call on to what it was filled with.
    position->destory();
    EXPECT_EQ(head->numChildren(), 0);

    auto button = view::TouxiangButton::create(*XMLDataManager::getKapaiById(102), false);
    // The false given to create comes out as a disabled button; the pictures are filled in all the
    // same.
    EXPECT_FALSE(button->isEnabled());
    EXPECT_EQ(pictureOf(button->portraitPosition()), "touxiang_102");
    // Row 102 gives the same 4 here as in the card face's dikuang_4 and in the star clip's frame
    // of the drawn card.
    EXPECT_EQ(pictureOf(button->framePosition()), "kuang_4");
    button->destory();

    auto item = std::make_shared<view::ItemMc>();
    item->loadData(*XMLDataManager::getPetById(11));
    EXPECT_EQ(pictureOf(item->iconPosition()), "pet_11");
    EXPECT_EQ(pictureOf(item->backgroundPosition()), "bg_zhuangbei_4");
    item->destory();
}

TEST_F(CardClipsTest, ADrawnCardShowsItsRowAndOpensNothingWhenTheCardIsUnknown) {
    auto drawn = std::make_shared<view::KapaiChouquMc>(2);
    // The constructor's number becomes the frame of the picked mark.
    EXPECT_EQ(drawn->pickedMark()->currentFrame(), 2);
    drawn->loadData(XMLDataManager::getKapaiById(102));
    EXPECT_EQ(drawn->nameField()->text(), "小乔");
    EXPECT_EQ(drawn->starClip()->currentFrame(), 4);
    EXPECT_EQ(pictureOf(drawn->elementPosition()), "wuxing_0");
    drawn->setPicked(false);
    EXPECT_FALSE(drawn->pickedMark()->visible());
    rt::MouseEvent tap(core::QORTouchEvent::TOUCH_TAP);
    // The tap is dispatched straight on the scene, so no stage, position or hit area plays a part
    // in this test.
    drawn->scene()->dispatchEvent(tap);
    EXPECT_TRUE(links.empty());
    // With the player's card it opens the details with that card.
    std::shared_ptr<gamevo::CardVO> record;
    drawn->setCardData(ownedCard(record));
    // Giving the player's card redraws the element from 0 to the record's 3, with no second
    // loadData.
    EXPECT_EQ(pictureOf(drawn->elementPosition()), "wuxing_3");
    drawn->scene()->dispatchEvent(tap);
    EXPECT_EQ(links, std::vector<std::string>{"details owned"});
    drawn->destory();
}

msg::VossaS2CProto cardsReply(double id, std::int32_t xid) {
    msg::CardS2C card;
    card.id = proto::Int64::fromNumber(id);
    card.xid = xid;
    card.level = 1;
    card.modifyType = 1;
    msg::VossaS2CProto r;
    r.cards = std::vector<msg::CardS2C>{card};
    return r;
}

TEST_F(CardClipsTest, ADrawnCardOpensTheCardTheLastReplyAddedOfItsKind) {
    gamevo::GameVOManager::getInstance().reset();
    lightmvc::Context::getInsance().modelMap().map<models::CardModel>();
    lightmvc::Context::getInjectInstance<models::CardModel>()->onGameInitComplete();
    // The store is emptied and the card model mapped and initialised before the reply comes in.
    // Neither clip below is given a card through setCardData, so a tap can find one only through
    // what this reply brought.
    gamevo::GameVOManager::getInstance().setMessage(cardsReply(9, 101));
    rt::MouseEvent tap(core::QORTouchEvent::TOUCH_TAP);
    auto other = std::make_shared<view::KapaiChouquMc>();
    other->loadData(XMLDataManager::getKapaiById(102));
    other->scene()->dispatchEvent(tap);
    // The reply brought a card of kind 101 and this clip shows 102, so its tap finds nothing. The
    // clip for 101 further down opens the details with the same kind of tap.
    EXPECT_TRUE(links.empty());
    auto drawn = std::make_shared<view::KapaiChouquMc>();
    drawn->loadData(XMLDataManager::getKapaiById(101));
    drawn->scene()->dispatchEvent(tap);
    EXPECT_EQ(links, std::vector<std::string>{"details owned"});
    drawn->destory();
    other->destory();
    // The context and the store are shared by the whole process, so the mapping and the card are
    // removed again for the tests that follow.
    lightmvc::Context::getInsance().modelMap().unmap<models::CardModel>();
    gamevo::GameVOManager::getInstance().reset();
}

TEST_F(CardClipsTest, TheAngleShowsASideAndItsScaleMirroredOnTheBack) {
    auto front = std::make_shared<rt::Sprite>();
    auto back = std::make_shared<rt::Sprite>();
    auto view = std::make_shared<view::KapaiChouquView>(front, back);
    view->loadData();
    // The scale runs in a straight line with the angle, not along a cosine: 45 gives 1 - 45/90 =
    // 0.5, and 135 gives 1 - 135/90 = -0.5. At 90 the back already shows, with scale 0. From 315
    // the front grows again, and 405 counts as 45.
    const struct {
        double angle;
        bool frontShown;
        double scale;
    } cases[] = {{45, true, 0.5}, {135, false, -0.5}, {180, false, -1}, {315, true, 0.5},
                 {360, true, 1},  {90, false, 0},     {405, true, 0.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.angle);
        view->setAngle(c.angle);
        EXPECT_EQ(front->visible(), c.frontShown);
        EXPECT_EQ(back->visible(), !c.frontShown);
        EXPECT_NEAR((c.frontShown ? front : back)->scaleX(), c.scale, 1e-9);
    }
    // A negative angle is refused: the angle stays at the 405 of the last case, and the front
    // keeps its scale of 0.5.
    view->setAngle(-30);
    EXPECT_EQ(view->angle(), 405);
    EXPECT_NEAR(front->scaleX(), 0.5, 1e-9);
    EXPECT_EQ(view->shilianXuanzhuan(), nullptr);  // needs a placeholder
    view->destory();
}

TEST_F(CardClipsTest, TheTenFoldTurnInSlidesThenTurnsFaceUp) {
    auto front = std::make_shared<rt::Sprite>();
    front->graphics().beginFill(0xffffff);
    front->graphics().drawRect(0, 0, 160, 230);
    auto back = std::make_shared<rt::Sprite>();
    back->graphics().beginFill(0x000000);
    back->graphics().drawRect(0, 0, 80, 100);
    rt::Sprite slot;
    slot.setX(40);
    slot.setY(100);
    slot.graphics().drawRect(0, 0, 160, 230);
    auto placeholder = std::make_shared<ui::Position>(slot);
    runtime->stage().addChild(placeholder);
    auto view = std::make_shared<view::KapaiChouquView>(front, back, placeholder);
    view->loadData();
    // The back is drawn 80 wide and must come out at 160, the width of both the front and the
    // placeholder, so the two sides match when the card turns.
    EXPECT_DOUBLE_EQ(back->width(), 160);

    auto timeline = view->shilianXuanzhuan();
    ASSERT_TRUE(timeline);
    EXPECT_NEAR(timeline->duration(), 1.3, 1e-9);
    EXPECT_EQ(view->angle(), 180);
    EXPECT_EQ(placeholder->child(), view);
    // The view is put into the placeholder at once, but starts 650 to the right of the slot's x of
    // 40, at 690, turned to 180 with its back showing.
    EXPECT_NEAR(view->x(), 40 + 650, 1e-6);
    runtime->advance(400);
    runtime->runFrames(1);
    EXPECT_NEAR(view->x(), 40, 1e-6);
    // After 400 ms of the 1.3 seconds the slide has arrived at x 40 while the angle is still above
    // 0, so the turn ends later than the slide.
    EXPECT_GT(view->angle(), 0);
    // Together with the first 400 ms this makes 1600 ms, past the timeline's 1300, so the angle
    // must have reached exactly 0.
    runtime->advance(1200);
    runtime->runFrames(1);
    EXPECT_EQ(view->angle(), 0);
    view->destory();
    placeholder->destory();
}

}  // namespace
