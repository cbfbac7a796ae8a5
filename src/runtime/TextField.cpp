/*
 * Lays out text with Pango, draws it with cairo and filters typed input. text_ holds the plain
 * text and runs_ the same text cut into styled pieces; their byte lengths must add up to text_,
 * because attribute ranges are counted from them. Setters that alter the layout end in changed(),
 * which marks it dirty, and layout() rebuilds it when a size is asked for or text is drawn. Typed
 * text passes a cancelable event, the restrict ranges and the length limit before setText() stores
 * it and CHANGE is dispatched.
 */
#include "runtime/TextField.h"

#include <cairo.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

#include "runtime/Event.h"
#include "runtime/KeyboardEvent.h"
#include "runtime/Renderer.h"
#include "runtime/TextEvent.h"
#include "runtime/Utf8.h"

namespace rt {

namespace {

// Every field is drawn in the bundled CJK font whatever font the format names,
// so that text looks and measures the same on every machine.
constexpr const char* kFontFamily = "WenQuanYi Micro Hei";
// Pixels kept free between each edge of the box and the text; automatic sizing adds it twice per
// axis.
constexpr double kGutter = 2;

// One context serves all fields; it is made on first use and kept until the process ends.
PangoContext* sharedContext() {
    static PangoContext* context = [] {
        PangoContext* c = pango_font_map_create_context(pango_cairo_font_map_get_default());
        cairo_font_options_t* o = cairo_font_options_create();
        // Unhinted metrics keep measurements independent of scale and position.
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_antialias(o, CAIRO_ANTIALIAS_GRAY);
        pango_cairo_context_set_font_options(c, o);
        cairo_font_options_destroy(o);
        return c;
    }();
    return context;
}

guint16 channel16(double v) {
    // Pango colours have 16 bits per channel: 255 * 257 is 65535, so both ends of the range map
    // exactly. NaN is tested apart because the comparisons in std::clamp() do not catch it.
    return std::isnan(v) ? 0 : static_cast<guint16>(std::clamp(v, 0.0, 255.0) * 257.0);
}

// Pango units of a length in pixels from a format or markup, held to a range
// that no conversion overflows (NaN counts as 0).
int pangoUnits(double pixels) {
    constexpr double kMaxPixels = 100000;
    if (std::isnan(pixels)) return 0;
    // With PANGO_SCALE at 1024 the largest result is 102400000, well inside an int.
    return static_cast<int>(std::clamp(pixels, -kMaxPixels, kMaxPixels) * PANGO_SCALE);
}

double fontSize(double pixels) {
    return std::isnan(pixels) ? kMinHtmlFontSize : std::clamp(pixels, kMinHtmlFontSize, kMaxHtmlFontSize);
}

// The range is in bytes of the UTF-8 text. A foreground attribute carries no alpha, so draw() adds
// that as an attribute of its own. The list takes ownership of what is inserted, so nothing is
// freed here.
void insertColor(PangoAttrList* attrs, std::uint32_t rgb, const ColorTransform& ct, guint start, guint end) {
    double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF, a = 255;
    ct.apply(r, g, b, a);
    PangoAttribute* attr = pango_attr_foreground_new(channel16(r), channel16(g), channel16(b));
    attr->start_index = start;
    attr->end_index = end;
    pango_attr_list_insert(attrs, attr);
}

void insertAttr(PangoAttrList* attrs, PangoAttribute* attr, guint start, guint end) {
    attr->start_index = start;
    attr->end_index = end;
    pango_attr_list_insert(attrs, attr);
}

}  // namespace

TextField::TextField() : format_(TextFormat::defaults()), defaultFormat_(TextFormat::defaults()) {
    runs_.push_back({});
}

TextField::~TextField() {
    if (layout_) g_object_unref(layout_);
}

void TextField::setText(const std::string& text) {
    // The same plain text again (a counter set every frame) keeps the layout.
    if (!html_ && runs_.size() == 1 && format_ == defaultFormat_ && text_ == text) return;
    text_ = validUtf8(text);
    html_ = false;
    // Plain text is one unstyled run over the whole text, and format_ falls back to the default,
    // which drops earlier setTextFormat() changes.
    runs_.assign(1, TextRun{text_, {}, {}, false, false, false});
    format_ = defaultFormat_;
    changed();
}

// The new text becomes a plain run of its own, so earlier runs keep their styles. In HTML mode it
// is also escaped into the source, which keeps htmlText() in step.
void TextField::appendText(const std::string& text) {
    std::string valid = validUtf8(text);
    text_ += valid;
    TextRun plain;
    plain.text = valid;
    runs_.push_back(std::move(plain));
    if (html_) htmlSource_ += escapeHtmlText(valid);
    changed();
}

std::string TextField::htmlText() const {
    return html_ ? htmlSource_ : escapeHtmlText(text_);
}

void TextField::setHtmlText(const std::string& html) {
    html_ = true;
    htmlSource_ = html;
    runs_ = parseHtmlText(html);
    text_.clear();
    // Validation can change a run's length, so text_ is joined from the cleaned runs and the byte
    // offsets in layout() fit it.
    for (auto& r : runs_) {
        r.text = validUtf8(r.text);
        text_ += r.text;
    }
    format_ = defaultFormat_;
    changed();
}

int TextField::length() const {
    return utf16Length(text_);
}

std::uint32_t TextField::textColor() const {
    return format_.color.value_or(0);
}

void TextField::setTextColor(std::uint32_t rgb) {
    format_.color = rgb & 0xFFFFFF;
    defaultFormat_.color = rgb & 0xFFFFFF;
    // A run's colour overrides the field's, so run colours are dropped to let the new one show
    // everywhere.
    for (auto& r : runs_) r.color.reset();
    changed();
}

// Does not touch the text shown now: setText() and setHtmlText() copy this format into format_
// when they next store text.
void TextField::setDefaultTextFormat(const TextFormat& format) {
    defaultFormat_.merge(format);
}

void TextField::setTextFormat(const TextFormat& format) {
    format_.merge(format);
    changed();
}

double TextField::width() const {
    return DisplayObject::width();
}

double TextField::height() const {
    return DisplayObject::height();
}

// The box is kept in local units and the scale stays as it is: a width of 200 at scaleX 2 stores
// 100. At scale 0 no box could give the width, so the call does nothing.
void TextField::setWidth(double w) {
    if (scaleX() == 0) return;
    boxWidth_ = std::max(0.0, w / std::abs(scaleX()));
    changed();
}

void TextField::setHeight(double h) {
    if (scaleY() == 0) return;
    boxHeight_ = std::max(0.0, h / std::abs(scaleY()));
    changed();
}

void TextField::setAutoSize(const std::string& mode) {
    autoSize_ = mode;
    changed();
}

void TextField::setWordWrap(bool v) {
    wordWrap_ = v;
    changed();
}

void TextField::setDisplayAsPassword(bool v) {
    displayAsPassword_ = v;
    changed();
}

double TextField::textWidth() const {
    layout();
    return textWidth_;
}

double TextField::textHeight() const {
    layout();
    return textHeight_;
}

int TextField::numLines() const {
    layout();
    return pango_layout_get_line_count(layout_);
}

void TextField::changed() {
    // Set before applyAutoSize(), whose layout() call would otherwise return with the old
    // measurements.
    dirty_ = true;
    version_ = markDisplayChanged();
    if (autoSize_ != TextFieldAutoSize::NONE) applyAutoSize();
}

void TextField::applyAutoSize() {
    layout();
    double newWidth = wordWrap_ ? boxWidth_ : textWidth_ + 2 * kGutter;
    double newHeight = textHeight_ + 2 * kGutter;
    // Uses the old boxWidth_, so it must come before the assignment below. With a box of 100 and a
    // new width of 60, CENTER moves x by 20 and RIGHT by 40, times scaleX, which holds the centre
    // or the right edge in place.
    if (!wordWrap_ && autoSize_ == TextFieldAutoSize::CENTER)
        setX(x() + (boxWidth_ - newWidth) / 2 * scaleX());
    if (!wordWrap_ && autoSize_ == TextFieldAutoSize::RIGHT) setX(x() + (boxWidth_ - newWidth) * scaleX());
    if (newWidth != boxWidth_) dirty_ = true;
    boxWidth_ = newWidth;
    boxHeight_ = newHeight;
}

std::string TextField::displayText() const {
    if (!displayAsPassword_) return text_;
    // One star per code point, not per byte, so a character of two bytes still shows as one.
    return std::string(decodeUtf8(text_).size(), '*');
}

// Rebuilds the cached Pango layout and the measured size, but only when dirty. Being const, it
// lets the measuring getters and draw() trigger the work on demand.
void TextField::layout() const {
    if (!dirty_) return;
    dirty_ = false;
    if (!layout_) layout_ = pango_layout_new(sharedContext());

    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc, kFontFamily);
    pango_font_description_set_absolute_size(desc, pangoUnits(fontSize(format_.size.value_or(12))));
    pango_font_description_set_weight(desc,
                                      format_.bold.value_or(false) ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(
        desc, format_.italic.value_or(false) ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout_, desc);
    pango_font_description_free(desc);

    std::string shown = displayText();
    pango_layout_set_text(layout_, shown.c_str(), static_cast<int>(shown.size()));

    PangoAttrList* attrs = pango_attr_list_new();
    // An end of G_MAXUINT reaches the end of the text whatever its length.
    if (format_.letterSpacing.value_or(0) != 0)
        insertAttr(attrs, pango_attr_letter_spacing_new(pangoUnits(*format_.letterSpacing)), 0, G_MAXUINT);
    if (format_.underline.value_or(false))
        insertAttr(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), 0, G_MAXUINT);
    // Run offsets count bytes of text_ and would not match the stars, so a password shows the
    // field's format only.
    if (!displayAsPassword_) {
        guint at = 0;
        for (const auto& r : runs_) {
            guint end = at + static_cast<guint>(r.text.size());
            // A run can add bold, italic or underline to the field's format but cannot switch them
            // off.
            if (r.bold) insertAttr(attrs, pango_attr_weight_new(PANGO_WEIGHT_BOLD), at, end);
            if (r.italic) insertAttr(attrs, pango_attr_style_new(PANGO_STYLE_ITALIC), at, end);
            if (r.underline) insertAttr(attrs, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE), at, end);
            if (r.size)
                insertAttr(attrs, pango_attr_size_new_absolute(pangoUnits(fontSize(*r.size))), at, end);
            if (r.color) insertColor(attrs, *r.color, ColorTransform{}, at, end);
            at = end;
        }
    }
    pango_layout_set_attributes(layout_, attrs);
    pango_attr_list_unref(attrs);

    pango_layout_set_spacing(layout_, pangoUnits(format_.leading.value_or(0)));
    pango_layout_set_indent(layout_, pangoUnits(format_.indent.value_or(0)));
    const std::string& align = format_.align.value_or(TextFormatAlign::LEFT);
    pango_layout_set_alignment(layout_, align == TextFormatAlign::CENTER  ? PANGO_ALIGN_CENTER
                                        : align == TextFormatAlign::RIGHT ? PANGO_ALIGN_RIGHT
                                                                          : PANGO_ALIGN_LEFT);
    pango_layout_set_justify(layout_, align == TextFormatAlign::JUSTIFY);
    if (wordWrap_) {
        // A box of 200 with side margins of 10 leaves 200 - 4 - 20 = 176 pixels for the lines. The
        // floor of 1 below matters because -1 is Pango's value for no width limit.
        double avail = boxWidth_ - 2 * kGutter - format_.leftMargin.value_or(0) -
                       format_.rightMargin.value_or(0) - format_.blockIndent.value_or(0);
        pango_layout_set_width(layout_, pangoUnits(std::max(1.0, avail)));
        // Breaks between words, and inside a word only when it does not fit on a line by itself.
        pango_layout_set_wrap(layout_, PANGO_WRAP_WORD_CHAR);
    } else {
        pango_layout_set_width(layout_, -1);
    }

    PangoRectangle logical;
    pango_layout_get_extents(layout_, nullptr, &logical);
    // Pango gives even an empty layout the height of a line, so empty text is set to 0 explicitly.
    textWidth_ = text_.empty() ? 0 : static_cast<double>(logical.width) / PANGO_SCALE;
    textHeight_ = text_.empty() ? 0 : static_cast<double>(logical.height) / PANGO_SCALE;
}

bool TextField::hitsOwnContent(Point local) const {
    return contentBounds().contains(local.x, local.y);
}

void TextField::draw(RenderContext& ctx) const {
    cairo_t* cr = ctx.cr;
    const ColorTransform& ct = ctx.colorTransform;
    auto source = [&](std::uint32_t rgb) {
        double r = (rgb >> 16) & 0xFF, g = (rgb >> 8) & 0xFF, b = rgb & 0xFF, a = 255;
        ct.apply(r, g, b, a);
        cairo_set_source_rgba(cr, r / 255, g / 255, b / 255, a / 255);
    };
    if (background_) {
        source(backgroundColor_);
        cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
        cairo_fill(cr);
    }
    if (!text_.empty()) {
        layout();
        double left = kGutter + format_.leftMargin.value_or(0) + format_.blockIndent.value_or(0);
        double ox = left;
        // With wrapping, Pango aligns the lines within the width it was given. Without one the
        // block is placed here: in a box of 100 without margins, text 40 wide has 96 available, so
        // ox is 2 + 28 = 30 when centred and 2 + 56 = 58 at the right.
        if (!wordWrap_) {
            double avail = boxWidth_ - left - kGutter - format_.rightMargin.value_or(0);
            const std::string& align = format_.align.value_or(TextFormatAlign::LEFT);
            if (align == TextFormatAlign::CENTER) ox += (avail - textWidth_) / 2;
            if (align == TextFormatAlign::RIGHT) ox += avail - textWidth_;
        }
        bool overflow = ox < 0 || ox + textWidth_ > boxWidth_ || kGutter + textHeight_ > boxHeight_;
        // The restore after the text also ends the clip, so the border is stroked unclipped.
        cairo_save(cr);
        if (overflow) {
            cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
            cairo_clip(cr);
        }
        source(format_.color.value_or(0));
        cairo_move_to(cr, ox, kGutter);
        // Text without colours of its own gets the transform through source() above; only HTML
        // runs need their attributes tinted.
        bool recolor = !ct.isIdentity() && html_ && !displayAsPassword_;
        PangoAttrList* saved = nullptr;
        if (recolor) {
            // Colours of HTML runs are absolute, so the transform is applied to them here.
            saved = pango_attr_list_copy(pango_layout_get_attributes(layout_));
            PangoAttrList* tinted = pango_attr_list_copy(saved);
            guint at = 0;
            for (const auto& r : runs_) {
                guint end = at + static_cast<guint>(r.text.size());
                if (r.color) insertColor(tinted, *r.color, ct, at, end);
                at = end;
            }
            // A multiplier of 0.5 becomes 32767, half of the 16-bit range.
            if (ct.alphaMultiplier < 1)
                insertAttr(tinted, pango_attr_foreground_alpha_new(channel16(ct.alphaMultiplier * 255)), 0,
                           G_MAXUINT);
            pango_layout_set_attributes(layout_, tinted);
            pango_attr_list_unref(tinted);
        }
        pango_cairo_show_layout(cr, layout_);
        if (recolor) {
            // The layout is reused until the text changes, so its own attributes go back in;
            // otherwise this tint would still be there in later draws.
            pango_layout_set_attributes(layout_, saved);
            pango_attr_list_unref(saved);
        }
        cairo_restore(cr);
    }
    if (border_) {
        double ux = 1, uy = 0;
        // Converts one device pixel to local units, which keeps the border a pixel wide under
        // scaling: at scale 2 ux is 0.5.
        cairo_device_to_user_distance(cr, &ux, &uy);
        cairo_set_line_width(cr, std::hypot(ux, uy));
        source(borderColor_);
        cairo_rectangle(cr, 0, 0, boxWidth_, boxHeight_);
        cairo_stroke(cr);
    }
}

// Turns the pattern into ranges that allows() applies in order. "A-Z^Q" gives A to Z as allowed,
// then Q as excluded.
void TextField::setRestrict(std::optional<std::string> pattern) {
    restrict_ = std::move(pattern);
    restrictRanges_.clear();
    if (!restrict_) return;
    std::vector<std::uint32_t> cps = decodeUtf8(*restrict_);
    bool exclude = false;
    for (std::size_t i = 0; i < cps.size(); ++i) {
        std::uint32_t c = cps[i];
        // Each unescaped caret flips between allowing and excluding for the ranges that follow.
        if (c == '^') {
            exclude = !exclude;
            continue;
        }
        // A backslash takes the next character literally; at the very end it stands for itself.
        if (c == '\\' && i + 1 < cps.size()) c = cps[++i];
        std::uint32_t to = c;
        // A dash forms a range only when something follows it, so in "a-" it is an ordinary
        // character.
        if (i + 2 < cps.size() && cps[i + 1] == '-') {
            std::size_t j = i + 2;
            if (cps[j] == '\\' && j + 1 < cps.size()) ++j;
            to = cps[j];
            i = j;
        }
        // Ordering the ends makes "z-a" the same as "a-z".
        restrictRanges_.push_back({std::min(c, to), std::max(c, to), exclude});
    }
}

bool TextField::allows(std::uint32_t cp) const {
    if (!restrict_) return true;
    if (restrictRanges_.empty()) return false;
    // A pattern that starts with an exclusion begins with everything allowed, others with nothing,
    // and the last matching range decides. "^0-9" passes a and refuses 5; "A-Z^Q" refuses Q
    // although the first range holds it.
    bool allowed = restrictRanges_.front().exclude;
    for (const Range& r : restrictRanges_)
        if (cp >= r.from && cp <= r.to) allowed = !r.exclude;
    return allowed;
}

void TextField::receiveTextInput(const std::string& utf8) {
    TextEvent event(TextEvent::TEXT_INPUT, utf8);
    // A listener can stop the text but not replace it: the loop below reads utf8, not event.text.
    if (!dispatchEvent(event)) return;
    // Counted after the event, since a listener may have changed the text.
    int units = length();
    std::string accepted;
    for (std::uint32_t cp : decodeUtf8(utf8)) {
        if ((cp == '\n' || cp == '\r') && !multiline_) continue;
        if (!allows(cp)) continue;
        // The limit counts UTF-16 units, as length() does, so code points from 0x10000 take two.
        // With 4 of 5 units used such a character does not fit, and the rest of the input is
        // dropped with it.
        int w = cp >= 0x10000 ? 2 : 1;
        if (maxChars_ > 0 && units + w > maxChars_) break;
        units += w;
        appendUtf8(accepted, cp == '\r' ? '\n' : cp);
    }
    if (accepted.empty()) return;
    std::string next = text_ + accepted;
    // Storing through setText() turns HTML content into plain text in the default format.
    setText(next);
    Event change(Event::CHANGE, true);
    dispatchEvent(change);
}

void TextField::receiveKey(std::uint32_t keyCode) {
    if (keyCode == Keyboard::BACKSPACE && !text_.empty()) {
        // Decoded first, so that Backspace takes off the whole last code point and not one byte of
        // it.
        std::vector<std::uint32_t> cps = decodeUtf8(text_);
        cps.pop_back();
        std::string shorter;
        for (std::uint32_t cp : cps) appendUtf8(shorter, cp);
        setText(shorter);
        Event change(Event::CHANGE, true);
        dispatchEvent(change);
    } else if (keyCode == Keyboard::ENTER && multiline_) {
        int w = 1;
        if (maxChars_ > 0 && length() + w > maxChars_) return;
        setText(text_ + "\n");
        Event change(Event::CHANGE, true);
        dispatchEvent(change);
    }
}

}  // namespace rt
