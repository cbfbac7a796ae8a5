/*
 * Serves pictures from disk or by download, driven by one timer and by the loaders' events. A
 * request becomes a load in queue_; a tick takes it off and either completes it from a folder or
 * moves it to downloads_, from which the loader's event leads to completion, another wait in
 * queue_, or giving up. Finished loaders are parked in retired_ until a later tick. The lists,
 * timer and serving depth belong to one instance held in a function-local static.
 */
#include "net/ImageCache.h"

#include <algorithm>
#include <stdexcept>

#include "global/UrlConfig.h"
#include "runtime/AppFolders.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Event.h"
#include "runtime/Timer.h"
#include "runtime/UrlLoader.h"
#include "runtime/UrlRequest.h"
#include "runtime/UrlVariables.h"

namespace net {

struct ImageCache::Loadable {
    // One caller waiting on the load. The holder is weak, so a waiting request does not keep a
    // display container alive; if it is gone by completion, only the callback runs.
    struct Entry {
        Callback callback;
        std::string tag;
        std::optional<Arguments> args;
        std::weak_ptr<rt::DisplayObjectContainer> holder;
    };

    std::string key;
    std::vector<Entry> callbacks;
    int priority = kDefaultPriority;
    bool shouldPrepend = true;
    bool useLocalCache = false;
    // Counts failed downloads, not started ones; reads from the folders leave it unchanged.
    int tries = 0;
    LoadState loadState = LoadState::UNLOADED;
    // Made for the first download and reused by every retry.
    std::unique_ptr<rt::UrlLoader> loader;
};

namespace {

std::unique_ptr<ImageCache>& slot() {
    static std::unique_ptr<ImageCache> instance;
    return instance;
}

ImageCache::Callback::Form formFor(const std::string& tag, const std::optional<ImageCache::Arguments>& args) {
    using Form = ImageCache::Callback::Form;
    // An empty tag counts as no tag, whereas an argument list that was given but is empty still
    // counts as arguments.
    if (!tag.empty()) return args ? Form::TagKeyPictureArgs : Form::TagKeyPicture;
    return args ? Form::KeyPictureArgs : Form::KeyPicture;
}

// A null result means the bytes are no usable picture; callers test for it to choose the next
// source or another try.
ImageCache::Picture decode(const std::vector<std::uint8_t>& bytes) {
    return rt::BitmapData::fromPng(bytes, ImageCache::kMaxPictureWidth, ImageCache::kMaxPictureHeight);
}

}  // namespace

ImageCache::Callback::Form ImageCache::Callback::form() const {
    // The cast holds only while the enumerators of Form stand in the same order as the
    // alternatives of fn_, with None matching monostate at index 0. Change both together.
    return static_cast<Form>(fn_.index());
}

ImageCache::ImageCache() : timer_(std::make_unique<rt::Timer>(kTickMs)) {
    timer_->addEventListener(rt::Timer::TIMER, this, &ImageCache::onTick);
    timer_->start();
}

ImageCache::~ImageCache() {
    // The timer goes first, so that no tick can start a load during the teardown. Waiting loads
    // are visited too, because one queued for a retry still owns its loader.
    timer_.reset();
    for (const auto* loads : {&queue_, &downloads_})
        for (const LoadPtr& load : *loads)
            if (load->loader) load->loader->close();
}

ImageCache& ImageCache::instance() {
    auto& instance = slot();
    if (!instance) instance.reset(new ImageCache());
    return *instance;
}

ImageCache* ImageCache::current() {
    return slot().get();
}

void ImageCache::reset() {
    auto& instance = slot();
    // A callback runs inside complete(), which goes on using the instance afterwards; destroying
    // it there would leave that call on a dead object.
    if (instance && instance->serving_ > 0)
        throw std::logic_error("ImageCache::reset() called while the cache serves its callbacks");
    instance.reset();
}

void ImageCache::GetImageWithCallBack(const std::string& name, Callback callback, bool shouldPrepend,
                                      int priority, const std::string& tag, std::optional<Arguments> args,
                                      std::weak_ptr<rt::DisplayObjectContainer> holder, bool useLocalCache) {
    instance().request(name, std::move(callback), shouldPrepend, priority, tag, std::move(args),
                       std::move(holder), useLocalCache);
}

void ImageCache::GetImageWitCallBack_UseCache(const std::string& name, Callback callback, bool shouldPrepend,
                                              int priority, const std::string& tag,
                                              std::optional<Arguments> args,
                                              std::weak_ptr<rt::DisplayObjectContainer> holder) {
    instance().request(name, std::move(callback), shouldPrepend, priority, tag, std::move(args),
                       std::move(holder), true);
}

std::string ImageCache::keyOf(std::string_view name) {
    std::string key(name);
    // Just one replacement: "a b c.png" becomes "a_b c.png".
    if (const auto blank = key.find(' '); blank != std::string::npos) key[blank] = '_';
    return key;
}

std::string ImageCache::addressOf(std::string_view path) {
    std::string address = global::UrlConfig::cdnCaheImg_PreUrl.value_or("");
    for (std::size_t from = 0;;) {
        const std::size_t slash = path.find('/', from);
        // Segments are escaped separately so that the slashes stay separators: "a/b.png" gives
        // "a", "/", "b.png". On the last segment slash is npos, and substr cuts the oversized
        // count to what remains.
        address += rt::UrlVariables::escape(path.substr(from, slash - from));
        if (slash == std::string_view::npos) break;
        address += '/';
        from = slash + 1;
    }
    return address;
}

std::vector<std::string> ImageCache::queuedKeys() const {
    std::vector<std::string> keys;
    for (const LoadPtr& load : queue_) keys.push_back(load->key);
    return keys;
}

void ImageCache::request(const std::string& name, Callback callback, bool shouldPrepend, int priority,
                         const std::string& tag, std::optional<Arguments> args,
                         std::weak_ptr<rt::DisplayObjectContainer> holder, bool useLocalCache) {
    // Checked before anything is queued, so a mismatch throws to the requester instead of
    // surfacing in a later tick. complete() relies on this when it dereferences the arguments.
    if (callback && callback.form() != formFor(tag, args))
        throw std::invalid_argument("ImageCache: the callback for \"" + name +
                                    "\" does not take the tag and arguments of its request");
    const std::string key = keyOf(name);
    // Names come from data tables and become file names: one that cannot be
    // a file inside the folders is never looked up nor downloaded.
    if (!rt::AppFolders::isSafeName(key) || !rt::AppFolders::isSafeName(prependImagePath + key)) return;

    Loadable::Entry entry{std::move(callback), tag, std::move(args), std::move(holder)};
    // Only waiting loads are searched; a key whose download is under way gets a new load.
    const auto waiting =
        std::find_if(queue_.begin(), queue_.end(), [&](const LoadPtr& load) { return load->key == key; });
    if (waiting != queue_.end()) {
        // The joining caller takes over the priority and path choice of the first request. Without
        // a callback no entry is kept, so such a request only fetches and stores the picture.
        if (entry.callback) (*waiting)->callbacks.push_back(std::move(entry));
        return;
    }
    auto load = std::make_shared<Loadable>();
    load->key = key;
    if (entry.callback) load->callbacks.push_back(std::move(entry));
    load->priority = priority;
    load->shouldPrepend = shouldPrepend;
    load->useLocalCache = useLocalCache;
    queue_.push_back(std::move(load));
    // Stability keeps request order among equals: adding priority 3 to 2, 4, 4 gives 2, 3, 4, 4.
    std::stable_sort(queue_.begin(), queue_.end(),
                     [](const LoadPtr& a, const LoadPtr& b) { return a->priority < b->priority; });
}

void ImageCache::onTick(rt::Event&) {
    // This runs from the timer's event, not from a loader's, so the parked loaders can be
    // destroyed here.
    retired_.clear();
    // Only the loads that waited when the tick began: a load served from the
    // folders completes at once, and a caller that asks again from its
    // callback must not keep this tick going.
    for (std::size_t due = queue_.size();
         due > 0 && downloads_.size() < concurrentLoadLimit && !queue_.empty(); --due) {
        // The local pointer keeps the load alive once the queue drops its reference. With 19
        // downloads under way and three loads waiting, the first that needs a download fills the
        // limit and the rest stay queued.
        LoadPtr load = queue_.front();
        queue_.erase(queue_.begin());
        start(load);
    }
}

void ImageCache::start(const LoadPtr& load) {
    load->loadState = LoadState::LOADING;
    // The prefix applies to the install folder and the download address; the stored copy goes by
    // the bare key. A retry comes through here too, so a copy stored meanwhile by another load of
    // the same key can serve it.
    const std::string path = load->shouldPrepend ? prependImagePath + load->key : load->key;
    auto& folders = rt::AppFolders::instance();

    // A file of the install folder that does not decode is passed over (that
    // folder is never written), so the stored copy or a download can still
    // serve the name.
    if (auto bytes = folders.read(rt::AppFolder::Application, path); bytes && !bytes->empty()) {
        if (Picture picture = decode(*bytes)) return complete(load, *bytes, picture);
    }
    if (auto bytes = folders.read(rt::AppFolder::Storage, load->key); bytes && !bytes->empty()) {
        if (Picture picture = decode(*bytes)) return complete(load, *bytes, picture);
        // A damaged stored copy would hide the picture for good, since a
        // stored file is never written over: drop it and download anew.
        folders.remove(rt::AppFolder::Storage, load->key);
    }
    download(load, path);
}

void ImageCache::download(const LoadPtr& load, const std::string& path) {
    if (!load->loader) {
        load->loader = std::make_unique<rt::UrlLoader>();
        load->loader->setDataFormat(rt::UrlLoaderDataFormat::BINARY);
        // The load owns the loader and the loader owns its listeners, so a shared pointer captured
        // here would form a cycle and neither would be freed.
        const std::weak_ptr<Loadable> weak = load;
        load->loader->addEventListener(rt::Event::COMPLETE, [this, weak](rt::Event&) {
            if (LoadPtr held = weak.lock()) onDownloaded(held);
        });
        load->loader->addEventListener(rt::Event::IO_ERROR, [this, weak](rt::Event&) {
            if (LoadPtr held = weak.lock()) onDownloadFailed(held);
        });
    }
    // Listed before load() is called, because the event handlers ignore a load that is not in
    // downloads_.
    downloads_.push_back(load);
    try {
        load->loader->load(rt::UrlRequest(addressOf(path)));
    } catch (const std::invalid_argument&) {
        // An address that cannot be sent fails every attempt alike.
        leaveDownloads(*load);
        load->loadState = LoadState::GAVE_UP;
        release(*load);
    }
}

// Each attempt ends once: a load that is no longer under way has ended.
void ImageCache::onDownloaded(const LoadPtr& load) {
    if (!leaveDownloads(*load)) return;
    std::vector<std::uint8_t> bytes = load->loader->bytes();
    // A reply that arrives but does not decode uses up a try just like an I/O error.
    if (Picture picture = decode(bytes)) return complete(load, bytes, picture);
    retryOrGiveUp(load);
}

void ImageCache::onDownloadFailed(const LoadPtr& load) {
    if (leaveDownloads(*load)) retryOrGiveUp(load);
}

void ImageCache::retryOrGiveUp(const LoadPtr& load) {
    // With a limit of 5, failures one to four queue the load again and the fifth gives up. The
    // loader is not released on a retry, so download() finds it ready.
    if (++load->tries < tryLimit) {
        // No sort happens here; the place at the back lasts until the next new load is queued,
        // when priority decides again.
        queue_.push_back(load);
        return;
    }
    load->loadState = LoadState::GAVE_UP;
    release(*load);
}

void ImageCache::complete(const LoadPtr& load, const std::vector<std::uint8_t>& bytes,
                          const Picture& picture) {
    load->loadState = LoadState::LOADED;
    auto& folders = rt::AppFolders::instance();
    // A missing file and an empty one both count as size 0 and are written; a picture just read
    // from storage is therefore not written back.
    if (folders.size(rt::AppFolder::Storage, load->key).value_or(0) == 0)
        folders.write(rt::AppFolder::Storage, load->key, bytes);

    // Taken off first, so that a request made from a callback starts a load
    // of its own; released first, so that a callback that throws leaves no
    // half-served load behind.
    std::vector<Loadable::Entry> entries = std::move(load->callbacks);
    release(*load);

    // Raises the depth for as long as callbacks run; the destructor lowers it even when one
    // throws, so reset() is not blocked for good.
    struct Serving {
        int& depth;
        explicit Serving(int& d) : depth(++d) {}
        ~Serving() { --depth; }
    } serving(serving_);
    std::shared_ptr<rt::Bitmap> shown;
    for (Loadable::Entry& entry : entries) {
        if (const auto holder = entry.holder.lock()) {
            if (!shown) shown = std::make_shared<rt::Bitmap>(picture);
            if (shown->scaleX() == 1 && shown->scaleY() == 1) {
                // Width alone sets both factors, keeping the proportions: a holder 200 wide and a
                // picture 100 wide give 2 for each axis. A bitmap whose scale is no longer 1 is
                // left as it is.
                const double scale = holder->width() / picture->width();
                shown->setScaleX(scale);
                shown->setScaleY(scale);
            }
            holder->addChild(shown);
        }
        const Callback& callback = entry.callback;
        switch (callback.form()) {
            case Callback::Form::TagKeyPictureArgs:
                // Dereferencing the arguments relies on request() having accepted this form only
                // together with them.
                std::get<Callback::TagKeyPictureArgs>(callback.fn_)(entry.tag, load->key, picture,
                                                                    *entry.args);
                break;
            case Callback::Form::TagKeyPicture:
                std::get<Callback::TagKeyPicture>(callback.fn_)(entry.tag, load->key, picture);
                break;
            case Callback::Form::KeyPictureArgs:
                std::get<Callback::KeyPictureArgs>(callback.fn_)(load->key, picture, *entry.args);
                break;
            case Callback::Form::KeyPicture:
                std::get<Callback::KeyPicture>(callback.fn_)(load->key, picture);
                break;
            case Callback::Form::None:
                break;
        }
    }
}

void ImageCache::release(Loadable& load) {
    // Giving up drops the waiting entries uncalled. After a success complete() has already moved
    // them out.
    if (load.loadState == LoadState::GAVE_UP) load.callbacks.clear();
    if (load.loader) {
        load.loader->close();
        // Parked, not destroyed, since this may run inside that loader's own event. The load is
        // left without a loader.
        retired_.push_back(std::move(load.loader));
    }
}

bool ImageCache::leaveDownloads(const Loadable& load) {
    // Compared by address, not by key, since two loads of one key can be downloading at once.
    const auto it = std::find_if(downloads_.begin(), downloads_.end(),
                                 [&](const LoadPtr& under) { return under.get() == &load; });
    // False tells the event handlers that this attempt has already ended, so a second event cannot
    // complete the load or count a try twice.
    if (it == downloads_.end()) return false;
    downloads_.erase(it);
    return true;
}

}  // namespace net
