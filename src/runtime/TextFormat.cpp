/*
 * Overlays one set of optional text properties on another and supplies a fully specified base set,
 * so any chain of merges onto that base leaves no property unset.
 */
#include "runtime/TextFormat.h"

namespace rt {

namespace {

template <class T>
void take(std::optional<T>& into, const std::optional<T>& from) {
    // An unset source is skipped, so merging cannot clear a property: bold true merged with an
    // unset bold stays true, while an explicit false overwrites it.
    if (from) into = from;
}

}  // namespace

void TextFormat::merge(const TextFormat& o) {
    take(align, o.align);
    take(blockIndent, o.blockIndent);
    take(bold, o.bold);
    take(bullet, o.bullet);
    take(color, o.color);
    take(font, o.font);
    take(indent, o.indent);
    take(italic, o.italic);
    take(kerning, o.kerning);
    take(leading, o.leading);
    take(leftMargin, o.leftMargin);
    take(letterSpacing, o.letterSpacing);
    take(rightMargin, o.rightMargin);
    take(size, o.size);
    take(tabStops, o.tabStops);
    take(target, o.target);
    take(underline, o.underline);
    take(url, o.url);
}

TextFormat TextFormat::defaults() {
    TextFormat f;
    f.align = TextFormatAlign::LEFT;
    f.blockIndent = 0;
    f.bold = false;
    f.bullet = false;
    f.color = 0x000000;
    f.font = "WenQuanYi Micro Hei";
    f.indent = 0;
    f.italic = false;
    f.kerning = false;
    f.leading = 0;
    f.leftMargin = 0;
    f.letterSpacing = 0;
    f.rightMargin = 0;
    f.size = 12;
    f.tabStops = std::vector<int>{};
    f.target = "";
    f.underline = false;
    f.url = "";
    return f;
}

}  // namespace rt
