// Name/value pairs of a query string or a form-urlencoded body, kept in the
// order they were first set; the encoder and the lenient decoder of that form.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

class UrlVariables {
public:
    UrlVariables() = default;
    UrlVariables(std::initializer_list<std::pair<std::string, std::string>> pairs);

    // Replaces the value of a name already held (keeping its place), else appends.
    void set(const std::string& name, std::string value);
    std::optional<std::string> get(const std::string& name) const;
    bool remove(const std::string& name);
    bool empty() const { return pairs_.empty(); }
    std::size_t size() const { return pairs_.size(); }
    const std::vector<std::pair<std::string, std::string>>& pairs() const { return pairs_; }

    // name=value pairs, each side escaped, joined by "&".
    std::string toString() const;

    // Reads "a=1&b=x%20y" leniently: '+' is a space, a pair without "=" has an
    // empty value, a malformed escape stays as it stands. Never throws.
    static UrlVariables decode(std::string_view text);

    // Percent-encoding of everything but the unreserved characters A-Z a-z 0-9 - _ . ~
    static std::string escape(std::string_view text);
    static std::string unescape(std::string_view text);

    friend bool operator==(const UrlVariables&, const UrlVariables&) = default;

private:
    std::vector<std::pair<std::string, std::string>> pairs_;
};

}  // namespace rt
