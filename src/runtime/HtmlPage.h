// A web page's HTML read into the blocks the web view lays out one under
// another: headings, paragraphs, list items and pictures, their text in the
// text fields' HTML subset (HtmlText.h). Nothing the page names runs.
#pragma once

#include <string>
#include <vector>

namespace rt {

struct HtmlBlock {
    enum class Kind { Heading, Paragraph, ListItem, Picture };
    Kind kind = Kind::Paragraph;
    // A heading's level (1 to 6); a list item's depth (1 for an outer list).
    int level = 0;
    // A list item's mark: "•" in an unordered list, "3." in an ordered one.
    std::string marker;
    // The text in the text fields' subset: <b>, <i>, <u>, <font color>, <br>.
    std::string html;
    // A picture's address as the page writes it, and its width and height
    // attributes (0 when absent or not a positive number).
    std::string src;
    double width = 0;
    double height = 0;
};

// Scripts, styles, the head, forms and their controls, embedded objects and
// frames are dropped with their content; a link keeps its text only; other
// unknown tags are dropped and their text kept. Blocks without text are left out.
std::vector<HtmlBlock> parseHtmlPage(const std::string& html);

// `ref` resolved against the absolute address `base`: absolute, scheme-relative,
// root-relative or relative with "." and ".." segments. "" when the result is
// not an http or https address.
std::string resolveUrl(const std::string& base, const std::string& ref);

}  // namespace rt
