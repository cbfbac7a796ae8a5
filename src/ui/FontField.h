// An editor text field shown as a bitmap of its own content: the widget takes
// the field's place, and the bitmap is drawn again whenever the text changes
// or a colour is set. The surface is the field's size plus 4, fixed when the
// field is wrapped; text beyond it is cut. Takes no pointer input.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/Sprite.h"
#include "ui/IComponent.h"
#include "ui/TextInterface.h"

namespace rt {
class Bitmap;
class BitmapData;
class TextField;
}  // namespace rt

namespace ui {

class FontField : public rt::Sprite, public TextInterface, public IComponent {
public:
    // The widget in the field's place (same parent and index).
    static std::shared_ptr<FontField> create(std::shared_ptr<rt::TextField> field);

    explicit FontField(std::shared_ptr<rt::TextField> field);
    ~FontField() override;

    std::string text() const override;
    void setText(const std::string& value) override;
    std::string htmlText() const;
    void setHtmlText(const std::string& value);
    std::uint32_t textColor() const override;
    void setTextColor(std::uint32_t rgb) override;
    std::uint32_t defaultColor() const override { return _defaultColor; }
    std::string defaultText() const override { return _defaultText; }

    const std::shared_ptr<rt::TextField>& field() const { return _field; }
    const std::shared_ptr<rt::BitmapData>& surface() const { return _surface; }
    // How many times the bitmap was drawn since the wrap (the wrap included).
    int drawCount() const { return _drawCount; }

    void destory() override;

private:
    void redraw();

    std::shared_ptr<rt::TextField> _field;
    std::shared_ptr<rt::BitmapData> _surface;
    std::shared_ptr<rt::Bitmap> _bitmap;
    std::uint32_t _defaultColor = 0;
    std::string _defaultText;
    // The formatted text last set, while nothing else changed the field.
    std::optional<std::string> _lastHtml;
    int _drawCount = 0;
};

}  // namespace ui
