/*
 * Turns JSON descriptions into display trees. create() calls build(), which gets the parsed
 * description and has fillClip() set up the timeline, graphics and children; buildChild() makes
 * one child and goes back to build() or fillClip() for nested clips, passing the depth along as
 * the guard against endless nesting. Parsed descriptions, decoded bitmaps and definitions are kept
 * by name in one shared Impl, so a change of root must drop the caches. Trees are built anew on
 * each request, and bitmaps are handed out as clones of the cached buffer.
 */
#include "runtime/ClipLibrary.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/HtmlText.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace rt {

using nlohmann::json;

namespace {

// Deeper nesting than any screen has means a class that contains itself.
constexpr int kMaxDepth = 32;
// Bounds of the whole numbers an art file gives: frame numbers and counts,
// and the sides of placeholder pictures (larger than any screen).
constexpr int kMaxFrame = 1 << 16;
constexpr int kMaxPixels = 4096;

// Names become file names under the root, so path separators and ".." are refused: "ui.Panel"
// passes, "a/b" and "a..b" do not. The cast to unsigned char is needed because isalnum is
// undefined for negative values.
bool validClassName(const std::string& name) {
    if (name.empty() || name.size() > 200) return false;
    for (char c : name)
        if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.')) return false;
    return name.find("..") == std::string::npos;
}

// A variable that is set but empty counts as unset. It is read when the Impl is first created and
// again on reset().
std::filesystem::path defaultRoot() {
    if (const char* src = std::getenv("CLIENT_SOURCE_DIR"); src && *src)
        return std::filesystem::path(src) / "assets" / "clips";
    return std::filesystem::path("assets") / "clips";
}

}  // namespace

class ClipLibrary::Impl {
public:
    std::filesystem::path root = defaultRoot();
    // Parsed files by class name. Missing files are not entered, so a file added later is found
    // without clearCache().
    std::map<std::string, std::shared_ptr<const json>> descriptions;
    // The originals that bitmap() clones; callers do not get these buffers themselves.
    std::map<std::string, std::shared_ptr<BitmapData>> bitmaps;
    // Classes defined from texts; they take precedence over the files.
    std::map<std::string, std::shared_ptr<const json>> defined;

    // nullptr when there is no description of that name.
    std::shared_ptr<const json> description(const std::string& name) {
        if (auto it = defined.find(name); it != defined.end()) return it->second;
        if (auto it = descriptions.find(name); it != descriptions.end()) return it->second;
        // Names in the two maps have passed this check already, so it stands just before a path is
        // built from the name.
        if (!validClassName(name)) return nullptr;
        std::filesystem::path file = root / (name + ".json");
        std::ifstream in(file);
        if (!in) return nullptr;
        // The false argument makes a syntax error yield a discarded value instead of an exception,
        // so bad syntax and a top level that is no object end in the same error. Nothing is cached
        // then, and the next request reads the file again.
        auto doc = std::make_shared<json>(json::parse(in, nullptr, false));
        if (doc->is_discarded() || !doc->is_object())
            throw ClipFormatError("clip description is not a JSON object: " + file.string());
        descriptions[name] = doc;
        return doc;
    }

    std::shared_ptr<MovieClip> build(const std::string& className, int depth);
    std::shared_ptr<BitmapData> bitmap(const std::string& name);

private:
    // `nested`: an inline clip inside another, whose two-number `frames` is its span.
    void fillClip(MovieClip& clip, const json& d, const std::string& where, int depth, bool nested);
    std::shared_ptr<DisplayObject> buildChild(const json& c, const std::string& where, int depth);
};

namespace {

// Takes a number or an HTML colour text; anything else, including a text that does not parse,
// gives the fallback. The mask drops the alpha bits of a number: 0xFF3A7BD5 becomes 0x3A7BD5.
std::uint32_t colorOf(const json& v, std::uint32_t fallback) {
    if (v.is_number_unsigned() || v.is_number_integer()) return v.get<std::uint32_t>() & 0xFFFFFF;
    if (v.is_string())
        if (auto c = parseHtmlColor(v.get<std::string>())) return *c;
    return fallback;
}

// A value of the wrong type counts as missing: "width": "50" gives the fallback, not 50. flag()
// and str() below follow the same rule.
double num(const json& o, const char* key, double fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_number() ? it->get<double>() : fallback;
}

// A number of the art file as a whole number held to [lo, hi]: a huge or
// negative value in a hand-written file is out of range, not undefined.
int whole(double value, int lo, int hi) {
    if (!(value >= lo)) return lo;  // also NaN
    if (value >= hi) return hi;
    return static_cast<int>(value);
}

// The fallback is clamped too. With fallback 32 and the range 1 to 4096, a missing key gives 32, 0
// gives 1, 9000 gives 4096 and 12.7 gives 12.
int wholeNum(const json& o, const char* key, int fallback, int lo, int hi) {
    return whole(num(o, key, fallback), lo, hi);
}

// A child's `frames` as the span of its parent's frames it lives on: exactly
// two numbers. Two objects are an inline clip's own timeline of two frames.
bool isSpan(const json& frames) {
    return frames.is_array() && frames.size() == 2 && frames[0].is_number() && frames[1].is_number();
}

bool flag(const json& o, const char* key, bool fallback) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

std::string str(const json& o, const char* key, const std::string& fallback = {}) {
    auto it = o.find(key);
    return it != o.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Replays the list in order on g. An unknown op throws when the earlier ones are already drawn;
// the error passes out through build(), so the half-drawn clip is dropped.
void drawGraphics(Graphics& g, const json& list, const std::string& where) {
    if (!list.is_array()) throw ClipFormatError(where + ": \"graphics\" must be an array");
    for (const json& op : list) {
        // Fill and line are switched off before each op, so that a style holds for one op and an
        // op without "fill" or "line" does not inherit its predecessor's.
        g.endFill();
        g.lineStyle();
        if (op.contains("fill")) g.beginFill(colorOf(op["fill"], 0), num(op, "alpha", 1));
        if (auto line = op.find("line"); line != op.end() && line->is_object())
            g.lineStyle(num(*line, "width", 0), colorOf(line->value("color", json("#000000")), 0),
                        num(*line, "alpha", 1));
        std::string kind = str(op, "op");
        double x = num(op, "x", 0), y = num(op, "y", 0), w = num(op, "width", 0), h = num(op, "height", 0);
        if (kind == "rect")
            g.drawRect(x, y, w, h);
        else if (kind == "roundRect")
            g.drawRoundRect(x, y, w, h, num(op, "radius", 0) * 2);
        else if (kind == "circle")
            g.drawCircle(x, y, num(op, "r", 0));
        else if (kind == "line") {
            g.moveTo(x, y);
            g.lineTo(num(op, "x2", 0), num(op, "y2", 0));
        } else
            throw ClipFormatError(where + ": unknown graphics op \"" + kind + "\"");
    }
    // Leaves no style behind for whatever is drawn on g later.
    g.endFill();
    g.lineStyle();
}

// Sets a field just when its key is present, so that the merge in buildText() is given no value
// for the others. A key with a value of the wrong type still sets the field, to the fallback
// written here: "size": "big" gives 12.
TextFormat formatOf(const json& f) {
    TextFormat t;
    if (!f.is_object()) return t;
    if (f.contains("font")) t.font = str(f, "font");
    if (f.contains("size")) t.size = num(f, "size", 12);
    if (f.contains("color")) t.color = colorOf(f["color"], 0);
    if (f.contains("bold")) t.bold = flag(f, "bold", false);
    if (f.contains("italic")) t.italic = flag(f, "italic", false);
    if (f.contains("underline")) t.underline = flag(f, "underline", false);
    if (f.contains("align")) t.align = str(f, "align", TextFormatAlign::LEFT);
    if (f.contains("leading")) t.leading = num(f, "leading", 0);
    if (f.contains("letterSpacing")) t.letterSpacing = num(f, "letterSpacing", 0);
    if (f.contains("leftMargin")) t.leftMargin = num(f, "leftMargin", 0);
    if (f.contains("rightMargin")) t.rightMargin = num(f, "rightMargin", 0);
    if (f.contains("indent")) t.indent = num(f, "indent", 0);
    if (f.contains("blockIndent")) t.blockIndent = num(f, "blockIndent", 0);
    if (f.contains("kerning")) t.kerning = flag(f, "kerning", false);
    return t;
}

std::shared_ptr<TextField> buildText(const json& c) {
    auto t = std::make_shared<TextField>();
    t->setWidth(num(c, "width", 100));
    t->setHeight(num(c, "height", 20));
    TextFormat f = TextFormat::defaults();
    // The description's fields are laid over the defaults; a missing "format" merges an empty one.
    f.merge(formatOf(c.value("format", json::object())));
    t->setDefaultTextFormat(f);
    t->setMultiline(flag(c, "multiline", false));
    t->setWordWrap(flag(c, "wordWrap", false));
    t->setSelectable(flag(c, "selectable", true));
    t->setType(str(c, "type", TextFieldType::DYNAMIC));
    t->setMaxChars(wholeNum(c, "maxChars", 0, 0, std::numeric_limits<int>::max()));
    t->setDisplayAsPassword(flag(c, "displayAsPassword", false));
    t->setBackground(flag(c, "background", false));
    if (c.contains("backgroundColor")) t->setBackgroundColor(colorOf(c["backgroundColor"], 0xFFFFFF));
    t->setBorder(flag(c, "border", false));
    if (c.contains("borderColor")) t->setBorderColor(colorOf(c["borderColor"], 0));
    if (c.contains("restrict") && c["restrict"].is_string()) t->setRestrict(c["restrict"].get<std::string>());
    // "html" wins when both keys are given; with neither, the text is empty.
    if (c.contains("html"))
        t->setHtmlText(str(c, "html"));
    else
        t->setText(str(c, "text"));
    if (c.contains("autoSize")) t->setAutoSize(str(c, "autoSize"));
    return t;
}

}  // namespace

std::shared_ptr<MovieClip> ClipLibrary::Impl::build(const std::string& className, int depth) {
    // The requested class has depth 0, and inline clips and class references each add 1, so a
    // class that contains itself ends in this error at depth 33 instead of exhausting the stack.
    if (depth > kMaxDepth) throw ClipFormatError("clip classes nest too deeply at " + className);
    std::shared_ptr<const json> d = description(className);
    if (!d) throw ClipNotFoundError(className);
    // Bitmap classes share their names with clip classes, so asking for one here is a format
    // error, not an unknown class.
    if (str(*d, "kind") == "bitmap") throw ClipFormatError("not a clip class but a bitmap: " + className);
    auto clip = std::make_shared<MovieClip>();
    clip->setName(className);
    fillClip(*clip, *d, className, depth, false);
    return clip;
}

// Fills an empty clip from d, which is either a class description or an inline child. The frame
// count is fixed first because the spans of children and button looks depend on it; the clip goes
// to frame 1 last, once labels, scripts and children are in place. `where` just names the class in
// error messages.
void ClipLibrary::Impl::fillClip(MovieClip& clip, const json& d, const std::string& where, int depth,
                                 bool nested) {
    bool button = str(d, "kind") == "button";
    int frames = 1;
    const json* frameList = nullptr;
    // A nested clip's span is where it lives in its parent, not its own frames.
    if (auto it = d.find("frames"); it != d.end() && it->is_array() && !(nested && isSpan(*it))) {
        frameList = &*it;
        // Compared as size_t, so a very long list is cut to 65536 before the cast to int.
        frames = static_cast<int>(std::min<std::size_t>(it->size(), kMaxFrame));
    }
    // The longer of the list and "totalFrames" counts: 3 listed frames with "totalFrames": 10 give
    // 10, and with 2 still give 3. A button then gets at least 5, so that its disabled look has a
    // frame.
    frames = std::max(frames, wholeNum(d, "totalFrames", 1, 1, kMaxFrame));
    if (button) frames = std::max(frames, 5);
    clip.setTotalFrames(frames);

    if (button) {
        // Frames 1-2 normal, 3-4 selected, 5 disabled, unless the description draws its own.
        double w = num(d, "width", 100), h = num(d, "height", 40), r = num(d, "radius", 8);
        std::uint32_t base = colorOf(d.value("color", json("#3a7bd5")), 0x3a7bd5);
        std::uint32_t looks[3] = {base, colorOf(d.value("selectedColor", json("#f0a030")), 0xf0a030),
                                  colorOf(d.value("disabledColor", json("#888888")), 0x888888)};
        // The disabled look runs to the end: a button with 8 frames shows it on 5 to 8.
        int spans[3][2] = {{1, 2}, {3, 4}, {5, frames}};
        if (!d.contains("graphics"))
            for (int i = 0; i < 3; ++i) {
                auto bg = std::make_shared<Shape>();
                bg->graphics().beginFill(looks[i]);
                // drawRoundRect is given the corner's full width, so a radius of 8 goes in as 16;
                // the "roundRect" op doubles its radius likewise.
                bg->graphics().drawRoundRect(0, 0, w, h, 2 * r);
                clip.addTimelineChild(bg, spans[i][0], spans[i][1]);
            }
    }
    if (d.contains("graphics")) drawGraphics(clip.graphics(), d["graphics"], where);

    // List entry 0 is frame 1. Both loop bounds are needed, since "totalFrames" can make frames
    // larger than the list and the cap can make it smaller.
    if (frameList)
        for (int i = 0; i < frames && i < static_cast<int>(frameList->size()); ++i) {
            const json& f = (*frameList)[i];
            if (!f.is_object()) continue;
            if (f.contains("label")) clip.addFrameLabel(i + 1, str(f, "label"));
            if (flag(f, "stop", false)) {
                // A plain pointer is captured because the script is handed to the clip itself; a
                // shared_ptr in it would make the clip own itself.
                MovieClip* self = &clip;
                clip.addFrameScript(i + 1, [self] { self->stop(); });
            }
        }

    // Puts one child on the timeline from first to last unless its own span says otherwise: a
    // child with "frames": [3, 7] lives on 3 to 7 even when listed under frame 2. A list that is
    // not a span does not change the range passed in.
    auto place = [&](const json& c, int first, int last) {
        // Built before the span is looked at, because the check below needs the child's actual
        // type.
        std::shared_ptr<DisplayObject> child = buildChild(c, where, depth);
        if (auto span = c.find("frames"); span != c.end()) {
            if (isSpan(*span)) {
                // Clamped, with fractions cut: [0, 4.8] becomes 1 to 4.
                first = whole((*span)[0].get<double>(), 1, kMaxFrame);
                last = whole((*span)[1].get<double>(), 1, kMaxFrame);
            } else if (!dynamic_cast<MovieClip*>(child.get())) {
                // Only a clip has frames of its own to list.
                throw ClipFormatError(where + ": a child's \"frames\" must be two frame numbers");
            }
        }
        clip.addTimelineChild(child, first, last);
        if (auto states = c.find("states"); states != c.end() && states->is_array())
            for (const json& s : *states) {
                // Just the properties named in the state are assigned, so a state that gives "x"
                // alone says nothing about alpha or scale.
                TimelineState st;
                if (s.contains("x")) st.x = num(s, "x", 0);
                if (s.contains("y")) st.y = num(s, "y", 0);
                if (s.contains("scaleX")) st.scaleX = num(s, "scaleX", 1);
                if (s.contains("scaleY")) st.scaleY = num(s, "scaleY", 1);
                if (s.contains("rotation")) st.rotation = num(s, "rotation", 0);
                if (s.contains("alpha")) st.alpha = num(s, "alpha", 1);
                if (s.contains("visible")) st.visible = flag(s, "visible", true);
                clip.setTimelineState(*child, wholeNum(s, "frame", 1, 1, kMaxFrame), st);
            }
    };
    if (auto kids = d.find("children"); kids != d.end()) {
        if (!kids->is_array()) throw ClipFormatError(where + ": \"children\" must be an array");
        // Children listed on the clip itself live on all its frames by default; those listed in a
        // frame entry, further down, on that frame alone.
        for (const json& c : *kids) place(c, 1, frames);
    }
    // find() on an entry that is not an object gives end(), so it can run before the is_object()
    // test.
    if (frameList)
        for (int i = 0; i < frames && i < static_cast<int>(frameList->size()); ++i)
            if (auto kids = (*frameList)[i].find("children");
                (*frameList)[i].is_object() && kids != (*frameList)[i].end() && kids->is_array())
                for (const json& c : *kids) place(c, i + 1, i + 1);

    // Frame 1 is entered once the whole timeline is known. By default a clip of more than one
    // frame then plays, while a button stays put, because its frames are looks and not an
    // animation.
    clip.gotoAndStop(1);
    if (flag(d, "autoplay", frames > 1 && !button)) clip.play();
}

std::shared_ptr<DisplayObject> ClipLibrary::Impl::buildChild(const json& c, const std::string& where,
                                                             int depth) {
    if (!c.is_object()) throw ClipFormatError(where + ": a child must be an object");
    // A child without "kind" is an inline clip.
    std::string kind = str(c, "kind", "clip");
    std::shared_ptr<DisplayObject> obj;
    if (kind == "shape") {
        auto s = std::make_shared<Shape>();
        if (c.contains("graphics")) drawGraphics(s->graphics(), c["graphics"], where);
        obj = s;
    } else if (kind == "clip" || kind == "button") {
        auto m = std::make_shared<MovieClip>();
        fillClip(*m, c, where, depth + 1, true);
        obj = m;
    } else if (kind == "class") {
        // A missing "class" asks for the empty name, which is not a valid one and ends in
        // ClipNotFoundError.
        obj = build(str(c, "class"), depth + 1);
    } else if (kind == "text") {
        obj = buildText(c);
    } else if (kind == "bitmap") {
        // An unknown bitmap name falls back to a plain rectangle just as a missing key does, so
        // the screen still builds. A PNG that exists but cannot be read throws inside bitmap().
        std::shared_ptr<BitmapData> data = c.contains("bitmap") ? bitmap(str(c, "bitmap")) : nullptr;
        if (!data) {
            // The default colour carries no alpha, so the OR makes the placeholder opaque:
            // 0xCCCCCC becomes 0xFFCCCCCC.
            data = std::make_shared<BitmapData>(
                wholeNum(c, "width", 32, 1, kMaxPixels), wholeNum(c, "height", 32, 1, kMaxPixels), true,
                0xFF000000u | colorOf(c.value("color", json("#cccccc")), 0xcccccc));
        }
        obj = std::make_shared<Bitmap>(data, true);
    } else {
        throw ClipFormatError(where + ": unknown child kind \"" + kind + "\"");
    }
    // For a class child this replaces the class name that build() gave it.
    if (c.contains("name")) obj->setName(str(c, "name"));
    obj->setX(num(c, "x", 0));
    obj->setY(num(c, "y", 0));
    obj->setScaleX(num(c, "scaleX", 1));
    obj->setScaleY(num(c, "scaleY", 1));
    obj->setRotation(num(c, "rotation", 0));
    obj->setAlpha(num(c, "alpha", 1));
    obj->setVisible(flag(c, "visible", true));
    obj->setMouseEnabled(flag(c, "mouseEnabled", true));
    // Just containers take this setting; on other objects the key has no effect.
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(obj.get()))
        container->setMouseChildren(flag(c, "mouseChildren", true));
    return obj;
}

// Looks in the cache, then for a PNG, then for a description of kind "bitmap", so a PNG wins over
// a description of the same name. A name that has just a clip class gives nullptr. The result is a
// clone, so that a caller may draw into or dispose its buffer without changing what the next
// caller gets.
std::shared_ptr<BitmapData> ClipLibrary::Impl::bitmap(const std::string& name) {
    if (auto it = bitmaps.find(name); it != bitmaps.end()) return it->second->clone();
    if (!validClassName(name)) return nullptr;
    std::shared_ptr<BitmapData> data;
    std::filesystem::path png = root / "bitmaps" / (name + ".png");
    if (std::filesystem::exists(png)) {
        data = BitmapData::fromPngFile(png.string());
        if (!data) throw ClipFormatError("bitmap is not a readable PNG: " + png.string());
    } else if (std::shared_ptr<const json> d = description(name); d && str(*d, "kind") == "bitmap") {
        data = std::make_shared<BitmapData>(
            wholeNum(*d, "width", 32, 1, kMaxPixels), wholeNum(*d, "height", 32, 1, kMaxPixels), true,
            0xFF000000u | colorOf(d->value("color", json("#cccccc")), 0xcccccc));
    } else {
        return nullptr;
    }
    bitmaps[name] = data;
    return data->clone();
}

ClipLibrary::Impl& ClipLibrary::getInstance() {
    static Impl instance;
    return instance;
}

std::shared_ptr<MovieClip> ClipLibrary::create(const std::string& className) {
    // Errors the JSON library raises while building become ClipFormatError, which callers of
    // create() are told to expect.
    try {
        return getInstance().build(className, 0);
    } catch (const json::exception& e) {
        throw ClipFormatError("clip description of " + className + " has a wrong value: " + e.what());
    }
}

// A bitmap class also gives nullptr here, whereas create() throws for it.
std::shared_ptr<MovieClip> ClipLibrary::tryCreate(const std::string& className) {
    if (!hasClass(className)) return nullptr;
    return create(className);
}

// Parses the file if need be and so can throw for a broken description. The parsed result is
// cached, so a create() that follows does not read the file again.
bool ClipLibrary::hasClass(const std::string& className) {
    auto d = getInstance().description(className);
    return d && str(*d, "kind") != "bitmap";
}

std::shared_ptr<BitmapData> ClipLibrary::bitmapData(const std::string& name) {
    return getInstance().bitmap(name);
}

void ClipLibrary::define(const std::string& className, const std::string& jsonText) {
    if (!validClassName(className))
        throw ClipFormatError("not a valid clip class name: \"" + className + "\"");
    auto doc = std::make_shared<json>(json::parse(jsonText, nullptr, false));
    if (doc->is_discarded() || !doc->is_object())
        throw ClipFormatError("clip definition of " + className + " is not a JSON object");
    Impl& impl = getInstance();
    impl.defined[className] = doc;
    // A buffer made from an earlier description of this name may be cached; dropping it makes the
    // next bitmapData() look the name up again.
    impl.bitmaps.erase(className);
}

void ClipLibrary::clearCache() {
    getInstance().descriptions.clear();
    getInstance().bitmaps.clear();
}

void ClipLibrary::setRoot(const std::filesystem::path& folder) {
    // The caches are keyed by name alone, so entries from the old folder would otherwise answer
    // for the new one.
    clearCache();
    getInstance().root = folder;
}

std::filesystem::path ClipLibrary::root() {
    return getInstance().root;
}

void ClipLibrary::reset() {
    clearCache();
    getInstance().defined.clear();
    getInstance().root = defaultRoot();
}

}  // namespace rt
