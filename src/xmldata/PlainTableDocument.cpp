#include "xmldata/PlainTableDocument.h"

#include <array>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <cstring>
#include <utility>

namespace xmldata {

namespace {

// Byte classes. Names are ASCII only here (the full parser takes the rest);
// a value ends at its quote and stops the fast scan at '&' (an entity), '<'
// and the control bytes (tabs and line ends, which the full parser turns
// into spaces, and NUL).
enum : std::uint8_t { kSpace = 1, kNameStart = 2, kName = 4, kValueStop = 8 };

constexpr std::array<std::uint8_t, 256> makeClasses() {
    std::array<std::uint8_t, 256> c{};
    for (int b = 0; b < 0x20; ++b) c[b] |= kValueStop;
    for (char b : {' ', '\t', '\r', '\n'}) c[static_cast<unsigned char>(b)] |= kSpace;
    for (int b = 'a'; b <= 'z'; ++b) c[b] |= kNameStart | kName;
    for (int b = 'A'; b <= 'Z'; ++b) c[b] |= kNameStart | kName;
    for (int b = '0'; b <= '9'; ++b) c[b] |= kName;
    for (char b : {'_', ':'}) c[static_cast<unsigned char>(b)] |= kNameStart | kName;
    for (char b : {'-', '.'}) c[static_cast<unsigned char>(b)] |= kName;
    for (char b : {'&', '<', '"', '\''}) c[static_cast<unsigned char>(b)] |= kValueStop;
    return c;
}
constexpr std::array<std::uint8_t, 256> kClasses = makeClasses();

bool is(char c, std::uint8_t cls) {
    return (kClasses[static_cast<unsigned char>(c)] & cls) != 0;
}

bool startsWith(const char* at, const char* end, std::string_view text) {
    return static_cast<std::size_t>(end - at) >= text.size() &&
           std::memcmp(at, text.data(), text.size()) == 0;
}

// The declaration's encoding, when it names one, must be UTF-8: the full
// parser reads the document in the encoding the declaration names.
bool declaresUtf8OrNothing(std::string_view declaration) {
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos) return true;
    if (declaration.find("encoding", at + 1) != std::string_view::npos) return false;
    std::string_view rest = declaration.substr(at + 8);
    for (std::string_view form : {"=\"UTF-8\"", "=\"utf-8\"", "='UTF-8'", "='utf-8'"})
        if (rest.substr(0, form.size()) == form) return true;
    return false;
}

const char* skipSpace(const char* at, const char* end) {
    while (at != end && is(*at, kSpace)) ++at;
    return at;
}

// The end of the name that starts at `at`: the first byte that is not a name byte.
inline const char* nameEnd(const char* at, const char* end) {
#if defined(__SSE2__)
    const __m128i caseBit = _mm_set1_epi8(0x20);
    const __m128i a = _mm_set1_epi8('a');
    const __m128i letters = _mm_set1_epi8(25);
    const __m128i zero = _mm_set1_epi8('0');
    const __m128i digits = _mm_set1_epi8(9);
    const __m128i underscore = _mm_set1_epi8('_');
    const __m128i colon = _mm_set1_epi8(':');
    const __m128i dash = _mm_set1_epi8('-');
    const __m128i dot = _mm_set1_epi8('.');
    while (end - at >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        // Unsigned ranges: x - low <= span, as max(x - low, span) == span.
        const __m128i letter = _mm_sub_epi8(_mm_or_si128(v, caseBit), a);
        __m128i name = _mm_cmpeq_epi8(_mm_max_epu8(letter, letters), letters);
        const __m128i digit = _mm_sub_epi8(v, zero);
        name = _mm_or_si128(name, _mm_cmpeq_epi8(_mm_max_epu8(digit, digits), digits));
        name = _mm_or_si128(name, _mm_or_si128(_mm_cmpeq_epi8(v, underscore), _mm_cmpeq_epi8(v, colon)));
        name = _mm_or_si128(name, _mm_or_si128(_mm_cmpeq_epi8(v, dash), _mm_cmpeq_epi8(v, dot)));
        if (const int other = _mm_movemask_epi8(name) ^ 0xffff)
            return at + __builtin_ctz(static_cast<unsigned>(other));
        at += 16;
    }
#endif
    while (at != end && is(*at, kName)) ++at;
    return at;
}

// The first byte at or after `at` that ends the fast scan of a value: a
// quote, '&', '<' or a control byte; `end` when there is none.
inline const char* valueStop(const char* at, const char* end) {
#if defined(__SSE2__)
    const __m128i quote = _mm_set1_epi8('"');
    const __m128i apostrophe = _mm_set1_epi8('\'');
    const __m128i amp = _mm_set1_epi8('&');
    const __m128i less = _mm_set1_epi8('<');
    const __m128i control = _mm_set1_epi8(0x1f);
    while (end - at >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        __m128i hit = _mm_or_si128(_mm_cmpeq_epi8(v, quote), _mm_cmpeq_epi8(v, apostrophe));
        hit = _mm_or_si128(hit, _mm_or_si128(_mm_cmpeq_epi8(v, amp), _mm_cmpeq_epi8(v, less)));
        // Unsigned v <= 0x1f: max(v, 0x1f) == 0x1f.
        hit = _mm_or_si128(hit, _mm_cmpeq_epi8(_mm_max_epu8(v, control), control));
        if (const int mask = _mm_movemask_epi8(hit)) return at + __builtin_ctz(static_cast<unsigned>(mask));
        at += 16;
    }
#endif
    while (at != end && !is(*at, kValueStop)) ++at;
    return at;
}

}  // namespace

// At "<!--": past the next "-->".
const char* PlainTableDocument::skipComment(const char* at) const {
    for (const char* p = at + 4; end_ - p >= 3; ++p) {
        p = static_cast<const char*>(std::memchr(p, '-', static_cast<std::size_t>(end_ - p - 2)));
        if (!p) return nullptr;
        // The full parser ends the document at a NUL byte, even in a comment.
        if (p[1] == '-' && p[2] == '>')
            return std::memchr(at + 4, '\0', static_cast<std::size_t>(p - at - 4)) ? nullptr : p + 3;
    }
    return nullptr;
}

// At the byte after the opening quote, `p` at the first stop byte of the
// value that is not its quote: the value resolved up to the closing quote.
const char* PlainTableDocument::value(const char* at, const char* p, char quote, Attribute& attribute) {
    const char* const start = at;
    if (*p != '&' && *p != '"' && *p != '\'') return nullptr;
    // The other quote belongs to the value; an entity is resolved into the
    // side buffer, which holds the value whole.
    if (!resolved_) resolved_ = std::make_unique_for_overwrite<char[]>(documentSize_);
    char* const out = resolved_.get() + resolvedSize_;
    std::size_t size = static_cast<std::size_t>(p - start);
    std::memcpy(out, start, size);
    while (true) {
        if (p == end_) return nullptr;
        const char c = *p;
        if (c == quote) break;
        if (c == '&') {
            static constexpr std::pair<std::string_view, char> kEntities[] = {
                {"&lt;", '<'}, {"&gt;", '>'}, {"&amp;", '&'}, {"&quot;", '"'}, {"&apos;", '\''}};
            bool known = false;
            for (const auto& [entity, resolved] : kEntities)
                if (startsWith(p, end_, entity)) {
                    out[size++] = resolved;
                    p += entity.size();
                    known = true;
                    break;
                }
            if (!known) return nullptr;
            continue;
        }
        if (is(c, kValueStop) && c != '"' && c != '\'') return nullptr;
        out[size++] = c;
        ++p;
    }
    attribute.value = out;
    attribute.valueSize = static_cast<std::uint32_t>(size);
    resolvedSize_ += size;
    return p + 1;
}

// After an element's name: its attributes (kept when `keep`), then "/>" or ">".
PlainTableDocument::Tag PlainTableDocument::attributes(const char*& at, bool keep) {
    const char* p = at;
    const char* const end = end_;
    while (true) {
        const char* const before = p;
        p = skipSpace(p, end);
        if (p == end) return Tag::Refused;
        if (*p == '/') {
            if (end - p < 2 || p[1] != '>') return Tag::Refused;
            at = p + 2;
            return Tag::SelfClosed;
        }
        if (*p == '>') {
            at = p + 1;
            return Tag::Open;
        }
        if (p == before || !is(*p, kNameStart)) return Tag::Refused;
        Attribute attribute;
        attribute.name = p;
        p = nameEnd(p, end);
        attribute.nameSize = static_cast<std::uint32_t>(p - attribute.name);
        if (p != end && *p != '=') p = skipSpace(p, end);
        if (p == end || *p != '=') return Tag::Refused;
        ++p;
        if (p != end && *p != '"' && *p != '\'') p = skipSpace(p, end);
        if (p == end || (*p != '"' && *p != '\'')) return Tag::Refused;
        const char quote = *p++;
        // Most values hold no entity and no other quote: they end at the first stop byte.
        const char* stop = valueStop(p, end);
        if (stop == end) return Tag::Refused;
        if (*stop == quote) {
            attribute.value = p;
            attribute.valueSize = static_cast<std::uint32_t>(stop - p);
            p = stop + 1;
        } else if (!(p = value(p, stop, quote, attribute))) {
            return Tag::Refused;
        }
        if (p != end && !is(*p, kSpace) && *p != '/' && *p != '>') return Tag::Refused;
        if (keep) attributes_.push_back(attribute);
    }
}

bool PlainTableDocument::read(std::string_view bytes) {
    const char* at = bytes.data();
    const char* const end = at + bytes.size();
    end_ = end;
    documentSize_ = bytes.size();
    attributes_.clear();
    rowEnds_.clear();
    resolved_.reset();
    resolvedSize_ = 0;
    // Rough counts (an attribute per 12 bytes, a row per 64), so that the
    // lists of a table of short values grow once at most.
    attributes_.reserve(bytes.size() / 12);
    rowEnds_.reserve(bytes.size() / 64);
    auto refuse = [this] {
        attributes_.clear();
        rowEnds_.clear();
        return false;
    };

    if (startsWith(at, end, "<?xml")) {
        if (end - at < 6 || !is(at[5], kSpace)) return refuse();
        const char* close = nullptr;
        for (const char* p = at + 5; end - p >= 2; ++p) {
            if (*p == '<' || *p == '\0') return refuse();
            if (p[0] == '?' && p[1] == '>') {
                close = p;
                break;
            }
        }
        if (!close || !declaresUtf8OrNothing(std::string_view(at, static_cast<std::size_t>(close - at))))
            return refuse();
        at = close + 2;
    }
    // Before the root: white space and comments.
    while (true) {
        at = skipSpace(at, end);
        if (!startsWith(at, end, "<!--")) break;
        if (!(at = skipComment(at))) return refuse();
    }
    if (end - at < 2 || *at != '<' || !is(at[1], kNameStart)) return refuse();
    const char* const rootName = ++at;
    while (at != end && is(*at, kName)) ++at;
    const std::string_view root(rootName, static_cast<std::size_t>(at - rootName));
    const Tag rootTag = attributes(at, false);
    if (rootTag == Tag::Refused) return refuse();
    if (rootTag == Tag::Open) {
        // The root's content: rows, comments and white space up to its end tag.
        while (true) {
            at = skipSpace(at, end);
            if (end - at < 2 || *at != '<') return refuse();
            if (at[1] == '/') {
                at += 2;
                if (!startsWith(at, end, root)) return refuse();
                at = skipSpace(at + root.size(), end);
                if (at == end || *at != '>') return refuse();
                ++at;
                break;
            }
            if (at[1] == '!') {
                if (!startsWith(at, end, "<!--") || !(at = skipComment(at))) return refuse();
                continue;
            }
            if (end - at < 6 || std::memcmp(at + 1, "node", 4) != 0 || is(at[5], kName)) return refuse();
            at += 5;
            const Tag row = attributes(at, true);
            if (row == Tag::Refused) return refuse();
            if (row == Tag::Open) {
                at = skipSpace(at, end);
                if (!startsWith(at, end, "</node")) return refuse();
                at = skipSpace(at + 6, end);
                if (at == end || *at != '>') return refuse();
                ++at;
            }
            rowEnds_.push_back(static_cast<std::uint32_t>(attributes_.size()));
        }
    }
    // After the root: white space and comments only.
    while (true) {
        at = skipSpace(at, end);
        if (at == end) return true;
        if (!startsWith(at, end, "<!--") || !(at = skipComment(at))) return refuse();
    }
}

}  // namespace xmldata
