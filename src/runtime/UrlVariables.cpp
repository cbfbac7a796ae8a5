/*
 * Turns name/value pairs into URL text and back. The initializer-list constructor and decode()
 * both go through set(), so a name is held once and a later duplicate overwrites the value in the
 * first one's place. Lookups scan pairs_ from the front. toString() escapes both sides, so a '&'
 * or '=' inside a name or value is not taken for a separator when decode() splits the text again.
 */
#include "runtime/UrlVariables.h"

#include <algorithm>

namespace rt {

namespace {

bool isUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == '~';
}

// Gives -1 for a character that is no hex digit, by which unescape() tells an escape from a stray
// '%'.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

UrlVariables::UrlVariables(std::initializer_list<std::pair<std::string, std::string>> pairs) {
    for (const auto& [name, value] : pairs) set(name, value);
}

void UrlVariables::set(const std::string& name, std::string value) {
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.first == name; });
    if (it != pairs_.end())
        it->second = std::move(value);
    else
        pairs_.emplace_back(name, std::move(value));
}

std::optional<std::string> UrlVariables::get(const std::string& name) const {
    for (const auto& [n, v] : pairs_)
        if (n == name) return v;
    return std::nullopt;
}

bool UrlVariables::remove(const std::string& name) {
    auto it = std::find_if(pairs_.begin(), pairs_.end(), [&](const auto& p) { return p.first == name; });
    if (it == pairs_.end()) return false;
    pairs_.erase(it);
    return true;
}

std::string UrlVariables::toString() const {
    std::string out;
    for (const auto& [name, value] : pairs_) {
        if (!out.empty()) out += '&';
        out += escape(name);
        out += '=';
        out += escape(value);
    }
    return out;
}

UrlVariables UrlVariables::decode(std::string_view text) {
    UrlVariables vars;
    while (!text.empty()) {
        std::size_t amp = text.find('&');
        std::string_view pair = text.substr(0, amp);
        // Drops the pair just read with its '&'; after the last pair the rest is empty, which ends
        // the loop.
        text = amp == std::string_view::npos ? std::string_view{} : text.substr(amp + 1);
        if (pair.empty()) continue;
        // Only the first '=' splits: "a=b=c" gives the name "a" and the value "b=c".
        std::size_t eq = pair.find('=');
        std::string name = unescape(pair.substr(0, eq));
        std::string value = eq == std::string_view::npos ? std::string{} : unescape(pair.substr(eq + 1));
        vars.set(name, std::move(value));
    }
    return vars;
}

std::string UrlVariables::escape(std::string_view text) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Unsigned, so that a byte from 0x80 up cannot give a negative index into hex: 0xE9 gives
        // 14 and 9, hence "%E9".
        auto c = static_cast<unsigned char>(ch);
        if (isUnreserved(c)) {
            out += ch;
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0x0F];
        }
    }
    return out;
}

std::string UrlVariables::unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A literal plus survives a round trip because escape() writes it as "%2B".
        if (c == '+') {
            out += ' ';
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
            i += 2;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace rt
