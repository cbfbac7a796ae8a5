/*
 * Checks what the event classes carry and how they travel through the display tree. A button click
 * bubbles with the button's name as its data, a view event fills its fields from a keyed list, and
 * the touch names equal the mouse event names.
 */
#include <gtest/gtest.h>

#include "core/CoreViewEvent.h"
#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "runtime/Sprite.h"

namespace {

using namespace core;

// Serves only as a type whose type_index can be put in an event.
struct AlertWindow {};

TEST(QorEvent, ButtonClickBubblesWithTheButtonsName) {
    auto scene = std::make_shared<rt::Sprite>();
    auto panel = scene->addChild(std::make_shared<rt::Sprite>());
    auto button = panel->addChild(std::make_shared<rt::Sprite>());
    std::string seen;
    scene->addEventListener(QorEvent::BUTTON_CLICK,
                            [&](rt::Event& e) { seen = std::any_cast<std::string>(e.data); });
    // The third argument turns bubbling on, which carries the event from the button through the
    // panel to the scene.
    QorEvent click(QorEvent::BUTTON_CLICK, std::string("btn_queding"), true, true);
    button->dispatchEvent(click);
    EXPECT_EQ(seen, "btn_queding");

    seen.clear();
    // Bubbling is off by default, so the scene's listener hears nothing and seen stays empty.
    QorEvent guideClick(QorEvent::BUTTON_CLICK,
                        std::string("btn_guide"));  // raised on the stage: no bubbling
    button->dispatchEvent(guideClick);
    EXPECT_TRUE(seen.empty());
}

TEST(CoreViewEvent, DataFillsItsFields) {
    CoreViewEvent jump(CoreViewEvent::JumpScene, {{"scene", "Label_JishiScene"}, {"label", 2}});
    EXPECT_EQ(jump.type(), "jumpScene");
    EXPECT_EQ(jump.scene, "Label_JishiScene");
    EXPECT_EQ(jump.label, 2);
    EXPECT_FALSE(jump.windowType);
    // Keys left out keep their defaults: label 0 here, and no windowType in the event above.
    CoreViewEvent refresh(CoreViewEvent::RefreshWindow,
                          {{"windowType", std::type_index(typeid(AlertWindow))}});
    EXPECT_EQ(refresh.windowType, std::type_index(typeid(AlertWindow)));
    EXPECT_EQ(refresh.label, 0);
    // The string values are pinned as they stand, since they can differ from the constants' names.
    EXPECT_EQ(CoreViewEvent::HideZhuanpan, "showzhuangpan");
    EXPECT_EQ(CoreViewEvent::ZhuanpanJiangli, "zhuanpanJiangli");
}

TEST(QORTouchEvent, NamesArePointerEvents) {
    // Because the values are equal, a listener added under a touch name also hears the matching
    // mouse event.
    EXPECT_EQ(QORTouchEvent::TOUCH_TAP, "click");
    EXPECT_EQ(QORTouchEvent::TOUCH_BEGIN, "mouseDown");
    EXPECT_EQ(QORTouchEvent::TOUCH_END, "mouseUp");
    EXPECT_EQ(QORTouchEvent::TOUCH_MOVE, "mouseMove");
    EXPECT_EQ(QORTouchEvent::TOUCH_OVER, "mouseOver");
    EXPECT_EQ(QORTouchEvent::TOUCH_OUT, "mouseOut");
}

}  // namespace
