// Builds the Protocol Buffers text format line by line: `name: value` lines,
// nested messages as `name {` ... `}` blocks indented by two spaces.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace proto {

class TextWriter {
public:
    void int32(std::string_view name, std::int32_t v);
    void int64(std::string_view name, std::int64_t v);
    void uint64(std::string_view name, std::uint64_t v);
    void real(std::string_view name, double v);
    // A quoted, escaped text; valid UTF-8 stays readable.
    void text(std::string_view name, std::string_view v);
    // A hexadecimal value of `digits` digits, as unknown fixed-width fields print.
    void hex(std::string_view name, std::uint64_t v, int digits);
    void beginMessage(std::string_view name);
    void endMessage();

    const std::string& str() const { return out_; }
    std::string take() { return std::move(out_); }

private:
    void line(std::string_view name, std::string_view value);

    std::string out_;
    int depth_ = 0;
};

// The text escaped for a double-quoted literal: \n \r \t \" \' \\ by name,
// other control bytes and bytes that are not part of valid UTF-8 as octal.
std::string escapeText(std::string_view text);

}  // namespace proto
