// Pictures by file name for the image widgets: read from the install folder,
// from the pictures stored earlier in the storage folder, or downloaded from
// the image address; every picture served is stored for the next time.
//
// Requests wait in a queue in ascending priority (equal priorities in request
// order). A 100 ms tick starts waiting loads while fewer than 20 downloads are
// under way; reads from the folders do not count against that limit. Requests
// for a key that is still waiting in the queue join its load. A failed
// download goes to the back of the queue and is tried again, up to five times
// in all; after that the load gives up and never calls back.
//
// The instance lives for the process; it is made by the first request and
// reached only through the two request operations.
#pragma once

#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace rt {
class BitmapData;
class DisplayObjectContainer;
class Event;
class Timer;
class UrlLoader;
}  // namespace rt

namespace net {

class ImageCache {
public:
    using Picture = std::shared_ptr<rt::BitmapData>;
    using Arguments = std::vector<std::any>;

    // What a caller is answered with, in one of four forms. The form an
    // entry needs follows from what the request gave: a tag and arguments,
    // a tag only, arguments only, or neither.
    class Callback {
    public:
        using TagKeyPictureArgs = std::function<void(const std::string& tag, const std::string& key,
                                                     const Picture&, const Arguments&)>;
        using TagKeyPicture =
            std::function<void(const std::string& tag, const std::string& key, const Picture&)>;
        using KeyPictureArgs = std::function<void(const std::string& key, const Picture&, const Arguments&)>;
        using KeyPicture = std::function<void(const std::string& key, const Picture&)>;

        enum class Form { None, TagKeyPictureArgs, TagKeyPicture, KeyPictureArgs, KeyPicture };

        Callback() = default;
        Callback(std::nullptr_t) {}
        template <class F>
        requires std::is_invocable_v<F&, const std::string&, const std::string&, const Picture&,
                                     const Arguments&>
        Callback(F f) : fn_(TagKeyPictureArgs(std::move(f))) {}
        template <class F>
        requires std::is_invocable_v<F&, const std::string&, const std::string&, const Picture&> Callback(F f)
            : fn_(TagKeyPicture(std::move(f))) {}
        template <class F>
        requires std::is_invocable_v<F&, const std::string&, const Picture&, const Arguments&> Callback(F f)
            : fn_(KeyPictureArgs(std::move(f))) {}
        template <class F>
        requires std::is_invocable_v<F&, const std::string&, const Picture&> Callback(F f)
            : fn_(KeyPicture(std::move(f))) {}

        Form form() const;
        explicit operator bool() const { return form() != Form::None; }

    private:
        friend class ImageCache;
        std::variant<std::monostate, TagKeyPictureArgs, TagKeyPicture, KeyPictureArgs, KeyPicture> fn_;
    };

    enum class LoadState { UNLOADED = 0, LOADING = 1, LOADED = 2, GAVE_UP = 3 };

    static constexpr int kDefaultPriority = 4;
    static constexpr std::size_t concurrentLoadLimit = 20;
    static constexpr int tryLimit = 5;
    static constexpr double kTickMs = 100;
    // Pictures wider or higher than this are refused from their header, so
    // that a hostile or broken file cannot make the client allocate without
    // bound; a download over it counts as failed.
    static constexpr int kMaxPictureWidth = 2048;
    static constexpr int kMaxPictureHeight = 2048;
    // Put before a key when the request asks for it; nothing sets it.
    static inline const std::string prependImagePath;

    // Asks for the picture `name` (a file name such as "item_1001.png").
    // The key is the name with its first blank turned into "_". A key that
    // cannot name a file inside the folders is given up at once, without a
    // request. With a callback, the caller is served once, after every
    // caller before it on the same load. A holder gets the picture as a
    // display bitmap, scaled evenly to the holder's width the first time.
    // Throws std::invalid_argument when the callback's form does not agree
    // with the tag and arguments given.
    static void GetImageWithCallBack(const std::string& name, Callback callback = {},
                                     bool shouldPrepend = true, int priority = kDefaultPriority,
                                     const std::string& tag = {},
                                     std::optional<Arguments> args = std::nullopt,
                                     std::weak_ptr<rt::DisplayObjectContainer> holder = {},
                                     bool useLocalCache = false);
    // The same request, recorded as one that may use the local copy; it is
    // served exactly alike.
    static void GetImageWitCallBack_UseCache(const std::string& name, Callback callback = {},
                                             bool shouldPrepend = true, int priority = kDefaultPriority,
                                             const std::string& tag = {},
                                             std::optional<Arguments> args = std::nullopt,
                                             std::weak_ptr<rt::DisplayObjectContainer> holder = {});

    // The key of a name: its first blank replaced by "_", later ones kept.
    static std::string keyOf(std::string_view name);
    // The download address of a path: the image address followed by the
    // path, each of its segments percent-encoded.
    static std::string addressOf(std::string_view path);

    // The instance once a request has made it, else nullptr.
    static ImageCache* current();
    // Drops the instance with its queue and downloads, calling nobody: the
    // state of a fresh process. Throws std::logic_error while callbacks are
    // being served.
    static void reset();

    ~ImageCache();
    ImageCache(const ImageCache&) = delete;
    ImageCache& operator=(const ImageCache&) = delete;

    // The keys of the waiting loads, first to start first.
    std::vector<std::string> queuedKeys() const;
    std::size_t downloadsUnderWay() const { return downloads_.size(); }

private:
    struct Loadable;
    using LoadPtr = std::shared_ptr<Loadable>;

    ImageCache();
    static ImageCache& instance();

    void request(const std::string& name, Callback callback, bool shouldPrepend, int priority,
                 const std::string& tag, std::optional<Arguments> args,
                 std::weak_ptr<rt::DisplayObjectContainer> holder, bool useLocalCache);
    void onTick(rt::Event& event);
    void start(const LoadPtr& load);
    void download(const LoadPtr& load, const std::string& path);
    void onDownloaded(const LoadPtr& load);
    void onDownloadFailed(const LoadPtr& load);
    void retryOrGiveUp(const LoadPtr& load);
    void complete(const LoadPtr& load, const std::vector<std::uint8_t>& bytes, const Picture& picture);
    void release(Loadable& load);
    bool leaveDownloads(const Loadable& load);

    std::vector<LoadPtr> queue_;
    std::vector<LoadPtr> downloads_;
    // Loaders of ended loads, dropped at the next tick: a loader must not be
    // destroyed while it dispatches the event that ended its load.
    std::vector<std::unique_ptr<rt::UrlLoader>> retired_;
    std::unique_ptr<rt::Timer> timer_;
    int serving_ = 0;
};

}  // namespace net
