// A text box drawn with Pango in the bundled CJK font: plain or HTML-subset
// text, one format for the field, alignment, wrapping, auto-size, measured
// text size, and input fields with restriction, length cap and masking.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/HtmlText.h"
#include "runtime/TextFormat.h"

typedef struct _PangoLayout PangoLayout;

namespace rt {

struct TextFieldAutoSize {
    static inline const std::string NONE = "none";
    static inline const std::string LEFT = "left";
    static inline const std::string CENTER = "center";
    static inline const std::string RIGHT = "right";
};

struct TextFieldType {
    static inline const std::string DYNAMIC = "dynamic";
    static inline const std::string INPUT = "input";
};

class TextField : public DisplayObject {
public:
    TextField();
    ~TextField() override;

    bool isInteractive() const override { return true; }

    // Plain text, shown literally ("<" stays "<"). Takes the default format.
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    void appendText(const std::string& text);
    // The HTML subset (see HtmlText.h); text() then reads the plain text.
    std::string htmlText() const;
    void setHtmlText(const std::string& html);
    // Length of text() in UTF-16 code units.
    int length() const;

    // The colour of the whole text; also becomes the default colour.
    std::uint32_t textColor() const;
    void setTextColor(std::uint32_t rgb);
    // The format new text takes (set properties are merged into it).
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(const TextFormat& format);
    // The format of the current text; setting merges into it.
    const TextFormat& getTextFormat() const { return format_; }
    void setTextFormat(const TextFormat& format);

    // The box, in the field's own space (setting width/height sizes the box).
    double width() const override;
    void setWidth(double w) override;
    double height() const override;
    void setHeight(double h) override;
    const std::string& autoSize() const { return autoSize_; }
    void setAutoSize(const std::string& mode);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool v);
    bool multiline() const { return multiline_; }
    void setMultiline(bool v) { multiline_ = v; }
    bool selectable() const { return selectable_; }
    void setSelectable(bool v) { selectable_ = v; }
    bool background() const { return background_; }
    void setBackground(bool v) { restyle(background_, v); }
    std::uint32_t backgroundColor() const { return backgroundColor_; }
    void setBackgroundColor(std::uint32_t rgb) { restyle(backgroundColor_, rgb & 0xFFFFFF); }
    bool border() const { return border_; }
    void setBorder(bool v) { restyle(border_, v); }
    std::uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(std::uint32_t rgb) { restyle(borderColor_, rgb & 0xFFFFFF); }

    // Size of the laid-out text in pixels (the box adds a 2-pixel gutter each side).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;

    // "dynamic" or "input". Input fields take focus on a press and typed text.
    const std::string& type() const { return type_; }
    void setType(const std::string& type) { type_ = type; }
    // Typed characters allowed: "0-9a-zA-Z一-龥", "^" excludes what follows,
    // "\" escapes. nullopt allows everything; "" allows nothing.
    const std::optional<std::string>& restrict() const { return restrict_; }
    void setRestrict(std::optional<std::string> pattern);
    // Cap on typed text in UTF-16 units; 0 means none. Text set by code is not cut.
    int maxChars() const { return maxChars_; }
    void setMaxChars(int n) { maxChars_ = n < 0 ? 0 : n; }
    bool displayAsPassword() const { return displayAsPassword_; }
    void setDisplayAsPassword(bool v);

    // Typed text arriving at the focused field: TEXT_INPUT first (a listener
    // may prevent it), then the allowed characters are appended up to
    // maxChars and CHANGE is dispatched when anything was added.
    void receiveTextInput(const std::string& utf8);
    // Backspace removes the last character, Enter adds a line break in a
    // multiline field; CHANGE follows an edit.
    void receiveKey(std::uint32_t keyCode);

    // Whether `codePoint` passes the restriction.
    bool allows(std::uint32_t codePoint) const;

protected:
    Rectangle contentBounds() const override { return {0, 0, boxWidth_, boxHeight_}; }
    bool hitsOwnContent(Point local) const override;
    void draw(RenderContext& ctx) const override;
    std::uint64_t drawVersion() const override { return version_; }

private:
    struct Range {
        std::uint32_t from, to;
        bool exclude;
    };

    // Text, format or box changed: new layout and a new drawn version.
    void changed();
    template <class T>
    void restyle(T& field, const T& value) {
        if (field == value) return;
        field = value;
        version_ = markDisplayChanged();
    }
    void layout() const;
    void applyAutoSize();
    std::string displayText() const;

    std::string text_;
    std::vector<TextRun> runs_;
    bool html_ = false;
    std::string htmlSource_;
    TextFormat format_;
    TextFormat defaultFormat_;
    double boxWidth_ = 100, boxHeight_ = 100;
    std::string autoSize_ = TextFieldAutoSize::NONE;
    bool wordWrap_ = false, multiline_ = false, selectable_ = true;
    bool background_ = false, border_ = false;
    std::uint32_t backgroundColor_ = 0xFFFFFF, borderColor_ = 0x000000;
    std::string type_ = TextFieldType::DYNAMIC;
    std::optional<std::string> restrict_;
    std::vector<Range> restrictRanges_;
    int maxChars_ = 0;
    bool displayAsPassword_ = false;

    std::uint64_t version_ = markDisplayChanged();
    mutable PangoLayout* layout_ = nullptr;
    mutable bool dirty_ = true;
    mutable double textWidth_ = 0, textHeight_ = 0;
};

}  // namespace rt
