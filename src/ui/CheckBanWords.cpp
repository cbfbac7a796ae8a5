/*
 * Searches texts for listed words and can star them out. Text and list are both turned into UTF-16
 * units, compared there, and results are turned back into UTF-8. The checks and words() get the
 * list through loadedWords, which parses the embedded bytes once and keeps the result in a static
 * until reset.
 */
#include "ui/CheckBanWords.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "global/EmbedData.h"
#include "runtime/Utf8.h"

namespace ui {

namespace {

struct WordList {
    bool loaded = false;
    std::vector<std::u16string> words;
};

WordList& list() {
    static WordList state;
    return state;
}

std::u16string toUtf16(const std::string& text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::uint32_t cp : rt::decodeUtf8(text)) {
        // A code point past 0xFFFF becomes two units: 0x1F600 less 0x10000 is 0xF600, giving
        // 0xD83D and 0xDE00.
        if (cp >= 0x10000) {
            cp -= 0x10000;
            units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            units.push_back(static_cast<char16_t>(cp));
        }
    }
    return units;
}

std::string toUtf8(const std::u16string& units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t cp = units[i];
        // Joins a high and a low unit and steps over the second; a half without its partner
        // becomes U+FFFD.
        if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++i] - 0xDC00);
        else if (cp >= 0xD800 && cp < 0xE000)
            cp = 0xFFFD;
        rt::appendUtf8(text, cp);
    }
    return text;
}

const std::vector<std::u16string>& loadedWords() {
    WordList& state = list();
    if (state.loaded) return state.words;
    const std::vector<std::uint8_t> bytes = global::EmbedData::wc();
    std::string text(bytes.begin(), bytes.end());
    // A leading byte order mark would otherwise become part of the first word and keep it from
    // matching.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    std::erase(text, '\r');

    std::vector<std::u16string> words;
    std::unordered_set<std::u16string> seen;
    for (std::size_t from = 0;;) {
        const std::size_t end = text.find('\n', from);
        // On the last line end is npos, and substr cuts the oversized length at the end of the
        // text. A final newline therefore yields one empty word, which the checks skip.
        std::u16string word = toUtf16(text.substr(from, end - from));
        if (seen.insert(word).second) words.push_back(std::move(word));
        if (end == std::string::npos) break;
        from = end + 1;
    }
    state.words = std::move(words);
    // Set only after the parse, so a throw on the way leaves the list unloaded and the next call
    // tries again.
    state.loaded = true;
    return state.words;
}

}  // namespace

bool CheckBanWords::isBad(const std::string& text) {
    const auto& words = loadedWords();
    const std::u16string units = toUtf16(text);
    return std::any_of(words.begin(), words.end(), [&](const std::u16string& word) {
        return !word.empty() && units.find(word) != std::u16string::npos;
    });
}

std::string CheckBanWords::check(const std::string& text) {
    const auto& words = loadedWords();
    std::u16string units = toUtf16(text);
    for (const std::u16string& word : words) {
        // An empty word matches everywhere and has length zero, so the loop below would never move
        // on.
        if (word.empty()) continue;
        const std::u16string stars(word.size(), u'*');
        // Stars take as many units as the word, so positions stay valid, and the search resumes
        // behind them: "aa" in "aaa" gives "**a".
        for (std::size_t at = units.find(word); at != std::u16string::npos;
             at = units.find(word, at + stars.size()))
            units.replace(at, word.size(), stars);
    }
    return toUtf8(units);
}

std::vector<std::string> CheckBanWords::words() {
    std::vector<std::string> out;
    for (const std::u16string& word : loadedWords()) out.push_back(toUtf8(word));
    return out;
}

void CheckBanWords::reset() {
    list() = WordList{};
}

}  // namespace ui
