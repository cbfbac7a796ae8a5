/*
 * Turns a page's HTML into a flat list of blocks and resolves the addresses found in it.
 * parseHtmlPage scans once from tag to tag, passing text to Builder and tags through parseTag to
 * applyTag, while a stack of dropped elements mutes both. Builder keeps one block under
 * construction and the inline styles still open, so a style that spans blocks is closed in one and
 * opened again in the next. The final finish is needed to store the last block. resolveUrl stands
 * apart: it splits the base address and joins the reference to it.
 */
#include "runtime/HtmlPage.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string_view>

#include "runtime/HtmlText.h"

namespace rt {

namespace {

std::string lower(std::string_view s) {
    // tolower is undefined for negative values, hence the cast to unsigned char for bytes above
    // 127.
    std::string out(s);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b])) ++b;
    while (e > b && isSpace(s[e - 1])) --e;
    return std::string(s.substr(b, e - b));
}

// The few entities an address or a colour is written with.
std::string decodeAttribute(const std::string& value) {
    static const std::map<std::string, char> named = {{"amp", '&'},  {"lt", '<'},    {"gt", '>'},
                                                      {"quot", '"'}, {"apos", '\''}, {"#39", '\''}};
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '&') {
            // Five is the distance from '&' to ';' in the longest names, as in "&quot;". Anything
            // unknown stays as written, and the result is not decoded again: "&amp;lt;" becomes
            // "&lt;".
            const std::size_t semi = value.find(';', i);
            if (semi != std::string::npos && semi - i <= 5)
                if (auto it = named.find(lower(value.substr(i + 1, semi - i - 1))); it != named.end()) {
                    out += it->second;
                    i = semi;
                    continue;
                }
        }
        out += value[i];
    }
    return out;
}

struct Tag {
    std::string name;
    bool closing = false;
    bool selfClosing = false;
    std::map<std::string, std::string> attrs;
};

// Takes what stands between '<' and '>'. Names are lowered, so the lookups elsewhere use
// lower-case keys; an attribute without a value is stored as an empty string.
Tag parseTag(std::string_view body) {
    Tag tag;
    std::size_t i = 0;
    const std::size_t n = body.size();
    if (n > 0 && body[n - 1] == '/') tag.selfClosing = true;
    if (i < n && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    std::size_t start = i;
    while (i < n && !isSpace(body[i]) && body[i] != '/') ++i;
    tag.name = lower(body.substr(start, i - start));
    while (i < n) {
        while (i < n && (isSpace(body[i]) || body[i] == '/')) ++i;
        start = i;
        while (i < n && body[i] != '=' && !isSpace(body[i]) && body[i] != '/') ++i;
        const std::string key = lower(body.substr(start, i - start));
        while (i < n && isSpace(body[i])) ++i;
        std::string value;
        if (i < n && body[i] == '=') {
            ++i;
            while (i < n && isSpace(body[i])) ++i;
            if (i < n && (body[i] == '"' || body[i] == '\'')) {
                const char quote = body[i++];
                start = i;
                while (i < n && body[i] != quote) ++i;
                value = std::string(body.substr(start, i - start));
                if (i < n) ++i;
            } else {
                // An unquoted value runs to the next space, not to a slash, so an address keeps
                // its path.
                start = i;
                while (i < n && !isSpace(body[i])) ++i;
                value = std::string(body.substr(start, i - start));
            }
        }
        // emplace leaves an existing key alone: of a repeated attribute, the first one counts.
        if (!key.empty()) tag.attrs.emplace(key, decodeAttribute(value));
        if (start == i && i < n && !isSpace(body[i]) && body[i] != '/') ++i;
    }
    return tag;
}

// Null when the attribute is absent; otherwise the pointer is into the tag and lives as long as it
// does.
const std::string* attribute(const Tag& tag, const std::string& key) {
    auto it = tag.attrs.find(key);
    return it == tag.attrs.end() ? nullptr : &it->second;
}

double dimension(const Tag& tag, const std::string& key) {
    const std::string* value = attribute(tag, key);
    if (!value) return 0;
    char* end = nullptr;
    const double v = std::strtod(value->c_str(), &end);
    // strtod reads the leading number, so "120px" is 120. Text without a number, infinities, NaN
    // and values not above zero become 0, and larger sizes stop at 4096.
    return end != value->c_str() && std::isfinite(v) && v > 0 ? std::min(v, 4096.0) : 0;
}

// The colour of a `style` attribute's "color:" declaration.
std::optional<std::uint32_t> styleColor(const std::string& style) {
    const std::string text = lower(style);
    for (std::size_t at = text.find("color"); at != std::string::npos; at = text.find("color", at + 5)) {
        // Skips names that merely end in "color": in "background-color:#fff; color: #102030" the
        // first match follows a '-', so the second one is read.
        if (at > 0 && (std::isalnum(static_cast<unsigned char>(text[at - 1])) || text[at - 1] == '-'))
            continue;
        std::size_t i = at + 5;
        while (i < text.size() && isSpace(text[i])) ++i;
        if (i >= text.size() || text[i] != ':') continue;
        const std::size_t end = text.find(';', i);
        const std::string value = trim(text.substr(i + 1, end == std::string::npos ? end : end - i - 1));
        // The first real declaration decides. A value not starting with '#', such as a name, gives
        // no colour, and the search does not go on.
        if (!value.empty() && value[0] == '#') return parseHtmlColor(value);
        return std::nullopt;
    }
    return std::nullopt;
}

// Elements whose whole content is dropped; those of kRawText hold text up to
// their own end tag, which is never read as markup.
const std::set<std::string> kDropped = {
    "head",   "script", "style",  "title",  "form",  "select",   "option",   "textarea", "button",
    "object", "embed",  "applet", "iframe", "frame", "frameset", "noframes", "noembed",  "template",
    "svg",    "math",   "canvas", "video",  "audio", "xmp",      "datalist", "dialog",   "map"};
// Every name here must also be in kDropped, because the page loop looks in this set only after it
// has opened a dropped element.
const std::set<std::string> kRawText = {"script", "style",  "title",   "textarea",
                                        "xmp",    "iframe", "noembed", "noframes"};
// These have no end tag. The set matters for the names that are also dropped, embed and frame: put
// on the stack, they would swallow the text after them.
const std::set<std::string> kVoid = {"area",  "base",  "br",     "col",      "embed", "hr",
                                     "img",   "input", "link",   "meta",     "param", "source",
                                     "track", "wbr",   "keygen", "basefont", "frame"};
// The start and the end tag both act as a boundary, so the cells of a table row become separate
// blocks.
const std::set<std::string> kBlock = {
    "p",          "div",    "section",  "article", "header",  "footer",  "main",    "nav",    "aside",
    "blockquote", "center", "table",    "thead",   "tbody",   "tfoot",   "tr",      "td",     "th",
    "caption",    "hr",     "pre",      "address", "dl",      "dt",      "dd",      "figure", "figcaption",
    "body",       "html",   "fieldset", "legend",  "details", "summary", "noscript"};

// Collects blocks in page order. current_ is empty between blocks; text opens a paragraph on
// demand, and a block reaches the list through finish, which discards it if hasText_ is still
// false.
class Builder {
public:
    std::vector<HtmlBlock> blocks;

    void text(std::string_view t) {
        for (char c : t) {
            if (pre_ > 0 && (c == '\n' || c == '\r')) {
                if (c == '\r') continue;
                ensure();
                current_->html += "<br>";
                continue;
            }
            if (pre_ == 0 && isSpace(c)) {
                // Runs of white space shrink to one space, even across tags, since space_ outlives
                // the call. White space neither opens a block nor stands at its start.
                if (current_ && !space_ && hasText_) {
                    current_->html += ' ';
                    space_ = true;
                }
                continue;
            }
            ensure();
            // Escaping the brackets means that any '<' in html belongs to markup added here. An
            // '&' passes unchanged, so the page's entities stay as written.
            if (c == '<')
                current_->html += "&lt;";
            else if (c == '>')
                current_->html += "&gt;";
            else
                current_->html += c;
            space_ = false;
            hasText_ = true;
        }
    }

    // A block element's start or end: the text so far is a block, except that
    // a list item keeps its mark over a paragraph that opens it.
    void boundary() {
        if (current_ && current_->kind == HtmlBlock::Kind::ListItem && !hasText_) return;
        finish();
    }

    void lineBreak() {
        ensure();
        current_->html += "<br>";
        // Drops white space right after the break. hasText_ is left alone, so a block of nothing
        // but breaks is not stored.
        space_ = true;
    }

    void start(HtmlBlock::Kind kind, int level, std::string marker = {}) {
        finish();
        current_.emplace();
        current_->kind = kind;
        current_->level = level;
        current_->marker = std::move(marker);
        // Repeats the styles still open: "<b>one<p>two</b>" gives the blocks "<b>one</b>" and
        // "<b>two</b>".
        for (const Inline& open : inline_) current_->html += open.open;
        space_ = true;
        hasText_ = false;
    }

    void finish() {
        if (!current_) return;
        if (hasText_) {
            std::string& html = current_->html;
            // Trailing spaces and breaks go before the end tags are added, as they could not be
            // found behind them; 4 is the length of "<br>". inline_ itself is kept for the next
            // block.
            while (!html.empty() && (html.back() == ' ' || html.ends_with("<br>")))
                html.resize(html.size() - (html.back() == ' ' ? 1 : 4));
            for (auto it = inline_.rbegin(); it != inline_.rend(); ++it) html += it->close;
            blocks.push_back(std::move(*current_));
        }
        current_.reset();
    }

    void picture(const Tag& tag) {
        const std::string* src = attribute(tag, "src");
        if (!src || trim(*src).empty()) return;
        // Stores the text before the picture first, which keeps the page's order. A picture
        // without an address has already returned and does not split the text.
        finish();
        HtmlBlock block;
        block.kind = HtmlBlock::Kind::Picture;
        block.src = trim(*src);
        block.width = dimension(tag, "width");
        block.height = dimension(tag, "height");
        blocks.push_back(std::move(block));
    }

    void openInline(const std::string& name, std::string open, std::string close) {
        // With no block open, nothing is written yet; start adds the opening markup when text
        // arrives.
        if (current_) current_->html += open;
        inline_.push_back({name, std::move(open), std::move(close)});
    }

    void closeInline(const std::string& name) {
        auto it =
            std::find_if(inline_.rbegin(), inline_.rend(), [&](const Inline& i) { return i.name == name; });
        if (it == inline_.rend()) return;
        // keep is the index of the innermost match, and everything from there on is closed. With b
        // and i open, "</b>" finds index 0 and closes i, then b, so the markup stays nested. An
        // end tag without a match was ignored above.
        const std::size_t keep = static_cast<std::size_t>(inline_.rend() - it) - 1;
        while (inline_.size() > keep) {
            if (current_) current_->html += inline_.back().close;
            inline_.pop_back();
        }
    }

    void openList(bool ordered) {
        finish();
        lists_.push_back({ordered, 0});
    }
    void closeList() {
        finish();
        if (!lists_.empty()) lists_.pop_back();
    }
    void item() {
        if (lists_.empty()) return start(HtmlBlock::Kind::ListItem, 1, "•");
        List& list = lists_.back();
        // The depth is the number of open lists. Each list has its own counter, so an outer list
        // goes on with its numbering after an inner one closes.
        start(HtmlBlock::Kind::ListItem, static_cast<int>(lists_.size()),
              list.ordered ? std::to_string(++list.counter) + "." : "•");
    }

    void enterPre() { ++pre_; }
    // Held at zero, so a stray end tag cannot cancel a later pre.
    void leavePre() { pre_ = std::max(0, pre_ - 1); }

private:
    struct Inline {
        std::string name, open, close;
    };
    struct List {
        bool ordered;
        int counter;
    };

    void ensure() {
        if (!current_) start(HtmlBlock::Kind::Paragraph, 0);
    }

    std::optional<HtmlBlock> current_;
    // True also when no text has come yet, so that leading white space is dropped.
    bool space_ = true;
    bool hasText_ = false;
    int pre_ = 0;
    std::vector<Inline> inline_;
    std::vector<List> lists_;
};

// Where the text of a raw-text element that starts at `from` ends: its end
// tag, or the end of the page.
std::size_t rawTextEnd(const std::string& html, std::size_t from, const std::string& name) {
    const std::string end = "</" + name;
    // Returns the position of the end tag's '<', not the one behind it, so that the page loop
    // reads that tag and takes the element off its stack.
    for (std::size_t at = html.find("</", from); at != std::string::npos; at = html.find("</", at + 2))
        if (lower(std::string_view(html).substr(at, end.size())) == end) return at;
    return html.size();
}

// Called only while no dropped element is open. Headings and list items start blocks of their own
// kind and must be handled before the general block names.
void applyTag(Builder& out, const Tag& tag) {
    const std::string& name = tag.name;
    if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
        if (tag.closing)
            out.finish();
        else
            out.start(HtmlBlock::Kind::Heading, name[1] - '0');
        return;
    }
    if (name == "br") return out.lineBreak();
    if (name == "img") {
        if (!tag.closing) out.picture(tag);
        return;
    }
    if (name == "ul" || name == "ol" || name == "menu") {
        if (tag.closing)
            out.closeList();
        else
            out.openList(name == "ol");
        return;
    }
    if (name == "li") {
        if (tag.closing)
            out.finish();
        else
            out.item();
        return;
    }
    if (kBlock.count(name)) {
        out.boundary();
        if (name == "pre") tag.closing ? out.leavePre() : out.enterPre();
        return;
    }
    std::string kind;
    if (name == "b" || name == "strong")
        kind = "b";
    else if (name == "i" || name == "em" || name == "cite")
        kind = "i";
    else if (name == "u" || name == "ins")
        kind = "u";
    else if (name != "font" && name != "span" && name != "a")
        return;  // unknown: its text is kept
    // Matches by the page's own name, so "</strong>" closes "<strong>" although both are written
    // as b.
    if (tag.closing) return out.closeInline(name);
    // No end tag will follow, so opening it would style the rest of the page.
    if (tag.selfClosing) return;
    if (!kind.empty()) return out.openInline(name, "<" + kind + ">", "</" + kind + ">");
    std::optional<std::uint32_t> color;
    if (name == "font")
        if (const std::string* value = attribute(tag, "color")) color = parseHtmlColor(*value);
    if (const std::string* style = attribute(tag, "style"); style && !color) color = styleColor(*style);
    // Recorded even without a colour; otherwise its end tag would close an outer element of the
    // same name.
    if (!color) return out.openInline(name, "", "");
    // Room for '#', six digits and the terminating zero; the mask keeps the number to six digits.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%06x", static_cast<unsigned>(*color & 0xFFFFFF));
    out.openInline(name, std::string("<font color=\"") + hex + "\">", "</font>");
}

}  // namespace

std::vector<HtmlBlock> parseHtmlPage(const std::string& html) {
    Builder out;
    // The dropped elements open around the read position, innermost last.
    std::vector<std::string> dropped;
    const std::size_t n = html.size();
    std::size_t i = 0;
    while (i < n) {
        const std::size_t lt = html.find('<', i);
        if (dropped.empty())
            out.text(std::string_view(html).substr(i, (lt == std::string::npos ? n : lt) - i));
        if (lt == std::string::npos) break;
        i = lt;
        // Tested before other tags because a comment may contain '>'. One that is not closed takes
        // the rest of the page.
        if (html.compare(i, 4, "<!--") == 0) {
            const std::size_t end = html.find("-->", i + 4);
            i = end == std::string::npos ? n : end + 3;
            continue;
        }
        const char next = i + 1 < n ? html[i + 1] : '\0';
        if (next == '!' || next == '?') {
            const std::size_t end = html.find('>', i);
            i = end == std::string::npos ? n : end + 1;
            continue;
        }
        const std::size_t close = html.find('>', i + 1);
        if (close == std::string::npos) {
            // No tag can end any more: the rest is text.
            if (dropped.empty()) out.text(std::string_view(html).substr(i));
            break;
        }
        // A '<' before anything but a letter or slash is text, as in "a < b". Only that character
        // is consumed; the scan goes on right behind it.
        if (!(std::isalpha(static_cast<unsigned char>(next)) || next == '/')) {
            if (dropped.empty()) out.text("<");
            ++i;
            continue;
        }
        const Tag tag = parseTag(std::string_view(html).substr(i + 1, close - i - 1));
        i = close + 1;
        if (tag.name.empty()) continue;
        if (!dropped.empty()) {
            // A body ends a head that was never closed.
            if (!tag.closing && tag.name == "body" && dropped.front() == "head") {
                dropped.clear();
                continue;
            }
            if (tag.closing) {
                // Only the innermost dropped element can be closed; other end tags in there are
                // ignored.
                if (tag.name == dropped.back()) dropped.pop_back();
                continue;
            }
        } else if (!kDropped.count(tag.name)) {
            applyTag(out, tag);
            continue;
        }
        // Reached for a dropped element at the top or inside another one. Nested ones are stacked
        // too, so with two objects open the first "</object>" does not bring the text back.
        if (tag.closing || tag.selfClosing || !kDropped.count(tag.name) || kVoid.count(tag.name)) continue;
        dropped.push_back(tag.name);
        // Jumps over the content, so that a '<' within a script is not taken for a tag.
        if (kRawText.count(tag.name)) i = rawTextEnd(html, i, tag.name);
    }
    out.finish();
    // A member of a local object is not moved by a plain return, so the move is spelled out to
    // avoid copying the blocks.
    return std::move(out.blocks);
}

namespace {

struct Address {
    std::string scheme, authority, path, rest;  // rest: "?query#fragment"
};

// Accepts only http and https addresses with a non-empty authority, which keeps any port. The path
// comes back starting with '/', which resolveUrl relies on, even where a query follows the host
// directly.
std::optional<Address> splitAddress(const std::string& url) {
    const std::size_t colon = url.find("://");
    if (colon == std::string::npos || colon == 0) return std::nullopt;
    Address a;
    a.scheme = lower(url.substr(0, colon));
    if (a.scheme != "http" && a.scheme != "https") return std::nullopt;
    const std::size_t hostStart = colon + 3;
    const std::size_t pathStart = url.find_first_of("/?#", hostStart);
    a.authority =
        url.substr(hostStart, pathStart == std::string::npos ? std::string::npos : pathStart - hostStart);
    if (a.authority.empty()) return std::nullopt;
    if (pathStart == std::string::npos) {
        a.path = "/";
        return a;
    }
    const std::size_t restStart = url.find_first_of("?#", pathStart);
    a.path =
        url.substr(pathStart, restStart == std::string::npos ? std::string::npos : restStart - pathStart);
    if (a.path.empty()) a.path = "/";
    if (restStart != std::string::npos) a.rest = url.substr(restStart);
    return a;
}

// Removes "." and ".." segments; ".." never climbs above the root.
std::string normalisePath(const std::string& path) {
    std::vector<std::string> segments;
    std::size_t i = 1;
    // The path starts with '/', so reading begins at 1. Including the end position yields an empty
    // last segment for "/a/", which keeps its final slash; "/a/b/../c" becomes "/a/c".
    while (i <= path.size()) {
        std::size_t slash = path.find('/', i);
        if (slash == std::string::npos) slash = path.size();
        const std::string segment = path.substr(i, slash - i);
        const bool last = slash == path.size();
        if (segment == "..") {
            if (!segments.empty()) segments.pop_back();
            // A final ".." or "." names a directory, so an empty segment keeps the slash:
            // "/a/b/.." gives "/a/".
            if (last) segments.emplace_back();
        } else if (segment == ".") {
            if (last) segments.emplace_back();
        } else {
            segments.push_back(segment);
        }
        i = slash + 1;
    }
    std::string out;
    for (const std::string& s : segments) out += "/" + s;
    return out.empty() ? "/" : out;
}

}  // namespace

std::string resolveUrl(const std::string& base, const std::string& ref) {
    const std::string r = trim(ref);
    const std::optional<Address> b = splitAddress(base);
    // A scheme of its own: only http and https addresses stand.
    const std::size_t schemeEnd = r.find(':');
    const std::size_t firstStop = r.find_first_of("/?#");
    // A colon counts as a scheme's end only before the first '/', '?' or '#', so "a/b:c" stays
    // relative. This branch needs no valid base, and other schemes give "".
    if (schemeEnd != std::string::npos && (firstStop == std::string::npos || schemeEnd < firstStop)) {
        const std::optional<Address> own = splitAddress(r);
        return own ? own->scheme + "://" + own->authority + normalisePath(own->path) + own->rest : "";
    }
    if (!b || r.empty()) return "";
    // With the scheme added, the second call ends in the branch above, so it goes no deeper.
    if (r.rfind("//", 0) == 0) return resolveUrl(base, b->scheme + ":" + r);
    const std::string origin = b->scheme + "://" + b->authority;
    if (r[0] == '?') return origin + b->path + r;
    // A fragment keeps the base's query and replaces its fragment: "?q=1#top" with "#end" gives
    // "?q=1#end".
    if (r[0] == '#') return origin + b->path + b->rest.substr(0, b->rest.find('#')) + r;
    const std::size_t restStart = r.find_first_of("?#");
    const std::string refPath = r.substr(0, restStart);
    const std::string refRest = restStart == std::string::npos ? "" : r.substr(restStart);
    // refPath has a first character: r is not empty, and a leading '?' or '#' has already
    // returned.
    if (refPath[0] == '/') return origin + normalisePath(refPath) + refRest;
    // The base path up to its last slash: "/a/b.html" with "../c.png" gives "/a/../c.png",
    // normalised to "/c.png".
    const std::string directory = b->path.substr(0, b->path.rfind('/') + 1);
    return origin + normalisePath(directory + refPath) + refRest;
}

}  // namespace rt
