/*
 * Fetches a page, parses it into blocks and lays them out as display objects that scroll by
 * dragging. loadURL() only starts a Fetch, whose listeners record the outcome; pollAll() later has
 * the views act on it, fill the page and raise the event. Page goes through show(), build() and
 * layout(), of which layout() alone is enough when the width and the blocks stay the same. The
 * list of live views and the view being dragged are shared by all views, so a view has to leave
 * both before it is destroyed.
 */
#include "runtime/WebView.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/HtmlPage.h"
#include "runtime/Shape.h"
#include "runtime/Sprite.h"
#include "runtime/TextField.h"
#include "runtime/UrlLoader.h"

namespace rt {

namespace {

// Raw pointers in order of creation: the constructor appends and the destructor erases.
// takePointer() reads the order from the back to find the topmost view.
std::vector<WebView*>& views() {
    static std::vector<WebView*> live;
    return live;
}

// The view a press began in, until its release.
WebView*& dragged() {
    static WebView* view = nullptr;
    return view;
}

constexpr double kPadding = 16;
constexpr double kGap = 10;
constexpr double kIndent = 28;
constexpr double kBodySize = 20;
// Indexed by heading level minus one, so it needs one entry for each of the six levels build()
// clamps to.
constexpr double kHeadingSizes[] = {30, 26, 24, 22, 22, 22};
constexpr std::uint32_t kBodyColor = 0x333333;
constexpr std::uint32_t kHeadingColor = 0x1a1a1a;
constexpr std::uint32_t kPageColor = 0xFFFFFF;
// Pictures wider or higher than this are refused from their header.
constexpr int kMaxPictureSide = 2048;

// One fetch and its outcome, which the loader's listeners only record: the
// view acts on it in its poll, when no loader is dispatching, so that a
// listener of the view's own events may drop the view and its loaders.
struct Fetch {
    // The listeners capture this Fetch by address, so it must not move or die while the loader can
    // still report. Its holders therefore keep it in a unique_ptr and call cancel() before
    // dropping it early.
    std::shared_ptr<UrlLoader> loader;
    bool done = false;
    bool ok = false;
    int errorID = 0;
    std::string errorText;
    std::vector<std::uint8_t> bytes;

    void start(const std::string& url, UrlLoaderDataFormat format, std::uint64_t maxBytes) {
        loader = std::make_shared<UrlLoader>();
        loader->setDataFormat(format);
        loader->setMaxBytes(maxBytes);
        loader->addEventListener(Event::COMPLETE, [this](Event&) {
            done = ok = true;
            bytes = loader->bytes();
        });
        loader->addEventListener(Event::IO_ERROR, [this](Event& e) {
            done = true;
            const auto* error = e.as<IOErrorEvent>();
            errorText = error->text();
            // An HTTP status, such as 404, tells more than the event's own number, which serves
            // only when there was no status.
            errorID = loader->status() != 0 ? loader->status() : error->errorID();
        });
        try {
            loader->load(UrlRequest(url));
        } catch (const std::invalid_argument& e) {
            // An address refused at once ends like any other failure, recorded here and reported
            // by the next poll.
            loader->close();
            done = true;
            errorText = e.what();
        }
    }
    // May be called on a Fetch that never got a loader, as when loadURL() refuses the address. It
    // leaves done as it was, so the caller has to drop the Fetch too.
    void cancel() {
        if (loader) loader->close();
        loader.reset();
    }
};

// Once the fetch is over, fetch is null; data stays null if the picture failed to load or decode.
// Held by unique_ptr in Page, so that the pointers in Item stay good while the vector grows.
struct Picture {
    std::string url;
    std::unique_ptr<Fetch> fetch;
    std::shared_ptr<BitmapData> data;
};

// A block's display objects: its text field (and a list item's mark), or a
// picture's holder.
struct Item {
    // Points into Page::blocks, so the items have to be rebuilt whenever that vector changes.
    const HtmlBlock* block = nullptr;
    std::shared_ptr<TextField> mark;
    std::shared_ptr<DisplayObject> main;
    // Set only for a picture block, whose main is then a Sprite; the casts in layout() and
    // takePictures() rest on this.
    Picture* picture = nullptr;
};

std::shared_ptr<TextField> textField(const std::string& html, double width, double size, std::uint32_t color,
                                     bool bold) {
    auto field = std::make_shared<TextField>();
    TextFormat format;
    format.size = size;
    format.color = color;
    format.bold = bold;
    format.leading = 4;
    field->setDefaultTextFormat(format);
    field->setSelectable(false);
    field->setMouseEnabled(false);
    field->setWordWrap(true);
    field->setMultiline(true);
    // A narrow viewport can make the width negative: a page 20 wide leaves 20 - 32 = -12 between
    // its paddings.
    field->setWidth(std::max(width, 1.0));
    field->setHtmlText(html);
    field->setAutoSize(TextFieldAutoSize::LEFT);
    return field;
}

}  // namespace

struct WebView::Page {
    std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
    std::shared_ptr<Shape> background = std::make_shared<Shape>();
    std::shared_ptr<Sprite> body = std::make_shared<Sprite>();
    // The page's address: its pictures are named relative to it.
    std::string url;
    std::unique_ptr<Fetch> fetch;
    std::vector<HtmlBlock> blocks;
    std::vector<std::unique_ptr<Picture>> pictures;
    std::vector<Item> items;
    double width = 0;
    double height = 0;
    // The viewport's height, which bounds the scrolling, while height is that of the laid-out
    // page.
    double viewHeight = 0;
    double scroll = 0;
    double dragStartY = 0;
    double dragStartScroll = 0;

    Page() {
        root->addChild(background);
        root->addChild(body);
    }

    // Cancels before dropping, since a loader still running would call listeners that point to a
    // destroyed Fetch. Pictures that have already landed keep their data.
    void stopFetches() {
        if (fetch) fetch->cancel();
        fetch.reset();
        for (auto& picture : pictures)
            if (picture->fetch) {
                picture->fetch->cancel();
                picture->fetch.reset();
            }
    }

    // Empties the page but keeps url and the viewport's size. With no items the height is 0, so
    // the layout() that ends build() also brings the scroll back to 0.
    void clear() {
        stopFetches();
        blocks.clear();
        pictures.clear();
        build();
    }

    // Shows the page's blocks and starts fetching its pictures, which fill
    // their places as they come.
    void show(std::vector<HtmlBlock> newBlocks) {
        stopFetches();
        pictures.clear();
        blocks = std::move(newBlocks);
        for (const HtmlBlock& block : blocks) {
            // Pictures past the limit get no entry here, and build() then gives their blocks no
            // place on the page.
            if (block.kind != HtmlBlock::Kind::Picture || pictures.size() >= MAX_PICTURES) continue;
            auto picture = std::make_unique<Picture>();
            picture->url = resolveUrl(url, block.src);
            // An address that is not http or https is never fetched: its place stays empty.
            if (!picture->url.empty()) {
                picture->fetch = std::make_unique<Fetch>();
                picture->fetch->start(picture->url, UrlLoaderDataFormat::BINARY, MAX_PICTURE_BYTES);
            }
            // Added even without a fetch, because build() matches picture blocks to this vector by
            // their order alone.
            pictures.push_back(std::move(picture));
        }
        scroll = 0;
        build();
    }

    void showFailure() {
        HtmlBlock text;
        text.html = escapeHtmlText(LOAD_FAILED_TEXT);
        show({text});
    }

    // Makes the blocks' display objects for the present width.
    void build() {
        body->removeChildren();
        items.clear();
        const double inner = width - 2 * kPadding;
        std::size_t nextPicture = 0;
        for (const HtmlBlock& block : blocks) {
            Item item;
            item.block = &block;
            switch (block.kind) {
                case HtmlBlock::Kind::Heading: {
                    // The parsed level is forced into the table's range: 0 becomes 1 and 9 becomes
                    // 6.
                    const int level = std::clamp(block.level, 1, 6);
                    item.main = textField(block.html, inner, kHeadingSizes[level - 1], kHeadingColor, true);
                    break;
                }
                case HtmlBlock::Kind::Paragraph:
                    item.main = textField(block.html, inner, kBodySize, kBodyColor, false);
                    break;
                case HtmlBlock::Kind::ListItem: {
                    // Each list level shifts the text by kIndent: at level 2 it loses 56 of the
                    // inner width.
                    const double indent = kIndent * std::max(block.level, 1);
                    item.mark =
                        textField(escapeHtmlText(block.marker), kIndent, kBodySize, kBodyColor, false);
                    item.main = textField(block.html, inner - indent, kBodySize, kBodyColor, false);
                    break;
                }
                case HtmlBlock::Kind::Picture: {
                    // The continue belongs to the for loop, not the switch: the block is left out
                    // altogether.
                    if (nextPicture >= pictures.size()) continue;
                    item.picture = pictures[nextPicture++].get();
                    // The holder is made even while the picture is under way, so that
                    // takePictures() can add the bitmap later without a rebuild.
                    auto holder = std::make_shared<Sprite>();
                    if (item.picture->data)
                        holder->addChild(std::make_shared<Bitmap>(item.picture->data, true));
                    item.main = holder;
                    break;
                }
            }
            if (item.mark) body->addChild(item.mark);
            body->addChild(item.main);
            items.push_back(std::move(item));
        }
        layout();
    }

    // Places the blocks one under another and sizes the page.
    void layout() {
        const double inner = width - 2 * kPadding;
        double y = kPadding;
        for (Item& item : items) {
            const HtmlBlock& block = *item.block;
            double x = kPadding;
            double h = 0;
            if (block.kind == HtmlBlock::Kind::Picture) {
                // The size the page declares; 0 or less means not given. A declared height keeps
                // the place free before the picture lands, so the text below need not jump.
                double w = block.width, ph = block.height;
                const auto& holder = static_cast<Sprite&>(*item.main);
                if (item.picture->data) {
                    const double natural = item.picture->data->width();
                    const double naturalHeight = item.picture->data->height();
                    if (w <= 0 && ph <= 0) {
                        w = natural;
                        ph = naturalHeight;
                    } else if (w <= 0) {
                        // One side given: the other follows from the picture's proportions. A
                        // 200x100 picture with a height of 50 gets a width of 200 * 50 / 100 =
                        // 100.
                        w = natural * ph / std::max(naturalHeight, 1.0);
                    } else if (ph <= 0) {
                        ph = naturalHeight * w / std::max(natural, 1.0);
                    }
                }
                // Wider than the page: scaled down to its width.
                if (w > inner && w > 0) {
                    ph *= inner / w;
                    w = inner;
                }
                if (holder.numChildren() > 0) {
                    const auto& bitmap = holder.getChildAt(0);
                    // The scale is relative to the bitmap's own pixels, so 288 shown from 576
                    // gives 0.5; the max keeps the divisor above 0.
                    bitmap->setScaleX(w / std::max(1, item.picture->data->width()));
                    bitmap->setScaleY(ph / std::max(1, item.picture->data->height()));
                }
                h = ph;
            } else {
                if (item.mark) {
                    const double indent = kIndent * std::max(block.level, 1);
                    // The mark stands one kIndent left of its text: at level 2 the mark is at 16 +
                    // 56 - 28 = 44 and the text at 72.
                    item.mark->setX(kPadding + indent - kIndent);
                    item.mark->setY(y);
                    x = kPadding + indent;
                }
                h = item.main->height();
            }
            item.main->setX(x);
            item.main->setY(y);
            // A picture with no height yet takes neither space nor gap.
            if (h > 0) y += h + kGap;
        }
        // The gap after the last block gives way to the bottom padding: blocks 24 and 30 high
        // leave y at 90, so the page is 90 - 10 + 16 = 96 high.
        height = items.empty() ? 0 : y - kGap + kPadding;
        background->graphics().clear();
        background->graphics().beginFill(kPageColor);
        // At least as high as the viewport, so that a short page still covers what lies beneath
        // the view.
        background->graphics().drawRect(0, 0, width, std::max(height, viewHeight));
        background->graphics().endFill();
        // The page may have become shorter, so the old scroll has to be clamped again and the clip
        // rectangle renewed.
        scrollTo(scroll);
    }

    double maxScroll() const { return std::max(0.0, height - viewHeight); }

    // Scrolls by moving the root's clip rectangle, not the blocks. A page 900 high in a view of
    // 400 scrolls from 0 to 500; a page that fits stays at 0.
    void scrollTo(double y) {
        scroll = std::clamp(y, 0.0, maxScroll());
        root->setScrollRect(Rectangle{0, scroll, width, viewHeight});
    }

    // Puts the pictures that landed into their places; true when one did.
    bool takePictures() {
        bool changed = false;
        for (auto& picture : pictures) {
            if (!picture->fetch || !picture->fetch->done) continue;
            // Taking the fetch out makes this happen once per picture, whether it landed or
            // failed.
            const std::unique_ptr<Fetch> done = std::move(picture->fetch);
            if (done->ok) picture->data = BitmapData::fromPng(done->bytes, kMaxPictureSide, kMaxPictureSide);
            if (!picture->data) continue;
            // Adds to the existing holder only; the bitmap has no scale until the caller runs
            // layout().
            for (Item& item : items)
                if (item.picture == picture.get())
                    static_cast<Sprite&>(*item.main).addChild(std::make_shared<Bitmap>(picture->data, true));
            changed = true;
        }
        return changed;
    }
};

WebView::WebView() : page_(std::make_unique<Page>()) {
    views().push_back(this);
}

// The fetches are stopped while the page still exists, and the shared drag pointer is cleared, or
// the next move would go to a destroyed view.
WebView::~WebView() {
    if (dragged() == this) dragged() = nullptr;
    page_->stopFetches();
    views().erase(std::remove(views().begin(), views().end(), this), views().end());
}

// A reference to the list itself: making or destroying a view while walking it invalidates the
// iterators, so copy it first, as pollAll() does.
const std::vector<WebView*>& WebView::liveViews() {
    return views();
}

const std::shared_ptr<Sprite>& WebView::content() const {
    return page_->root;
}

double WebView::pageHeight() const {
    return page_->height;
}

double WebView::scrollY() const {
    return page_->scroll;
}

void WebView::setViewPort(const WebViewport& viewport) {
    if (disposed_) return;
    viewport_ = viewport;
    std::ostringstream out;
    out << "viewport " << viewport.x << ' ' << viewport.y << ' ' << viewport.width << ' ' << viewport.height;
    log_.push_back(out.str());
    Page& page = *page_;
    page.root->setX(viewport.x);
    page.root->setY(viewport.y);
    page.viewHeight = std::max(0.0, viewport.height);
    // Only a new width changes how the text wraps. For a new height or position, layout() is
    // enough to renew the background, the clip and the scroll limit.
    if (page.width != std::max(0.0, viewport.width)) {
        page.width = std::max(0.0, viewport.width);
        page.build();
    } else {
        page.layout();
    }
}

void WebView::loadURL(const std::string& url) {
    if (disposed_) return;
    location_ = url;
    loading_ = true;
    log_.push_back("load " + url);
    Page& page = *page_;
    // Cancels the former load first, so that its late result cannot land in the new page.
    page.clear();
    page.url = url;
    page.fetch = std::make_unique<Fetch>();
    // An address that resolves to nothing gets a Fetch without a loader, already done. The failure
    // thus shows up in poll() like any other, and no event is raised from inside loadURL().
    if (resolveUrl(url, url).empty()) {
        page.fetch->done = true;
        page.fetch->errorText = "not an http or https address";
        return;
    }
    page.fetch->start(url, UrlLoaderDataFormat::TEXT, MAX_PAGE_BYTES);
}

// Raises no event: with the fetch gone, poll() has nothing to report. What the page already shows
// stays.
void WebView::stop() {
    if (disposed_) return;
    loading_ = false;
    page_->stopFetches();
    log_.push_back("stop");
}

void WebView::attach() {
    if (disposed_) return;
    attached_ = true;
    log_.push_back("attach");
}

void WebView::detach() {
    if (disposed_) return;
    attached_ = false;
    if (dragged() == this) dragged() = nullptr;
    log_.push_back("detach");
}

void WebView::dispose() {
    if (disposed_) return;
    disposed_ = true;
    loading_ = attached_ = false;
    // pointer() does not look at disposed_, so a drag under way has to end here.
    if (dragged() == this) dragged() = nullptr;
    page_->clear();
    log_.push_back("dispose");
}

void WebView::completeLoad() {
    completeLoad(location_);
}

void WebView::completeLoad(const std::string& newLocation) {
    if (disposed_) return;
    // Changes only the reported location; pictures are still resolved against the address given to
    // loadURL().
    location_ = newLocation;
    // Cleared before the event, so that a listener may call loadURL() and have its loading state
    // stand. It also keeps poll() from raising a second event.
    loading_ = false;
    Event event(Event::COMPLETE);
    dispatchEvent(event);
}

void WebView::failLoad(const std::string& text, int errorID) {
    if (disposed_) return;
    loading_ = false;
    WebViewErrorEvent event(text, errorID);
    dispatchEvent(event);
}

void WebView::poll() {
    if (disposed_) return;
    Page& page = *page_;
    // Bitmaps were added to their holders but not yet sized or placed.
    if (page.takePictures()) page.layout();
    if (!page.fetch || !page.fetch->done) return;
    // Moved out before show(), which cancels whatever fetch the page still holds; the outcome is
    // needed until the event is raised.
    const std::unique_ptr<Fetch> done = std::move(page.fetch);
    if (done->ok)
        page.show(parseHtmlPage(std::string(done->bytes.begin(), done->bytes.end())));
    else
        page.showFailure();
    // The end was already reported by completeLoad() or failLoad(): the page is filled without
    // another event.
    if (!loading_) return;
    loading_ = false;
    // Last: a listener may drop this view.
    if (done->ok) {
        Event event(Event::COMPLETE);
        dispatchEvent(event);
    } else {
        WebViewErrorEvent event(done->errorText, done->errorID);
        dispatchEvent(event);
    }
}

void WebView::pollAll() {
    // A listener may make or destroy views during the loop, which would upset a walk over the list
    // itself. Each view from the copy is looked up again before it is touched.
    const std::vector<WebView*> snapshot = views();
    for (WebView* view : snapshot)
        if (std::find(views().begin(), views().end(), view) != views().end()) view->poll();
}

void WebView::pointer(WebPointer phase, Point stagePoint) {
    Page& page = *page_;
    switch (phase) {
        case WebPointer::Down:
            dragged() = this;
            page.dragStartY = stagePoint.y;
            page.dragStartScroll = page.scroll;
            break;
        case WebPointer::Move:
            // Measured from where the press began, not from the last move, so clamping at an end
            // adds no drift. A drag from y 300 to 250 that began at scroll 100 gives 150.
            page.scrollTo(page.dragStartScroll - (stagePoint.y - page.dragStartY));
            break;
        case WebPointer::Up:
            page.scrollTo(page.dragStartScroll - (stagePoint.y - page.dragStartY));
            dragged() = nullptr;
            break;
    }
}

bool WebView::takePointer(WebPointer phase, Point stagePoint) {
    if (WebView* view = dragged()) {
        if (phase == WebPointer::Down) {
            // A new press while a drag is still held means its release never came: the old drag is
            // dropped and the press looks for a view afresh.
            dragged() = nullptr;
        } else {
            // Goes to the view the press began in even when the pointer has left its viewport.
            view->pointer(phase, stagePoint);
            return true;
        }
    }
    if (phase != WebPointer::Down) return false;
    // The topmost attached view under the press: the last made.
    for (auto it = views().rbegin(); it != views().rend(); ++it) {
        WebView* view = *it;
        const WebViewport& v = view->viewport_;
        if (!view->attached_ || view->disposed_) continue;
        // The right and bottom edges are outside: a viewport at x 10 and 100 wide takes 10 up to,
        // but not including, 110.
        if (stagePoint.x < v.x || stagePoint.y < v.y || stagePoint.x >= v.x + v.width ||
            stagePoint.y >= v.y + v.height)
            continue;
        view->pointer(phase, stagePoint);
        return true;
    }
    return false;
}

}  // namespace rt
