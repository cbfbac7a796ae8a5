/*
 * Turns a small HTML markup into runs of styled text, and escapes plain text for the way back.
 * parseHtmlText() makes one pass over the input, gathering characters and decoded entities in a
 * buffer that is flushed at each tag, before the tag can change the style. Tags are cut apart by
 * parseTag(), and styles nest on a stack whose top applies to the text being written. Malformed
 * markup raises no error: it stays text or is ignored.
 */
#include "runtime/HtmlText.h"

#include "runtime/Utf8.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>

namespace rt {

namespace {

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Decodes the entity starting at html[i] == '&'; advances i past it.
bool decodeEntity(const std::string& html, std::size_t& i, std::string& out) {
    std::size_t semi = html.find(';', i);
    // Bounds the name to 9 characters, enough for "&#x10FFFF;", so that a lone '&' does not pair
    // with a distant ';'.
    if (semi == std::string::npos || semi - i > 10) return false;
    std::string name = html.substr(i + 1, semi - i - 1);
    static const std::map<std::string, std::string> named = {
        {"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", "\xC2\xA0"}};
    if (auto it = named.find(lower(name)); it != named.end()) {
        out += it->second;
    } else if (name.size() > 1 && name[0] == '#') {
        bool hex = name[1] == 'x' || name[1] == 'X';
        std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty()) return false;
        char* end = nullptr;
        unsigned long cp = std::strtoul(digits.c_str(), &end, hex ? 16 : 10);
        // strtoul must use up all the digits: "&#65;" is read in base 10 and "&#x41;" in base 16,
        // both giving 'A'. Zero and values past 0x10FFFF are refused. After a refusal i and out
        // are still untouched, so the caller can keep the '&' as text.
        if (*end != '\0' || cp == 0 || cp >= 0x110000) return false;
        appendUtf8(out, static_cast<std::uint32_t>(cp));
    } else {
        return false;
    }
    i = semi + 1;
    return true;
}

struct Tag {
    std::string name;
    bool closing = false;
    std::map<std::string, std::string> attrs;
};

// Works on the text between '<' and '>'. Names and keys are lowered, values kept as written; a key
// without '=' gets an empty value and a repeated key keeps its last one.
Tag parseTag(const std::string& body) {
    Tag tag;
    std::size_t i = 0, n = body.size();
    auto skipSpace = [&] {
        while (i < n && std::isspace(static_cast<unsigned char>(body[i]))) ++i;
    };
    skipSpace();
    if (i < n && body[i] == '/') {
        tag.closing = true;
        ++i;
    }
    std::size_t start = i;
    while (i < n && !std::isspace(static_cast<unsigned char>(body[i])) && body[i] != '/') ++i;
    tag.name = lower(body.substr(start, i - start));
    while (i < n) {
        skipSpace();
        start = i;
        while (i < n && body[i] != '=' && !std::isspace(static_cast<unsigned char>(body[i])) &&
               body[i] != '/')
            ++i;
        std::string key = lower(body.substr(start, i - start));
        skipSpace();
        std::string value;
        if (i < n && body[i] == '=') {
            ++i;
            skipSpace();
            if (i < n && (body[i] == '"' || body[i] == '\'')) {
                char q = body[i++];
                start = i;
                while (i < n && body[i] != q) ++i;
                value = body.substr(start, i - start);
                if (i < n) ++i;
            } else {
                start = i;
                while (i < n && !std::isspace(static_cast<unsigned char>(body[i]))) ++i;
                value = body.substr(start, i - start);
            }
        }
        if (!key.empty()) tag.attrs[key] = value;
        // A slash ends a key without being consumed and would hold the loop in place: for "br/" i
        // stays at 2 until this step moves it past the end.
        if (start == i && (i >= n || body[i] == '/')) ++i;
    }
    return tag;
}

}  // namespace

std::optional<std::uint32_t> parseHtmlColor(const std::string& value) {
    std::string v = value;
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.front()))) v.erase(v.begin());
    while (!v.empty() && std::isspace(static_cast<unsigned char>(v.back()))) v.pop_back();
    if (!v.empty() && v[0] == '#')
        v = v.substr(1);
    else if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X'))
        v = v.substr(2);
    // Eight digits at most fit 32 bits; the mask below then drops the top two, so "80FF0000" gives
    // 0xFF0000.
    if (v.empty() || v.size() > 8) return std::nullopt;
    for (char c : v)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    return static_cast<std::uint32_t>(std::strtoul(v.c_str(), nullptr, 16) & 0xFFFFFF);
}

std::vector<TextRun> parseHtmlText(const std::string& html) {
    std::vector<TextRun> runs;
    // The bottom entry is the default style and is never popped, so styles.back() is valid
    // throughout.
    std::vector<TextRun> styles{TextRun{}};
    bool pendingBreak = false;

    auto emit = [&](const std::string& text) {
        if (text.empty()) return;
        const TextRun& style = styles.back();
        // Neighbouring text of equal style shares a run: "a<b></b>b" gives the single run "ab".
        if (runs.empty() || runs.back().color != style.color || runs.back().size != style.size ||
            runs.back().bold != style.bold || runs.back().italic != style.italic ||
            runs.back().underline != style.underline) {
            TextRun r = style;
            r.text.clear();
            runs.push_back(std::move(r));
        }
        runs.back().text += text;
    };
    auto text = [&](const std::string& t) {
        if (pendingBreak) {
            pendingBreak = false;
            emit("\n");
        }
        emit(t);
    };

    std::size_t i = 0, n = html.size();
    std::string pending;
    auto flush = [&] {
        text(pending);
        pending.clear();
    };
    while (i < n) {
        char c = html[i];
        if (c == '<') {
            std::size_t close = html.find('>', i + 1);
            if (close == std::string::npos) {
                // Without a '>' the rest is kept as it stands, entities included.
                pending += html.substr(i);
                break;
            }
            flush();
            Tag tag = parseTag(html.substr(i + 1, close - i - 1));
            i = close + 1;
            if (tag.name == "br") {
                text("\n");
            } else if (tag.name == "p") {
                // The break is only noted here; the next text() call writes it ahead of its own
                // text. Nothing is noted while no run exists, so an empty first paragraph adds no
                // line.
                if (tag.closing) pendingBreak = !runs.empty();
            } else if (tag.name == "font" || tag.name == "b" || tag.name == "i" || tag.name == "u") {
                if (tag.closing) {
                    // A closing tag takes off the newest style whatever its name, and a surplus
                    // one does nothing.
                    if (styles.size() > 1) styles.pop_back();
                    continue;
                }
                TextRun s = styles.back();
                if (tag.name == "b") s.bold = true;
                if (tag.name == "i") s.italic = true;
                if (tag.name == "u") s.underline = true;
                if (tag.name == "font") {
                    if (auto it = tag.attrs.find("color"); it != tag.attrs.end())
                        if (auto col = parseHtmlColor(it->second)) s.color = col;
                    if (auto it = tag.attrs.find("size"); it != tag.attrs.end()) {
                        char* end = nullptr;
                        double sz = std::strtod(it->second.c_str(), &end);
                        // strtod stops where the number ends, so "12px" gives 12; "5000" is cut to
                        // 1000 and "0.5" raised to 1.
                        if (end != it->second.c_str() && std::isfinite(sz) && sz > 0)
                            s.size = std::clamp(sz, kMinHtmlFontSize, kMaxHtmlFontSize);
                    }
                }
                styles.push_back(std::move(s));
            }
            continue;
        }
        if (c == '&') {
            std::string decoded;
            if (decodeEntity(html, i, decoded)) {
                pending += decoded;
                continue;
            }
        }
        if (c == '\r') {
            pending += '\n';
            // CR LF counts as one break, and so does a lone CR.
            i += (i + 1 < n && html[i + 1] == '\n') ? 2 : 1;
            continue;
        }
        pending += c;
        ++i;
    }
    flush();
    return runs;
}

// Quotes stay as they are, so the result fits between tags, not inside an attribute value.
std::string escapeHtmlText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (c == '&')
            out += "&amp;";
        else
            out += c;
    }
    return out;
}

}  // namespace rt
