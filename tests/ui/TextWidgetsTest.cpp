// Text widgets: the bitmap label (place taking, surface size and position,
// redraws, the editor's colour and text), the input (placeholder, typed
// state, the maximum and its tip, allowed characters) and the gradual reveal.
#include <gtest/gtest.h>

#include "global/FlowTextService.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/FontField.h"
#include "ui/GradualText.h"
#include "ui/InputField.h"
#include "ui/support/UiFixture.h"

namespace {

// The backdrop is child 0 and fnt_name child 1, an index the label has to take over. The text in
// fnt_input serves as its placeholder.
constexpr const char* kTexts = R"({"children": [
    {"kind": "shape", "name": "back", "graphics": [{"op": "rect", "x": 0, "y": 0, "width": 640, "height": 960, "fill": "#222222"}]},
    {"kind": "text", "name": "fnt_name", "x": 50, "y": 60, "width": 100, "height": 24, "text": "名字",
     "format": {"size": 18, "color": "#ff8800", "align": "right"}},
    {"kind": "text", "name": "fnt_input", "x": 50, "y": 200, "width": 300, "height": 30, "text": "请输入账号",
     "format": {"size": 18, "color": "#ffffff"}},
    {"kind": "text", "name": "fnt_line", "x": 50, "y": 300, "width": 400, "height": 30}]})";

class TextWidgetsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        rt::ClipLibrary::define("TextHost", kTexts);
        host = rt::ClipLibrary::create("TextHost");
        runtime->stage().addChild(host);
        // Tips raised by the widgets land in the recorder, where a test can read them as strings.
        global::FlowTextService::install(recorder);
    }
    std::shared_ptr<rt::TextField> field(const std::string& name) {
        return host->getChildByName<rt::TextField>(name);
    }

    static int opaquePixels(const rt::BitmapData& data) {
        int n = 0;
        // The shift leaves the alpha byte, so a pixel counts as soon as it is not fully
        // transparent; half transparent edges of glyphs count too.
        for (int y = 0; y < data.height(); ++y)
            for (int x = 0; x < data.width(); ++x) n += (data.getPixel32(x, y) >> 24) != 0;
        return n;
    }

    std::shared_ptr<rt::MovieClip> host;
    std::shared_ptr<global::FlowTextRecorder> recorder = std::make_shared<global::FlowTextRecorder>();
};

TEST_F(TextWidgetsTest, LabelTakesTheFieldsPlaceAsABitmapOfItsContent) {
    auto source = field("fnt_name");
    auto label = ui::FontField::create(source);
    EXPECT_EQ(source->parent(), nullptr);
    EXPECT_EQ(label->parent(), host.get());
    // The label takes the field's slot, so it stays above the backdrop and below the later
    // children.
    EXPECT_EQ(host->getChildIndex(*label), 1);
    EXPECT_DOUBLE_EQ(label->x(), 0);
    EXPECT_FALSE(label->mouseEnabled() || label->mouseChildren());
    ASSERT_EQ(label->numChildren(), 1);
    auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(label->getChildAt(0));
    ASSERT_TRUE(bitmap);
    // The label stays at 0 and its bitmap carries the position: one pixel left of and above the
    // field at (50, 60). The surface is 4 larger each way, 100 by 24 becoming 104 by 28.
    EXPECT_DOUBLE_EQ(bitmap->x(), 49);
    EXPECT_DOUBLE_EQ(bitmap->y(), 59);
    EXPECT_EQ(label->surface()->width(), 104);
    EXPECT_EQ(label->surface()->height(), 28);
    EXPECT_GT(opaquePixels(*label->surface()), 0);
    EXPECT_EQ(label->defaultText(), "名字");
    EXPECT_EQ(label->defaultColor(), 0xff8800u);

    // A text far longer than the field is cut: the surface keeps its size.
    label->setText("一二三四五六七八九十一二三四五六七八九十");
    // Twenty characters at size 18 need roughly 360 pixels, far more than the field's 100.
    EXPECT_EQ(label->surface()->width(), 104);
    EXPECT_EQ(source->getTextFormat().align, label->field()->getTextFormat().align);
    label->destory();
    EXPECT_EQ(label->numChildren(), 0);
}

TEST_F(TextWidgetsTest, LabelRedrawsForNewTextAndEveryColour) {
    auto label = ui::FontField::create(field("fnt_name"));
    // Wrapping the field may already draw, so the steps are counted from here and not from zero.
    const int wrapped = label->drawCount();
    struct Step {
        const char* what;
        std::function<void()> change;
        int redraws;
    };
    // An unchanged text is skipped, but setting a colour redraws even when it is the same. The six
    // steps add 0, 1, 1, 1, 1 and 0, so the count ends four above its start.
    const Step steps[] = {
        {"the same text", [&] { label->setText("名字"); }, 0},
        {"a new text", [&] { label->setText("12"); }, 1},
        {"the same colour", [&] { label->setTextColor(0xff8800); }, 1},
        {"a new colour", [&] { label->setTextColor(0x00ff00); }, 1},
        {"formatted text", [&] { label->setHtmlText("<font color='#ff0000'>3</font>"); }, 1},
        {"the same formatted text", [&] { label->setHtmlText("<font color='#ff0000'>3</font>"); }, 0},
    };
    int expected = wrapped;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.change();
        expected += s.redraws;
        EXPECT_EQ(label->drawCount(), expected);
    }
    // The defaults are those of the wrapped field; later texts and colours leave them alone.
    EXPECT_EQ(label->defaultColor(), 0xff8800u);
    EXPECT_EQ(label->defaultText(), "名字");
}

TEST_F(TextWidgetsTest, InputShowsItsPlaceholderUntilFocused) {
    auto source = field("fnt_input");
    ui::InputField input(source);
    // Unlike the label, the input keeps the field in its parent and works on it in place.
    EXPECT_EQ(source->parent(), host.get());
    EXPECT_EQ(source->type(), rt::TextFieldType::INPUT);
    EXPECT_DOUBLE_EQ(source->alpha(), 0.5);
    EXPECT_FALSE(input.isInputed());
    // text() returns the placeholder as well, so a caller must ask isInputed() before taking it
    // for something the player typed.
    EXPECT_EQ(input.text(), "请输入账号");
    EXPECT_EQ(source->restrict(), std::optional<std::string>("0-9a-zA-Z一-龥"));

    // The point lies inside the field, which covers 50 to 350 across and 200 to 230 down, so the
    // press focuses it.
    runtime->pointerDown(100, 210);
    runtime->pointerUp(100, 210);
    frames(1);
    EXPECT_EQ(runtime->stage().focus(), source);
    EXPECT_EQ(input.text(), "");
    EXPECT_DOUBLE_EQ(source->alpha(), 1);

    runtime->stage().setFocus(nullptr);  // left empty: the placeholder comes back
    EXPECT_EQ(input.text(), "请输入账号");
    EXPECT_FALSE(input.isInputed());

    runtime->stage().setFocus(source);
    runtime->textInput("ab中!");
    frames(1);
    runtime->stage().setFocus(nullptr);  // left with text: it stays
    // The "!" is outside the allowed characters and is dropped, while the rest of the same
    // insertion is kept.
    EXPECT_EQ(input.text(), "ab中");
    EXPECT_TRUE(input.isInputed());
}

TEST_F(TextWidgetsTest, TextSetByCodeMarksTheInputTyped) {
    ui::InputField input(field("fnt_input"));
    input.setText("player1");
    EXPECT_TRUE(input.isInputed());
    runtime->stage().setFocus(input.textField());
    // Focus empties the field only while the placeholder is showing; text set by code counts as
    // typed and survives.
    EXPECT_EQ(input.text(), "player1");
    // No restriction at all lets "!?" through, and it goes in after the existing text.
    input.setRestrict(std::nullopt);
    runtime->textInput("!?");
    frames(1);
    EXPECT_EQ(input.text(), "player1!?");
}

TEST_F(TextWidgetsTest, InputAtItsMaximumTellsThePlayerAndKeepsWhatItHolds) {
    // With 7, the seven letters fit exactly and raise no tip; the eighth is refused and raises
    // one. A maximum of 0 means no limit, so all eight stay.
    for (int maximum : {7, 0}) {
        SCOPED_TRACE(maximum);
        recorder->texts.clear();
        ui::InputField input(field("fnt_input"), maximum);
        runtime->stage().setFocus(input.textField());
        runtime->textInput("abcdefg");
        frames(1);
        runtime->textInput("h");
        frames(1);
        if (maximum) {
            EXPECT_EQ(input.text(), "abcdefg");
            EXPECT_EQ(recorder->texts, std::vector<std::string>{"最多输入字符提示"});
        } else {
            EXPECT_EQ(input.text(), "abcdefgh");
            EXPECT_TRUE(recorder->texts.empty());
        }
        runtime->stage().setFocus(nullptr);
        input.destory();
        // Both rounds wrap the same field, and the next input takes its placeholder from the text
        // it finds there, so the typed letters must be replaced first.
        field("fnt_input")->setText("请输入账号");
    }
}

TEST_F(TextWidgetsTest, RevealRunsAtItsRateAndEndsOnce) {
    auto line = field("fnt_line");
    ui::GradualText reveal(line);
    // Wrapping the line empties it before any reveal is asked for.
    EXPECT_EQ(line->text(), "");
    const std::string text(30, 'a');
    int calls = 0;
    reveal.showGradual(text, ui::GradualText::DEFAULT_RATE, [&] { ++calls; });
    frames(30);  // half the 2 s; the ease-out has shown three quarters
    // A quadratic ease-out at half time is at 1 - 0.5 * 0.5 = 0.75, about 22 of the 30 characters;
    // a linear reveal would be near 15.
    EXPECT_GT(reveal.textIndex(), 15);
    EXPECT_LT(reveal.textIndex(), 30);
    // size() counts bytes, which equals the number of characters only because the text is plain
    // "a".
    EXPECT_EQ(line->text().size(), static_cast<std::size_t>(reveal.textIndex()));
    EXPECT_EQ(calls, 0);
    // 61 frames in all, one past the 60 that the 2 s take.
    frames(31);
    EXPECT_EQ(line->text(), text);
    EXPECT_EQ(calls, 1);
    frames(30);
    EXPECT_EQ(calls, 1);
}

TEST_F(TextWidgetsTest, ForcedEndCallsOnceAndANewRevealStartsAtTheFirstCharacter) {
    auto line = field("fnt_line");
    ui::GradualText reveal(line);
    int calls = 0;
    reveal.showGradual("一二三四五六七八九十", 10, [&] { ++calls; });
    frames(5);
    reveal.forceComplete();
    EXPECT_EQ(line->text(), "一二三四五六七八九十");
    EXPECT_EQ(calls, 1);
    // Gives a reveal that was not really stopped the time to finish and call a second time.
    frames(60);
    EXPECT_EQ(calls, 1);

    reveal.showGradual("abcdef", 2);
    // The new reveal begins from an empty line at once, without waiting for a frame, and needs no
    // callback.
    EXPECT_EQ(reveal.textIndex(), 0);
    EXPECT_EQ(line->text(), "");
    frames(2);
    EXPECT_LT(reveal.textIndex(), 6);
    reveal.destory();
    frames(120);
    // Destroyed partway, the reveal must not reach its full text, however many frames follow.
    EXPECT_NE(line->text(), "abcdef");
}

}  // namespace
