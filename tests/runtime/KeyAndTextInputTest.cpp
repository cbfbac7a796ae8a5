/*
 * Drives an input text field with simulated presses, typed text and key codes, then checks what
 * ends up in the field and which events are heard on the way. The fixture holds a runtime with one
 * field on its stage and writes the field's focus, text input and change events to a shared log,
 * so a test can compare their order as well as their content. Input handed to the runtime is
 * checked after a frame has run, either by a direct frame() call or through type().
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/FocusEvent.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/Runtime.h"
#include "runtime/Stage.h"
#include "runtime/TextEvent.h"
#include "runtime/TextField.h"
#include "runtime/Utf8.h"

namespace {

using rt::Event;

struct Input : ::testing::Test {
    rt::Runtime runtime;
    // Members are built in declaration order, so the runtime must stand before the field that is
    // added to its stage.
    std::shared_ptr<rt::TextField> field = runtime.stage().addChild(std::make_shared<rt::TextField>());
    std::vector<std::string> log;

    void SetUp() override {
        field->setType(rt::TextFieldType::INPUT);
        field->setWidth(200);
        field->setHeight(30);
        field->addEventListener(rt::FocusEvent::FOCUS_IN, [this](Event&) { log.push_back("focusIn"); });
        field->addEventListener(rt::FocusEvent::FOCUS_OUT, [this](Event&) { log.push_back("focusOut"); });
        // Records the field's text as it stands while the event is heard, which proves that
        // listeners run before the insertion: typing "ab" shows up in text() at the change entry,
        // not here.
        field->addEventListener(rt::TextEvent::TEXT_INPUT, [this](Event& e) {
            log.push_back("textInput " + static_cast<rt::TextEvent&>(e).text +
                          " before, text=" + field->text());
        });
        field->addEventListener(Event::CHANGE, [this](Event&) { log.push_back("change " + field->text()); });
    }
    void type(const std::string& s) {
        runtime.textInput(s);
        runtime.frame();
    }
};

TEST_F(Input, PressFocusesTheFieldTypingInsertsAfterTextInput) {
    // The field covers 200 by 30 from the origin, so (10, 10) hits it and the later press at (400,
    // 400) misses it.
    runtime.pointerDown(10, 10);
    runtime.frame();
    EXPECT_EQ(runtime.stage().focus(), field);
    type("ab");
    EXPECT_EQ(log, (std::vector<std::string>{"focusIn", "textInput ab before, text=", "change ab"}));

    // A press elsewhere takes the focus away.
    log.clear();
    runtime.pointerDown(400, 400);
    runtime.frame();
    EXPECT_EQ(runtime.stage().focus(), nullptr);
    type("zz");  // no focused field: nothing happens
    EXPECT_EQ(log, (std::vector<std::string>{"focusOut"}));
    EXPECT_EQ(field->text(), "ab");
}

TEST_F(Input, RestrictionsAndLengthCapInUtf16Units) {
    runtime.stage().setFocus(field);
    struct Case {
        std::optional<std::string> restrict;
        int maxChars;
        std::string typed, expected;
    };
    // A plain hyphen forms a range, so the first case refuses a typed "-", while the escaped one
    // lets it through. A leading ^ turns the set into the refused characters, and a maxChars of 0
    // sets no limit.
    const Case cases[] = {
        {"0-9a-zA-Z一-龥", 0, "aZ9-_中文！😀", "aZ9中文"},
        {"0-9a-zA-Z\\-", 0, "a-b_c", "a-bc"},
        {"0-9", 0, "12ab3", "123"},
        {"^0-9", 0, "a1b2", "ab"},
        {std::nullopt, 0, "any 😀", "any 😀"},
        {"", 0, "abc", ""},
        {std::nullopt, 7, "abcdefghij", "abcdefg"},
        {std::nullopt, 3, "a😀b", "a😀"},  // the emoji counts two units
    };
    for (const Case& c : cases) {
        // Starts from a blank field, since the expected value is the whole text and not just what
        // this case typed.
        field->setText("");
        field->setRestrict(c.restrict);
        field->setMaxChars(c.maxChars);
        type(c.typed);
        EXPECT_EQ(field->text(), c.expected) << c.typed;
    }
    // One unit for "a", two for the emoji's surrogate pair and one for "中".
    EXPECT_EQ(rt::utf16Length("a😀中"), 4);
}

TEST_F(Input, ATextInputListenerCanRefuseAndTheCapHoldsOnTheNextKey) {
    runtime.stage().setFocus(field);
    field->setMaxChars(2);
    type("xy");
    log.clear();
    type("z");  // the listener still hears it (to show a tip); the field refuses it
    EXPECT_EQ(log, (std::vector<std::string>{"textInput z before, text=xy"}));
    EXPECT_EQ(field->text(), "xy");

    // The cap is lifted first, because a full field would refuse "q" by itself and hide whether
    // preventDefault() did it.
    field->setMaxChars(0);
    field->addEventListener(rt::TextEvent::TEXT_INPUT, [](Event& e) { e.preventDefault(); });
    type("q");
    EXPECT_EQ(field->text(), "xy");
}

TEST_F(Input, KeysGoToTheFocusAndTheBackKeyCanBePrevented) {
    runtime.stage().setFocus(field);
    field->setText("ab");
    int backs = 0;
    runtime.setBackKeyDefaultAction([&] { ++backs; });
    std::vector<std::uint32_t> stageKeys;
    runtime.stage().addEventListener(rt::KeyboardEvent::KEY_DOWN, [&](Event& e) {
        stageKeys.push_back(static_cast<rt::KeyboardEvent&>(e).keyCode);
    });
    // Both keys go in before a single frame. The focused field acts on the backspace, and the
    // stage listener still sees both codes in the order they were pressed.
    runtime.keyDown(rt::Keyboard::BACKSPACE);
    runtime.keyDown(rt::Keyboard::TAB);
    runtime.frame();
    EXPECT_EQ(field->text(), "a");
    EXPECT_EQ(stageKeys,
              (std::vector<std::uint32_t>{rt::Keyboard::BACKSPACE, rt::Keyboard::TAB}));  // bubbled

    runtime.keyDown(rt::Keyboard::BACK);
    runtime.frame();
    EXPECT_EQ(backs, 1);
    // With this listener in place the default action must not run, so the count stays at 1 from
    // the first press.
    auto key =
        runtime.stage().addEventListener(rt::KeyboardEvent::KEY_DOWN, [](Event& e) { e.preventDefault(); });
    runtime.keyDown(rt::Keyboard::BACK);
    runtime.frame();
    EXPECT_EQ(backs, 1);
    runtime.stage().removeEventListener(rt::KeyboardEvent::KEY_DOWN, key);
}

TEST_F(Input, PasswordFieldsShowMasks) {
    field->setDisplayAsPassword(true);
    field->setText("秘密");
    // Measured while the mask is on. The width differs once it is off, but text() still returns
    // the real characters, so the mask affects the display and not the content.
    double masked = field->textWidth();
    field->setDisplayAsPassword(false);
    EXPECT_EQ(field->text(), "秘密");
    EXPECT_NE(field->textWidth(), masked);
}

}  // namespace
