// UTF-8 helpers for text fields: code points, UTF-16 lengths (the unit in
// which the game counts text lengths) and encoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// Invalid bytes (also overlong forms and surrogates) decode as U+FFFD each.
std::vector<std::uint32_t> decodeUtf8(const std::string& text);
void appendUtf8(std::string& out, std::uint32_t codePoint);
// The text with every invalid byte (and NUL) replaced by U+FFFD: what Pango
// lays out, so that style ranges computed on it stay on character boundaries.
std::string validUtf8(const std::string& text);
// Length in UTF-16 code units: code points above U+FFFF count two.
int utf16Length(const std::string& text);

}  // namespace rt
