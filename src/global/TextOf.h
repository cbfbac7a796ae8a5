// The text of a value as the game's texts and log lines show it, and the
// numbered-placeholder fill ("{0}", "{1}" ...) that formats and logs share.
#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

namespace global {

std::string textOf(double value);
inline std::string textOf(const std::string& value) {
    return value;
}
inline std::string textOf(std::string_view value) {
    return std::string(value);
}
inline std::string textOf(const char* value) {
    return value ? std::string(value) : std::string("null");
}
inline std::string textOf(char value) {
    return std::string(1, value);
}
inline std::string textOf(bool value) {
    return value ? "true" : "false";
}
template <std::integral T>
requires(!std::same_as<T, bool> && !std::same_as<T, char>) std::string textOf(T value) {
    return std::to_string(value);
}
inline std::string textOf(float value) {
    return textOf(static_cast<double>(value));
}

// For i from 0 to args.size() - 1, replaces every "{i}" of the current text by
// args[i]. Each index runs over the whole text as the earlier indices left
// it, so an argument that holds "{2}" has it filled when index 2 comes;
// placeholders without an argument stay.
std::string fillPlaceholders(std::string_view text, const std::vector<std::string>& args);

}  // namespace global
