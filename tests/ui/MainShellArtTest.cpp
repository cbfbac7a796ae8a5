// The main shell's and the busy mask's art: every child the views wrap, the
// bars in their placeholders' places at the canvas's edges, texts that fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Renderer.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "ui/LayerController.h"
#include "ui/StatusBarScene.h"
#include "ui/TabBarScene.h"
#include "ui/UiScene.h"
#include "ui/UserBarScene.h"
#include "ui/support/UiFixture.h"

namespace {

class MainShellArtTest : public UiTest {};

TEST_F(MainShellArtTest, EveryWrappedChildIsInItsClip) {
    // The children a clip must hold, with a dot leading into a nested clip. The prefix of the last
    // name decides what is demanded of the child.
    struct Case {
        const char* clip;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {"SceneUi", {"tab_bar", "user_bar", "status_bar"}},
        {"TabBar", {"btn_dongfu", "btn_jishi", "btn_leitai", "btn_meiren", "btn_qiyu", "mc_yindao"}},
        {"UserBar",
         {"fnt_prg_exp", "fnt_lv", "fnt_name", "prg_exp", "mc_vip", "mc_vip.pos_vip", "mc_vip.mc_shanshuo"}},
        {"StatusBar", {"fnt_cash", "fnt_money", "fnt_prg_tili", "prg_tili", "fnt_zhanqi"}},
        {"MaskLoading", {}},
    };
    for (const Case& c : cases) {
        auto art = rt::ClipLibrary::create(c.clip);
        for (const std::string& path : c.children) {
            auto child = art->getChildByName(path);
            // Ends the test on a missing child, because the checks below would dereference it.
            ASSERT_TRUE(child) << c.clip << " lacks " << path;
            // Takes the part after the last dot: "mc_vip.pos_vip" gives "pos_vip". Without a dot
            // rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
            const std::string name = path.substr(path.rfind('.') + 1);
            auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child);
            // Searching backwards from position 0 can match nowhere but at the start, so this is a
            // prefix test.
            const auto starts = [&](const char* prefix) { return name.rfind(prefix, 0) == 0; };
            if (starts("fnt_")) {
                EXPECT_TRUE(std::dynamic_pointer_cast<rt::TextField>(child)) << path;
            } else if (starts("btn_")) {
                // A failed cast leaves clip null, so the pointer is tested before its frames are
                // counted.
                EXPECT_TRUE(clip && clip->totalFrames() >= 5) << path;
            } else if (starts("prg_")) {
                EXPECT_TRUE(clip && clip->totalFrames() >= 10) << path;
            } else if (starts("mc_")) {
                EXPECT_TRUE(clip) << path;
            } else {  // placeholders draw a rectangle, so that they have a size
                EXPECT_GT(child->width() * child->height(), 0) << path;
            }
        }
    }
}

// Puts the widest expected value into each field and measures it. New art or a new font that would
// cut such a text off fails here.
TEST_F(MainShellArtTest, TheLongestTextsFitTheirFields) {
    struct Case {
        const char* clip;
        const char* field;
        const char* text;
    };
    const Case cases[] = {
        {"StatusBar", "fnt_money", "999999999"},
        {"StatusBar", "fnt_cash", "9999999"},
        {"StatusBar", "fnt_prg_tili", "999/999"},
        {"StatusBar", "fnt_zhanqi", "99/99"},
        {"UserBar", "fnt_lv", "100"},
        {"UserBar", "fnt_name", "七个字的名字啊"},
        {"UserBar", "fnt_prg_exp", "9999999/9999999"},
        {"MaskLoading", "fnt_loading", "加载中…"},
    };
    for (const Case& c : cases) {
        auto art = rt::ClipLibrary::create(c.clip);
        auto field = art->getChildByName<rt::TextField>(c.field);
        ASSERT_TRUE(field) << c.field;
        field->setText(c.text);
        // Keeps 4 points spare beyond the measured text in each direction, so a text that merely
        // equals the field's size does not pass.
        EXPECT_LE(field->textWidth() + 4, field->width()) << c.clip << "." << c.field;
        EXPECT_LE(field->textHeight() + 4, field->height()) << c.clip << "." << c.field;
    }
}

TEST_F(MainShellArtTest, TheBarsTakeTheirPlaceholdersPlacesAtTheEdges) {
    auto shell = std::make_shared<ui::UiScene>();
    const auto& art = *shell->scene();
    // The placeholders mark positions in the art and must be gone once the bars stand in for them.
    for (const char* placeholder : {"tab_bar", "user_bar", "status_bar"})
        EXPECT_FALSE(art.getChildByName(placeholder)) << placeholder;
    // Same depths as the placeholders had: status, user, tab.
    ASSERT_EQ(art.numChildren(), 3);
    EXPECT_EQ(art.getChildAt(0), shell->bar_status());
    EXPECT_EQ(art.getChildAt(1), shell->bar_user());
    EXPECT_EQ(art.getChildAt(2), shell->bar_tab());

    // The bounds are measured in the shell art's coordinates, which makes the three bars
    // comparable with each other and with the 640 by 960 canvas.
    const rt::Rectangle status = shell->bar_status()->getBounds(&art);
    const rt::Rectangle user = shell->bar_user()->getBounds(&art);
    const rt::Rectangle tab = shell->bar_tab()->getBounds(&art);
    for (const rt::DisplayObject* bar : std::initializer_list<const rt::DisplayObject*>{
             shell->bar_status().get(), shell->bar_user().get(), shell->bar_tab().get()}) {
        // The bars themselves stay at the origin, so their place on the screen comes from where
        // their art is drawn inside them.
        EXPECT_EQ(bar->x(), 0);
        EXPECT_EQ(bar->y(), 0);
    }
    for (const rt::Rectangle& r : {status, user, tab}) {
        EXPECT_NEAR(r.x, 0, 1);
        EXPECT_NEAR(r.x + r.width, 640, 1);
    }
    EXPECT_NEAR(status.y, 0, 1);
    // The user bar begins where the status bar ends, with up to 2 points of gap or overlap
    // allowed.
    EXPECT_NEAR(user.y, status.y + status.height, 2);
    EXPECT_NEAR(tab.y + tab.height, 960, 1);
    EXPECT_LT(user.y + user.height, tab.y);

    // Held beyond destory() so that its removal from the tree can be checked at the end.
    auto pointer = shell->bar_tab()->_mc_yindao;
    // The conditions are joined by "or" under EXPECT_FALSE, so a single true one fails: the
    // pointer starts hidden, stopped and deaf to the mouse.
    EXPECT_FALSE(pointer->visible() || pointer->isPlaying() || pointer->mouseEnabled() ||
                 pointer->mouseChildren());
    shell->destory();
    EXPECT_EQ(shell->bar_tab(), nullptr);
    EXPECT_EQ(pointer->parent(), nullptr);
}

// The colour at a point of the last rendered frame, as 0xRRGGBB.
std::uint32_t colourAt(const rt::Renderer& renderer, int x, int y) {
    // A pixel takes 4 bytes with blue first, then green and red, and the stride is counted in
    // bytes. The point must lie inside the frame, since nothing here checks it.
    const unsigned char* p = renderer.pixels() + y * renderer.stride() + 4 * x;
    return (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
}

// Compares channel by channel and allows a difference of 12 in each, which absorbs blending and
// smoothing at edges. 0x304050 matches 0x30405C, but not 0x30405D, whose blue is 13 away.
bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 12) return false;
    return true;
}

TEST_F(MainShellArtTest, TheStackDrawsTheBarsAtTheEdgesAndTheBusyMaskOverAll) {
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    // A stage colour distinct from the bars' colours shows at (320, 480) that nothing covers the
    // middle of the screen.
    runtime->stage().setColor(0x304050);
    buildStack();
    // The pixels are those of the last rendered frame, so a frame has to run before they are read,
    // and another one after the mask goes up.
    frames(1);
    struct Probe {
        int x, y;
        std::uint32_t colour;
        const char* what;
    };
    // Points picked on solid areas of the art; moving or recolouring that art means updating them.
    const Probe bare[] = {
        {12, 22, 0x8D6036, "the coin icon of the status bar"},
        {300, 104, 0x1A1410, "the user bar's experience bar"},
        {67, 880, 0x7A4A20, "the home tab of the tab bar"},
        {600, 955, 0x2B1D12, "the tab bar's bottom edge"},
        {320, 480, 0x304050, "the scene area, left free"},
    };
    for (const Probe& p : bare)
        EXPECT_TRUE(near(colourAt(*renderer, p.x, p.y), p.colour))
            << p.what << ": " << std::hex << colourAt(*renderer, p.x, p.y);

    ui::LayerController::instance().webWaiterLayer()->showWait();
    frames(1);
    EXPECT_TRUE(near(colourAt(*renderer, 250, 425), 0x1E1610)) << "the spinner's panel";
    // Black at 0.35 leaves 0.65 of each channel: 48, 64 and 80 become about 31, 42 and 52, which
    // is 0x1F2A34. The home tab's 0x7A4A20 turns into 0x4F3015 in the same way.
    const std::uint32_t dimmed = colourAt(*renderer, 320, 300);
    EXPECT_TRUE(near(dimmed, 0x1F2A34)) << std::hex << dimmed;  // the stage colour under black at 0.35
    EXPECT_TRUE(near(colourAt(*renderer, 67, 880), 0x4F3015)) << "the tab bar dimmed too";
}

}  // namespace
