// A text that its owner sets and recolours, and what the editor gave it.
#pragma once

#include <cstdint>
#include <string>

namespace ui {

class TextInterface {
public:
    virtual ~TextInterface() = default;

    virtual std::string text() const = 0;
    virtual void setText(const std::string& value) = 0;
    // A 24-bit RGB colour.
    virtual std::uint32_t textColor() const = 0;
    virtual void setTextColor(std::uint32_t rgb) = 0;
    virtual std::uint32_t defaultColor() const = 0;
    virtual std::string defaultText() const = 0;

protected:
    TextInterface() = default;
};

}  // namespace ui
