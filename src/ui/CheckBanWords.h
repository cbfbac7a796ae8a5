// Whether a text the player typed for others may be sent: not when it holds
// a word of the shipped banned-word list. The list is read on the first
// check and kept; matching is exact and case-sensitive, in UTF-16 units.
#pragma once

#include <string>
#include <vector>

namespace ui {

class CheckBanWords {
public:
    CheckBanWords() = delete;

    // True as soon as one non-empty listed word occurs in the text. Throws
    // what global::EmbedData::wc() throws while the list is not loaded.
    static bool isBad(const std::string& text);
    // The text with every occurrence of each non-empty listed word, in list
    // order on the text as changed so far, replaced by one "*" per UTF-16
    // unit of the word.
    static std::string check(const std::string& text);

    // The list in file order, loaded when it is not yet.
    static std::vector<std::string> words();
    // Forgets the list, so that the next check reads the file again: the
    // state of a fresh process.
    static void reset();
};

}  // namespace ui
