// The web view's page: the HTML read into blocks (scripts, forms and the
// head dropped), addresses resolved against the page, then a page fetched
// from a loopback server on the virtual clock and drawn as text fields and
// pictures in the view's own tree, scrolled by a drag, and the failure text
// when the fetch fails.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/HtmlPage.h"
#include "runtime/HtmlText.h"
#include "runtime/HttpService.h"
#include "runtime/MouseEvent.h"
#include "runtime/Renderer.h"
#include "runtime/Runtime.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/WebView.h"
#include "runtime/support/LoopbackServer.h"

namespace {

using rt::HtmlBlock;

// A block as a short text: "H1 text", "P text", "L2 1. text", "IMG src 10x20".
std::string describe(const HtmlBlock& b) {
    // Only the fields that matter for a kind go into the text, so a wrong level on a paragraph
    // would not show here. Picture sizes lose their fraction in the cast to int.
    switch (b.kind) {
        case HtmlBlock::Kind::Heading:
            return "H" + std::to_string(b.level) + " " + b.html;
        case HtmlBlock::Kind::Paragraph:
            return "P " + b.html;
        case HtmlBlock::Kind::ListItem:
            return "L" + std::to_string(b.level) + " " + b.marker + " " + b.html;
        case HtmlBlock::Kind::Picture:
            return "IMG " + b.src + " " + std::to_string(static_cast<int>(b.width)) + "x" +
                   std::to_string(static_cast<int>(b.height));
    }
    return "";
}

std::vector<std::string> blocksOf(const std::string& html) {
    std::vector<std::string> out;
    for (const HtmlBlock& b : rt::parseHtmlPage(html)) out.push_back(describe(b));
    return out;
}

TEST(HtmlPage, ThePageReadsIntoBlocksOfTheTextFieldsSubset) {
    struct Case {
        const char* what;
        std::string html;
        std::vector<std::string> blocks;
    };
    // Some results are easy to miss. strong and em become b and i, and colours turn to lower case.
    // A span's style gives its colour but not its bold, and background-color is not taken for a
    // colour. An open b is closed and opened again around each block. Each nested list adds one to
    // the level and counts its own marks. Loose text outside any tag becomes a paragraph, and
    // plain < and > come out escaped.
    const std::vector<Case> cases = {
        {"heading and paragraph",
         "<h1>T</h1><p>a <strong>b</strong> <em>c</em></p>",
         {"H1 T", "P a <b>b</b> <i>c</i>"}},
        {"head, scripts, styles and forms go with their content",
         "<html><head><title>x</title><style>p{}</style></head><body><script>document.write('<p>x</p>')"
         "</script><p>ok</p><form action=\"/x\"><input name=a>label<button>Go</button></form>"
         "<iframe src=\"http://x/\">in</iframe><SCRIPT>y</SCRIPT></body></html>",
         {"P ok"}},
        {"a head never closed ends at the body", "<head><title>t</title><body><p>x</p>", {"P x"}},
        {"nested lists",
         "<ul><li>a</li><li>b<ol><li>c</li><li><p>d</p></li></ol></li></ul>",
         {"L1 • a", "L1 • b", "L2 1. c", "L2 2. d"}},
        {"colours of font and style",
         "<p><font color=\"#FF0000\">r</font><span style=\"font-weight:bold; color: #00ff00\">g</span>"
         "<span style=\"background-color:#0000ff\">n</span></p>",
         {"P <font color=\"#ff0000\">r</font><font color=\"#00ff00\">g</font>n"}},
        {"white space collapses, breaks stay", "<p>  a\n   b<br/>c<br></p>", {"P a b<br>c"}},
        {"a link keeps its text only",
         "<p><a href=\"javascript:steal()\" onclick=\"x()\">go</a></p>",
         {"P go"}},
        {"a picture is a block of its own",
         "<p>x<img src=\"a.png\" width=\"10\" height=\"20\">y</p>",
         {"P x", "IMG a.png 10x20", "P y"}},
        {"text stays text", "<p>1 < 2 &amp; 3 > 0</p>", {"P 1 &lt; 2 &amp; 3 &gt; 0"}},
        {"bold across blocks", "<b><p>a</p><p>b</p></b>", {"P <b>a</b>", "P <b>b</b>"}},
        {"comments and empty blocks", "<!-- <p>no</p> --><p> </p><div></div>text", {"P text"}},
        {"a tag never ended is text", "<p>a</p>b <c", {"P a", "P b &lt;c"}},
    };
    for (const Case& c : cases) EXPECT_EQ(blocksOf(c.html), c.blocks) << c.what;
}

TEST(HtmlPage, AddressesResolveAgainstThePageAndOnlyWebAddressesStand) {
    const std::string page = "http://127.0.0.1:8801/cdn/guide/3.html?uid=1";
    // The page's query and its last segment go first, which leaves /cdn/guide/ as the base. So
    // ../img/a.png climbs to /cdn/ and gives /cdn/img/a.png, while the extra climbs of
    // ../../../../a.png stop at the root. A leading // keeps only the page's scheme, a full
    // address has its scheme put in lower case, and schemes other than http and https give no
    // address.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"../img/a.png", "http://127.0.0.1:8801/cdn/img/a.png"},
        {"img/a.png?v=2", "http://127.0.0.1:8801/cdn/guide/img/a.png?v=2"},
        {"/x/./y/../z.png", "http://127.0.0.1:8801/x/z.png"},
        {"../../../../a.png", "http://127.0.0.1:8801/a.png"},
        {"//cdn.test/b.png", "http://cdn.test/b.png"},
        {"HTTPS://cdn.test/c.png", "https://cdn.test/c.png"},
        {"javascript:alert(1)", ""},
        {"file:///etc/passwd", ""},
        {"data:image/png;base64,AAAA", ""},
        {"", ""},
    };
    for (const auto& [ref, resolved] : cases) EXPECT_EQ(rt::resolveUrl(page, ref), resolved) << ref;
}

// A PNG of w x h pixels of one colour.
std::string png(int w, int h) {
    rt::BitmapData data(w, h, false, 0xFF2060A0);
    const std::vector<std::uint8_t> bytes = data.toPng();
    // Built from the byte range and not from a C string, because PNG data contains zero bytes that
    // would cut it short.
    return std::string(bytes.begin(), bytes.end());
}

// Each test gets its own runtime, server and HTTP service state. A test calls open() with an
// address of the server, runs frames until an event or a piece of content shows up, and then reads
// the view's display tree through the helpers below.
class WebViewPage : public ::testing::Test {
protected:
    void SetUp() override {
        rt::HttpService::reset();
        server.server.Get("/page.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(
                "<html><head><title>公告</title><script>alert(1)</script></head><body>"
                "<h1>欢迎</h1><p>新服<b>今日</b>开启，<font color=\"#c0392b\">七日</font>有礼</p>"
                "<ul><li>元宝</li><li>碎片</li></ul><ol><li>登录</li></ol>"
                "<img src=\"pic.png\"><img src=\"/missing.png\" width=\"40\" height=\"30\">"
                "<p>完</p><form><input value=\"secret\"><textarea>typed</textarea></form></body></html>",
                "text/html");
        });
        server.server.Get("/pic.png", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(png(60, 20), "image/png");
        });
        // Forty paragraphs make the page taller than the viewports used with it, so that there is
        // something to scroll.
        server.server.Get("/long.html", [](const httplib::Request&, httplib::Response& res) {
            std::string html;
            for (int i = 0; i < 40; ++i) html += "<p>第" + std::to_string(i) + "段</p>";
            res.set_content(html, "text/html");
        });
        server.server.Get("/slow.html", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("<p>上</p><img src=\"held.png\" width=\"50\" height=\"40\"><p>下</p>",
                            "text/html");
        });
        // The handler waits on the server's side until the test calls releaseHeld(), so the test
        // decides when the picture arrives. It captures the fixture for that, unlike the other
        // routes.
        server.server.Get("/held.png", [this](const httplib::Request&, httplib::Response& res) {
            server.holdUntilReleased();
            res.set_content(png(50, 40), "image/png");
        });
        // The 404 carries a readable body on purpose: the view must show its failure text and not
        // this paragraph.
        server.server.Get("/gone.html", [](const httplib::Request&, httplib::Response& res) {
            res.status = 404;
            res.set_content("<p>not here</p>", "text/html");
        });
        server.start();
    }
    void TearDown() override {
        // The view goes first, while the service, the server and the runtime it works with still
        // exist. The service is then reset before the server stops. After a test that dropped its
        // own view this reset does nothing.
        view.reset();
        rt::HttpService::reset();
        server.stop();
    }

    // Frames on the virtual clock until done() holds; the loopback answer is
    // awaited between frames as the executable does.
    bool framesUntil(const std::function<bool()>& done, int maxFrames = 500) {
        // done() is asked again after the frame so that a condition already met costs no wait.
        // When the frames run out the last call returns false, which the tests turn into a failure
        // instead of hanging. The condition is called several times per round and so must not
        // change anything.
        for (int i = 0; i < maxFrames && !done(); ++i) {
            runtime.runFrames(1);
            if (!done()) rt::HttpService::instance().waitForActivity(10);
        }
        return done();
    }

    void open(const std::string& url, rt::WebViewport viewport = {20, 100, 400, 500}) {
        view = std::make_unique<rt::WebView>();
        // The listeners are added before loadURL so that no outcome can come too early to be
        // recorded. Opening again replaces the previous view, which is destroyed only once the new
        // one has been constructed.
        view->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { events.push_back("complete"); });
        view->addEventListener(rt::WebViewErrorEvent::ERROR, [this](rt::Event& e) {
            events.push_back("error " + std::to_string(e.as<rt::WebViewErrorEvent>()->errorID()));
        });
        view->setViewPort(viewport);
        view->loadURL(url);
        view->attach();
    }

    // The text fields of the page in the order they were laid out.
    std::vector<std::shared_ptr<rt::TextField>> fields() const {
        std::vector<std::shared_ptr<rt::TextField>> out;
        collect(*view->content(), out);
        return out;
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& f : fields()) out.push_back(f->text());
        return out;
    }
    // Walks depth first, in child order, so the fields come out in the order in which the tree
    // holds them. The comparisons of texts() with whole lists depend on that order.
    static void collect(const rt::DisplayObjectContainer& c,
                        std::vector<std::shared_ptr<rt::TextField>>& out) {
        for (const auto& child : c.children()) {
            if (auto field = std::dynamic_pointer_cast<rt::TextField>(child)) out.push_back(field);
            if (const auto* inner = child->asContainer()) collect(*inner, out);
        }
    }
    std::vector<std::shared_ptr<rt::Bitmap>> bitmaps() const {
        std::vector<std::shared_ptr<rt::Bitmap>> out;
        // A std::function because a plain lambda cannot call itself by name. The list stays empty
        // until the first picture has arrived, and the tests use that as their signal.
        std::function<void(const rt::DisplayObjectContainer&)> walk =
            [&](const rt::DisplayObjectContainer& c) {
                for (const auto& child : c.children()) {
                    if (auto bitmap = std::dynamic_pointer_cast<rt::Bitmap>(child)) out.push_back(bitmap);
                    if (const auto* inner = child->asContainer()) walk(*inner);
                }
            };
        walk(*view->content());
        return out;
    }
    // Takes the first field whose whole text matches, so a repeated text such as a list mark finds
    // only its first field. Without a match it returns null, which callers that use the result
    // directly must rule out first.
    std::shared_ptr<rt::TextField> field(const std::string& text) const {
        for (const auto& f : fields())
            if (f->text() == text) return f;
        return nullptr;
    }

    // Members are destroyed in reverse order, so the runtime, declared first, outlives the server
    // and the view.
    rt::Runtime runtime;
    rt::test::LoopbackServer server;
    std::unique_ptr<rt::WebView> view;
    std::vector<std::string> events;
};

TEST_F(WebViewPage, ThePageShowsItsTextWithBoldColourAndListsAndNothingItRuns) {
    open(server.url("/page.html"));
    EXPECT_TRUE(view->isLoading());
    EXPECT_TRUE(texts().empty()) << "an empty page until the fetch lands";
    ASSERT_TRUE(framesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(view->isLoading());
    // A list item makes two fields, its mark and then its text. The list has no entry for the
    // title, the script or the form, so nothing of them is shown.
    EXPECT_EQ(texts(), (std::vector<std::string>{"欢迎", "新服今日开启，七日有礼", "•", "元宝", "•", "碎片",
                                                 "1.", "登录", "完"}));

    const auto heading = field("欢迎");
    const auto paragraph = field("新服今日开启，七日有礼");
    ASSERT_TRUE(heading && paragraph);
    EXPECT_TRUE(heading->getTextFormat().bold.value_or(false));
    EXPECT_GT(heading->getTextFormat().size.value_or(0), paragraph->getTextFormat().size.value_or(0));
    bool bold = false, coloured = false;
    // The plain text above cannot show formatting, so the field's HTML is split into runs and each
    // run is checked together with the words it should cover.
    for (const rt::TextRun& run : rt::parseHtmlText(paragraph->htmlText())) {
        bold = bold || (run.bold && run.text == "今日");
        coloured = coloured || (run.color == 0xc0392bu && run.text == "七日");
    }
    EXPECT_TRUE(bold);
    EXPECT_TRUE(coloured);
    // The list's text is indented past its mark; blocks go down the page.
    EXPECT_GT(field("元宝")->x(), heading->x());
    EXPECT_GT(paragraph->y(), heading->y());

    // The picture lands in its place; the missing one leaves its 30 pixels empty.
    ASSERT_TRUE(framesUntil([&] { return !bitmaps().empty(); }));
    // A few more frames give the missing picture time to fail as well. The count of one then shows
    // that a failed picture adds no bitmap.
    runtime.runFrames(5);
    ASSERT_EQ(bitmaps().size(), 1u);
    const auto picture = bitmaps().front();
    EXPECT_EQ(picture->bitmapData()->width(), 60);
    // The bitmap sits in a container of its own, and it is that container which has the place on
    // the page.
    const double pictureTop = picture->parent()->y();
    EXPECT_GT(pictureTop, field("登录")->y());
    // The first picture has no size in its tag and takes the 20 pixels of its own height, and the
    // missing one keeps the 30 its tag asks for. The last paragraph must therefore lie at least 50
    // below the first picture's top.
    EXPECT_GE(field("完")->y(), pictureTop + 20 + 30);
}

TEST_F(WebViewPage, APictureThatIsLateFillsItsKeptPlaceWhenItComes) {
    open(server.url("/slow.html"));
    ASSERT_TRUE(framesUntil([&] { return !events.empty(); }));
    EXPECT_EQ(texts(), (std::vector<std::string>{"上", "下"})) << "the text does not wait for the picture";
    EXPECT_TRUE(bitmaps().empty());
    // Measured while the picture is still held back. The 40 comes from the tag's height, and the
    // picture that arrives has the same size, so the paragraph must be at exactly the same place
    // afterwards.
    const double below = field("下")->y();
    EXPECT_GE(below, field("上")->y() + field("上")->height() + 40) << "its place is kept";
    server.releaseHeld();
    ASSERT_TRUE(framesUntil([&] { return !bitmaps().empty(); }));
    EXPECT_EQ(field("下")->y(), below);
    EXPECT_EQ(bitmaps().front()->bitmapData()->height(), 40);
    EXPECT_EQ(events.size(), 1u) << "a picture raises nothing";
}

TEST_F(WebViewPage, ALongPageScrollsByADragInsideItsViewportOnly) {
    open(server.url("/long.html"), {20, 100, 400, 300});
    ASSERT_TRUE(framesUntil([&] { return !events.empty(); }));
    // The farthest scroll position: the page's height less the viewport's 300. It must exceed 300
    // so that the first drag of 100 cannot already be stopped by the page's end.
    const double most = view->pageHeight() - 300;
    ASSERT_GT(most, 300);
    int stagePresses = 0;
    runtime.stage().addEventListener(rt::MouseEvent::MOUSE_DOWN, [&](rt::Event&) { ++stagePresses; });

    // The viewport covers x 20 to 420 and y 100 to 400, so this press is inside it. Moving the
    // pointer up by 350 - 250 = 100 scrolls the page down by 100, which also shows as the y of the
    // content's scroll rectangle.
    runtime.pointerDown(200, 350);
    runtime.pointerMove(200, 250);
    runtime.runFrames(1);
    EXPECT_DOUBLE_EQ(view->scrollY(), 100);
    EXPECT_EQ(view->content()->scrollRect()->y, 100);
    // The drag goes on outside the viewport and stops at the page's end.
    runtime.pointerMove(200, -2000);
    runtime.pointerUp(200, -2000);
    runtime.runFrames(1);
    EXPECT_DOUBLE_EQ(view->scrollY(), most);
    // The opposite drag, far longer than the page, stops at 0. Both presses so far began inside
    // the viewport, and neither reached the stage's listener.
    runtime.pointerDown(200, 150);
    runtime.pointerMove(200, 5000);
    runtime.pointerUp(200, 5000);
    runtime.runFrames(1);
    EXPECT_DOUBLE_EQ(view->scrollY(), 0);
    EXPECT_EQ(stagePresses, 0);

    // Outside the viewport, or once detached, a press is the stage's again.
    runtime.pointerDown(200, 50);
    runtime.pointerUp(200, 50);
    view->detach();
    runtime.pointerDown(200, 350);
    runtime.pointerUp(200, 350);
    runtime.runFrames(1);
    EXPECT_EQ(stagePresses, 2);
}

TEST_F(WebViewPage, AFailedFetchShowsTheFailureTextAndRaisesTheError) {
    const struct {
        const char* what;
        std::string url;
        std::string event;
    } cases[] = {
        {"status 404", server.url("/gone.html"), "error 404"},
        {"nothing listens", "http://127.0.0.1:" + std::to_string(rt::test::unusedPort()) + "/a.html", ""},
        {"not a web address", "file:///etc/passwd", "error 0"},
    };
    for (const auto& c : cases) {
        // The log outlives each view, so it is emptied before the next open(). Otherwise the wait
        // below would end at once on the previous case's event.
        events.clear();
        open(c.url);
        ASSERT_TRUE(framesUntil([&] { return !events.empty(); })) << c.what;
        ASSERT_EQ(events.size(), 1u) << c.what;
        EXPECT_EQ(events[0].rfind("error", 0), 0u) << c.what;
        if (!c.event.empty()) {
            EXPECT_EQ(events[0], c.event) << c.what;
        }
        // The failure text is the only field on the page, so nothing of the server's own 404 body
        // is shown.
        EXPECT_EQ(texts(), std::vector<std::string>{rt::WebView::LOAD_FAILED_TEXT}) << c.what;
    }
}

TEST_F(WebViewPage, ALoadReportedFirstKeepsItsOneEventAndThePageStillFills) {
    open(server.url("/page.html"));
    view->completeLoad();  // the platform said so before the fetch landed
    // Waits for the page's last text and not for an event, because the event has already been
    // raised by the call above. The fetch that lands later must fill the page without adding a
    // second one.
    ASSERT_TRUE(framesUntil([&] { return field("完") != nullptr; }));
    EXPECT_EQ(events, (std::vector<std::string>{"complete"}));
}

TEST_F(WebViewPage, AListenerMayDropTheViewItsEventCameFrom) {
    open(server.url("/page.html"));
    // Runs after the listener that open() added and destroys the view while it is still sending
    // its event. The frames that follow show that the runtime goes on without it, and the empty
    // list that the view took itself off.
    view->addEventListener(rt::Event::COMPLETE, [this](rt::Event&) { view.reset(); });
    ASSERT_TRUE(framesUntil([&] { return !view; }));
    runtime.runFrames(3);
    EXPECT_TRUE(rt::WebView::liveViews().empty());
}

TEST_F(WebViewPage, TheAttachedPageIsDrawnInItsViewportAboveTheStage) {
    runtime.stage().setColor(0x000000);
    auto renderer = std::make_shared<rt::Renderer>(640, 960);
    runtime.attachRenderer(renderer);
    open(server.url("/long.html"), {20, 100, 400, 300});
    // open() attaches the view, so it is taken off again here. The page still loads while
    // detached, which the wait below relies on.
    view->detach();
    ASSERT_TRUE(framesUntil([&] { return !events.empty(); }));
    auto pixel = [&](int x, int y) {
        // Each reading runs a frame first, so that an attach or detach just before it has reached
        // the pixels. The mask drops the top byte and leaves the 24 bits of colour.
        runtime.runFrames(1);
        std::uint32_t p;
        std::memcpy(&p, renderer->pixels() + y * renderer->stride() + 4 * x, 4);
        return p & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(410, 390), 0x000000u) << "detached: not drawn";
    view->attach();
    // The point (410, 390) is 10 pixels inside the right and bottom edges of the viewport, which
    // end at 420 and 400, so it also checks the page's extent. The next two points lie just
    // outside, at the left and below.
    EXPECT_EQ(pixel(410, 390), 0xFFFFFFu) << "the page's ground";
    EXPECT_EQ(pixel(10, 390), 0x000000u) << "left of the viewport";
    EXPECT_EQ(pixel(410, 410), 0x000000u) << "below the viewport";
    // Some pixel of the first paragraph's text is dark.
    const auto first = fields().front();
    bool ink = false;
    // The field's place is relative to the page, so the viewport's corner (20, 100) is added to
    // reach screen pixels; the page is not scrolled. Only the first 60 pixels of width are
    // searched, and once a dark pixel is found the inner loop no longer runs.
    for (int y = 100 + static_cast<int>(first->y()); y < 100 + static_cast<int>(first->y() + first->height());
         ++y)
        for (int x = 20 + static_cast<int>(first->x()); x < 20 + static_cast<int>(first->x() + 60) && !ink;
             ++x) {
            std::uint32_t p;
            std::memcpy(&p, renderer->pixels() + y * renderer->stride() + 4 * x, 4);
            ink = (p & 0xFF) < 0x80;
        }
    EXPECT_TRUE(ink);
}

}  // namespace
