// The small HTML subset of text fields: <br>, <br/>, line breaks, <font
// color size>, <b>, <i>, <u>, <p>, and entities, parsed into styled runs.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct TextRun {
    std::string text;  // UTF-8; "\n" for line breaks
    std::optional<std::uint32_t> color;
    std::optional<double> size;
    bool bold = false;
    bool italic = false;
    bool underline = false;
};

// The font sizes markup may ask for; larger ones are cut to the largest.
inline constexpr double kMinHtmlFontSize = 1;
inline constexpr double kMaxHtmlFontSize = 1000;

// Unknown tags are dropped and their text kept; a '<' that opens no tag is
// text. A font size that is not a finite positive number is ignored.
std::vector<TextRun> parseHtmlText(const std::string& html);
// "#rrggbb", "0xrrggbb" or bare hex digits; nullopt when not hex.
std::optional<std::uint32_t> parseHtmlColor(const std::string& value);
// The text with <, > and & escaped, so that it reads back unchanged as HTML.
std::string escapeHtmlText(const std::string& text);

}  // namespace rt
