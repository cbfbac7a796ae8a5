// Character and paragraph properties of a text field; an unset property
// means "not specified" (merging leaves the current value).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace rt {

struct TextFormatAlign {
    static inline const std::string LEFT = "left";
    static inline const std::string CENTER = "center";
    static inline const std::string RIGHT = "right";
    static inline const std::string JUSTIFY = "justify";
};

struct TextFormat {
    std::optional<std::string> align;
    std::optional<double> blockIndent;
    std::optional<bool> bold;
    std::optional<bool> bullet;
    std::optional<std::uint32_t> color;  // 0xRRGGBB
    std::optional<std::string> font;
    std::optional<double> indent;
    std::optional<bool> italic;
    std::optional<bool> kerning;
    std::optional<double> leading;
    std::optional<double> leftMargin;
    std::optional<double> letterSpacing;
    std::optional<double> rightMargin;
    std::optional<double> size;
    std::optional<std::vector<int>> tabStops;
    std::optional<std::string> target;
    std::optional<bool> underline;
    std::optional<std::string> url;

    // Every property set in `other` replaces this one's.
    void merge(const TextFormat& other);
    // The format of a new field: the CJK font at size 12, black, left-aligned.
    static TextFormat defaults();
    friend bool operator==(const TextFormat&, const TextFormat&) = default;
};

}  // namespace rt
