// The web pages: the wait mask's timing, the web view over the placeholder,
// the addresses each page loads (and the ones refused), the back key while a
// page shows, and the pages outside the window stack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "runtime/ClipLibrary.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "runtime/Renderer.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/WebView.h"
#include "ui/Button.h"
#include "ui/ExitGameControl.h"
#include "ui/FontField.h"
#include "ui/GongaoPreloadPage.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/TingfuPage.h"
#include "ui/TopTip.h"
#include "ui/WebContent.h"
#include "ui/WebWaitLayer.h"
#include "ui/WindowManager.h"
#include "ui/Wnd_Announcement.h"
#include "ui/Wnd_Gonglve.h"
#include "ui/Wnd_TietuGonggao.h"
#include "ui/support/UiFixture.h"

namespace {

using global::KWBaseData;
using global::UrlConfig;
using ui::ExitGameControl;
using ui::WindowManager;

// The OK button of every frame, on the canvas.
constexpr double kFrameOkX = 320, kFrameOkY = 781;

// Every page test shares static state: addresses, account data, the exit control, the top dialog
// and the maintenance page. SetUp and TearDown both reset it, so that no test depends on the one
// before.
class WebPageTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        buildStack();
        ExitGameControl::reset();
        ui::TopTip::reset();
        ui::TingfuPage::reset();
        UrlConfig::reset();
        KWBaseData::reset();
        // A fixed seed makes the random part of the page suffixes the same on every run.
        rt::Random::seed(23);
        ui::Wnd_Announcement::anounceFlag = false;
        top = std::make_shared<rt::Sprite>();
        runtime->stage().addChild(top);
        ui::TopTip::getInstance().setLayer(top);
        ExitGameControl::init(runtime->stage());
        // Ends the loading phase, in which the back key would close at once. From here on it asks
        // through the top dialog, which the tests can observe.
        ExitGameControl::setExitQuite(false);
        UrlConfig::weihuUrl = "http://cdn.test/weihu.html";
        UrlConfig::welcomeUrl = "https://cdn.test/welcome.html";
        KWBaseData::accountId = "a1";
        // The space is there to test the encoding: it has to reach the addresses as u%202.
        KWBaseData::userId = "u 2";
        KWBaseData::serverId = "7";
        // Stored only to be looked for: no loaded address may contain it.
        KWBaseData::author = "secret-key";
        UrlConfig::storeWebAddress(
            {"http://acc", "http://game", "http://n.test/VAR/g.html", "3", "http://guide.test/g", "5"});
    }
    void TearDown() override {
        // The maintenance page goes before the exit control, because destroying a page changes
        // whether leaving is allowed.
        ui::TingfuPage::reset();
        ExitGameControl::reset();
        ui::TopTip::reset();
        UrlConfig::reset();
        KWBaseData::reset();
        rt::Random::reset();
        UiTest::TearDown();
    }

    bool waiting() const { return ui::LayerController::instance().webWaiterLayer()->isWaiting(); }
    // Frame time: 30 frames a second.
    void seconds(double s) { frames(static_cast<int>(s * 30 + 0.5)); }
    void tap(double x, double y) {
        runtime->pointerDown(x, y);
        frames(1);
        runtime->pointerUp(x, y);
        frames(1);
    }
    void back() {
        runtime->keyDown(rt::Keyboard::BACK);
        frames(1);
    }
    // Takes the last entry of the live views, so a page that has already made its view must exist,
    // and with several pages it is the newest view that is meant.
    static rt::WebView& view() { return *rt::WebView::liveViews().back(); }
    // Picks the log lines that begin with "load " and cuts those five characters off, which leaves
    // the addresses in the order they were loaded.
    static std::vector<std::string> loads(const rt::WebView& v) {
        std::vector<std::string> out;
        for (const std::string& line : v.log())
            if (line.rfind("load ", 0) == 0) out.push_back(line.substr(5));
        return out;
    }

    std::shared_ptr<rt::Sprite> top;
};

TEST_F(WebPageTest, TheFramesHaveEveryChildThePagesWrap) {
    for (const char* clip : {"WindowGonglve", "WindowGonggao", "window_tiepin_gonggao"}) {
        auto art = rt::ClipLibrary::create(clip);
        auto pos = art->getChildByName("pos_gonggao");
        ASSERT_TRUE(pos) << clip;
        // The product is zero when either side is, so one check covers both. The placeholder's
        // size becomes the web view's size.
        EXPECT_GT(pos->width() * pos->height(), 0) << clip;
        auto ok = art->getChildByName<rt::MovieClip>("btn_queding");
        ASSERT_TRUE(ok) << clip;
        EXPECT_GE(ok->totalFrames(), 5) << clip;
        // The tests tap the OK button at a fixed point, so its centre must stay within 2 pixels of
        // that x in all three frames.
        EXPECT_NEAR(ok->x() + ok->width() / 2, kFrameOkX, 2) << clip;
    }
    EXPECT_TRUE(rt::ClipLibrary::create("WindowGonggao")->getChildByName<rt::TextField>("fnt_title"));
}

TEST_F(WebPageTest, TheMaskWaitsForTheLoadThenGoesOneSecondLater) {
    auto page = WindowManager::getWindowByClass<ui::Wnd_Gonglve>();
    EXPECT_TRUE(waiting());  // from construction
    page->open();
    // The view exists and loads from the start but is not attached until the load completes, so
    // the frame's own art shows meanwhile.
    EXPECT_FALSE(view().isAttached());
    seconds(4);
    view().completeLoad();
    EXPECT_TRUE(view().isAttached());  // the content shows only now
    EXPECT_TRUE(waiting());
    seconds(0.9);
    EXPECT_TRUE(waiting());
    seconds(0.2);
    EXPECT_FALSE(waiting());
    // The 10-second hide was cancelled: a mask raised by someone else stays.
    ui::LayerController::instance().webWaiterLayer()->showWait();
    // The load completed at 4 seconds and the mask went by 5.1. Six more seconds reach 11.1, past
    // the ten second mark counted from construction, so a hide that was still pending would have
    // taken this mask.
    seconds(6);
    EXPECT_TRUE(waiting());
    // A navigation inside the page completes again: the mask shows and goes 1 s later.
    view().completeLoad("http://guide.test/next");
    seconds(1.1);
    EXPECT_FALSE(waiting());
    page->close();
}

// A failed load neither lowers the mask nor attaches the view. The mask still waits at 9.9 seconds
// and is gone at 10.1, while the page itself stays and keeps the exit forbidden until its OK is
// tapped.
TEST_F(WebPageTest, APageThatNeverLoadsKeepsItsFrameAndTheMaskGoesAtTenSeconds) {
    auto page = WindowManager::getWindowByClass<ui::Wnd_Announcement>();
    page->open();
    view().failLoad("unreachable", 2032);  // changes nothing
    EXPECT_FALSE(view().isAttached());
    seconds(9.9);
    EXPECT_TRUE(waiting());
    seconds(0.2);
    EXPECT_FALSE(waiting());
    EXPECT_TRUE(page->stage());
    EXPECT_FALSE(ExitGameControl::couldExit());
    tap(kFrameOkX, kFrameOkY);
    EXPECT_TRUE(page->closed());
    EXPECT_TRUE(ExitGameControl::couldExit());
}

TEST_F(WebPageTest, EachPageLoadsItsAddressWithTheViewOverItsPlaceholder) {
    struct Case {
        // Each row's make fills either window or page, and the loop uses whichever is set to
        // choose how the page is shown and closed.
        const char* label;
        std::function<void()> make;
        std::string address;
        bool suffixed;  // followed by "?", the epoch milliseconds and a random number
    };
    std::shared_ptr<ui::_WindowBase> window;
    std::shared_ptr<ui::WebPage> page;
    const Case cases[] = {
        {"guide", [&] { window = WindowManager::getWindowByClass<ui::Wnd_Gonglve>(); },
         "http://guide.test/g?uid=u%202&aid=a1&sid=7&version=5", false},
        {"announcement", [&] { window = WindowManager::getWindowByClass<ui::Wnd_Announcement>(); },
         "https://cdn.test/welcome.html?aid=a1&uid=u%202&sid=7", false},
        {"picture announcement", [&] { window = WindowManager::getWindowByClass<ui::Wnd_TietuGonggao>(); },
         "http://n.test/7/g.html?aid=a1&uid=u%202&sid=7&annoucementVersion=3", false},
        {"maintenance", [&] { page = ui::TingfuPage::getInstance(); }, "http://cdn.test/weihu.html", true},
        {"welcome", [&] { page = std::make_shared<ui::GongaoPreloadPage>(); },
         "https://cdn.test/welcome.html", true},
    };
    for (const Case& c : cases) {
        // Both are emptied before the next row is made. A pointer left from the row before would
        // send the loop down the wrong branch.
        window.reset();
        page.reset();
        c.make();
        rt::Point origin{0, 0};
        if (window) window->open();
        if (page) {
            auto holder = std::make_shared<rt::Sprite>();
            // The holder is moved off the origin on purpose. The viewport is in canvas
            // coordinates, so it must be the placeholder's rectangle shifted by (10, 20), while a
            // window's needs no shift.
            holder->setX(10);
            holder->setY(20);
            runtime->stage().addChild(holder);
            page->setShow(*holder);
            origin = {10, 20};
        }
        const auto& loaded = loads(view());
        // Exactly one load for each show. The test stops here otherwise, as the lines below read
        // the first entry.
        ASSERT_EQ(loaded.size(), 1u) << c.label;
        if (c.suffixed) {
            // The ten digits are the whole seconds of the clock, so the check holds at any
            // millisecond within that second.
            const std::string head = c.address + "?1798761600";
            ASSERT_EQ(loaded[0].rfind(head, 0), 0u) << c.label << ": " << loaded[0];
            const std::string rest = loaded[0].substr(head.size());
            EXPECT_GE(rest.size(), 4u) << loaded[0];  // the milliseconds' last 3 digits, then the number
            EXPECT_TRUE(std::all_of(rest.begin(), rest.end(), [](unsigned char d) {
                return std::isdigit(d);
            })) << loaded[0];
            // The suffix is settled once for each page, which is why asking for it after the load
            // still gives the text that was loaded.
            EXPECT_EQ(loaded[0], c.address + "?" + page->getRandomPix());
        } else {
            EXPECT_EQ(loaded[0], c.address) << c.label;
        }
        EXPECT_EQ(loaded[0].find("secret-key"), std::string::npos) << c.label;
        ui::WebContent& content =
            page ? *page->content() : *std::static_pointer_cast<ui::Wnd_WebPage>(window)->content();
        const rt::Rectangle& rect = content.position()->rect();
        EXPECT_EQ(view().viewPort(),
                  (rt::WebViewport{rect.x + origin.x, rect.y + origin.y, rect.width, rect.height}))
            << c.label;
        if (page) page->close();
        if (window) window->close();
    }
}

// The scheme is matched without regard to case, and an address has to name it: one that starts
// with // is refused just like an empty or absent one.
TEST_F(WebPageTest, OnlyWebAddressesLoad) {
    struct Case {
        std::optional<std::string> address;
        bool loads;
    };
    const Case cases[] = {
        {"http://x.test/a", true},
        {"HTTPS://x.test/a", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://x.test/a", false},
        {"data:text/html,<b>", false},
        {"", false},
        {"//x.test/a", false},
        {std::nullopt, false},
    };
    for (const Case& c : cases) {
        UrlConfig::storeWebAddress({"", "", std::nullopt, std::nullopt, c.address, std::nullopt});
        auto page = WindowManager::getWindowByClass<ui::Wnd_Gonglve>();
        // A page with a refused address still makes its view, but the view's log has no load line.
        // The page can then be opened and closed like any other.
        EXPECT_EQ(loads(view()).size(), c.loads ? 1u : 0u) << c.address.value_or("(none)");
        EXPECT_EQ(ui::WebContent::isLoadable(c.address.value_or("")), c.loads);
        page->open();
        page->close();
    }
}

TEST_F(WebPageTest, WhileAPageShowsTheBackKeyOffersNoExit) {
    back();
    ASSERT_TRUE(ui::TopTip::getInstance().hasShow());
    auto page = WindowManager::getWindowByClass<ui::Wnd_Gonglve>();
    // Building the page is enough; it has not been opened yet.
    EXPECT_FALSE(ui::TopTip::getInstance().hasShow());  // the page's show hides the question
    page->open();
    back();
    EXPECT_FALSE(ui::TopTip::getInstance().hasShow());

    // Every page's destruction allows it again, also with another page on show.
    auto other = std::make_shared<ui::GongaoPreloadPage>();
    other->setShow(runtime->stage());
    page->close();
    back();
    EXPECT_TRUE(ui::TopTip::getInstance().hasShow());
    ui::TopTip::getInstance().hideExitTip();
    other->close();

    // A page built and dropped unopened gives the back key back as well.
    WindowManager::getWindowByClass<ui::Wnd_TietuGonggao>();
    // The window manager holds the page that the line above discards, so the page is still alive
    // and still forbids the exit. Only the manager's reset destroys it.
    EXPECT_FALSE(ExitGameControl::couldExit());
    WindowManager::reset();
    EXPECT_TRUE(ExitGameControl::couldExit());
}

TEST_F(WebPageTest, DestructionReleasesTheViewAndCancelsThePagesHides) {
    auto page = WindowManager::getWindowByClass<ui::Wnd_Gonglve>();
    page->open();
    // Points into a view that the page owns, so it may not be used after page->close().
    rt::WebView* made = &view();
    const std::size_t live = rt::WebView::liveViews().size();
    // Completing the load starts the one second hide, so the page is closed while that hide is
    // still pending.
    made->completeLoad();
    std::vector<std::string> log = made->log();
    page->close();
    EXPECT_EQ(rt::WebView::liveViews().size(), live - 1);
    // Closing lowers the mask at once and does not wait for the hide.
    EXPECT_FALSE(waiting());
    // A mask raised afterwards is not taken by the page's cancelled hide.
    ui::LayerController::instance().webWaiterLayer()->showWait();
    // Two seconds go well past the one second hide that the completed load had started.
    seconds(2);
    EXPECT_TRUE(waiting());
    EXPECT_EQ(page->content(), nullptr);
}

TEST_F(WebPageTest, APageOutsideTheStackShowsOnlyOnSetShowAndOnlyCloseRemovesIt) {
    const std::size_t before = rt::WebView::liveViews().size();
    auto page = std::make_shared<ui::GongaoPreloadPage>();
    EXPECT_EQ(rt::WebView::liveViews().size(), before);  // no view until it shows
    EXPECT_TRUE(waiting());
    // Unlike the stack's windows, this page raises the mask when it is built but leaves the exit
    // allowed until it is shown.
    EXPECT_TRUE(ExitGameControl::couldExit());
    auto holder = std::make_shared<rt::Sprite>();
    // Gives the holder a child beforehand, so that index 1 below really means on top of what was
    // there.
    holder->addChild(std::make_shared<rt::Sprite>());
    runtime->stage().addChild(holder);
    page->setShow(*holder, "欢迎");
    EXPECT_EQ(holder->getChildAt(1).get(), page.get());  // the top child
    EXPECT_EQ(page->titleField()->text(), "欢迎");
    EXPECT_EQ(page->width(), 640);  // the dimmed backdrop over the canvas
    const std::string suffix = page->getRandomPix();
    const std::string first = loads(view()).at(0);
    // The address is loaded again into the existing view, so its log holds the same line twice and
    // no second view is made.
    page->setShow(*holder);  // again: the same view, the same suffix
    EXPECT_EQ(loads(view()), (std::vector<std::string>{first, first}));
    EXPECT_EQ(page->getRandomPix(), suffix);
    EXPECT_NE(std::make_shared<ui::GongaoPreloadPage>()->getRandomPix(), suffix);

    // Here destory() gives up what the page blocked but leaves it standing in its parent. Taking
    // it off the screen is left to close().
    page->destory();
    EXPECT_EQ(page->parent(), holder.get());  // the art and the backdrop stay
    EXPECT_TRUE(page->art()->parent());
    EXPECT_EQ(page->width(), 640);
    EXPECT_TRUE(ExitGameControl::couldExit());
    page->close();
    EXPECT_EQ(page->parent(), nullptr);
}

TEST_F(WebPageTest, ScreenshotsShowTheAttachedViewsPageOverTheFrame) {
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime->attachRenderer(renderer);
    // Steps down by the stride, which counts bytes, and across by 4 bytes a pixel. The copy avoids
    // reading an integer from a byte pointer, and the mask drops the alpha so that only the colour
    // is compared.
    const auto pixel = [&](int x, int y) {
        std::uint32_t argb = 0;
        std::memcpy(&argb, renderer->pixels() + y * renderer->stride() + 4 * x, 4);
        return argb & 0xFFFFFF;
    };
    auto page = WindowManager::getWindowByClass<ui::Wnd_Gonglve>();
    page->open();
    const rt::WebViewport v = view().viewPort();
    const int cx = static_cast<int>(v.x + v.width / 2), cy = static_cast<int>(v.y + v.height / 2);
    const int below = static_cast<int>(v.y + v.height) + 2;
    frames(1);
    EXPECT_NE(pixel(cx, cy), 0xFFFFFFu);  // loading: the frame's own art
    // Taken two pixels under the viewport before the load completes, to be compared with the same
    // spot afterwards. A page drawn past its viewport would change it.
    const std::uint32_t frameBelow = pixel(cx, below);
    view().completeLoad();
    frames(1);
    EXPECT_EQ(pixel(cx, cy), 0xFFFFFFu);      // the page's ground over the placeholder
    EXPECT_EQ(pixel(cx, below), frameBelow);  // clipped to the viewport
    // The picture is written only when the variable names a directory, so an ordinary run leaves
    // no files behind.
    if (const char* dir = std::getenv("WEBPAGE_SCREENSHOT_DIR"))
        renderer->renderToPng(std::string(dir) + "/webpage.png");
    page->close();
    frames(1);
    EXPECT_NE(pixel(cx, cy), 0xFFFFFFu);  // gone with the page
}

TEST_F(WebPageTest, TheMaintenancePageIsOneUntilItIsDestroyed) {
    auto first = ui::TingfuPage::getInstance();
    EXPECT_EQ(ui::TingfuPage::getInstance(), first);
    first->setShow(runtime->stage(), "维护公告");
    EXPECT_EQ(first->titleField()->text(), "维护公告");
    tap(kFrameOkX, kFrameOkY);  // its OK button closes it
    EXPECT_EQ(first->parent(), nullptr);
    auto second = ui::TingfuPage::getInstance();
    // The closed page is still held by the test, so its address cannot be reused and different
    // pointers really mean different pages.
    EXPECT_NE(second, first);
    second->close();
    EXPECT_NE(ui::TingfuPage::getInstance(), second);
    // SetUp cleared this flag, and showing and closing maintenance pages must leave it alone.
    EXPECT_FALSE(ui::Wnd_Announcement::anounceFlag);
}

}  // namespace
