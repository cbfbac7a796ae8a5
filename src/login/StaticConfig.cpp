/*
 * Keeps one map from encoded address to zone label, filled from the default addresses on first use
 * and replaced whole by setAddresses.
 */
#include "login/StaticConfig.h"

#include "runtime/Base64.h"

namespace login {

namespace {
std::map<std::string, std::string> build(const StaticConfig::Addresses& a) {
    return {{rt::Base64::encode(a.official), "官服"},
            {rt::Base64::encode(a.channel), "米服"},
            {rt::Base64::encode(a.internalTest), "测试"},
            {rt::Base64::encode(a.externalTest), "外网测试"},
            {StaticConfig::DEFAULT_KEY, "Vossa"}};
}
// The reference stays valid after setAddresses, which assigns into this same map; iterators into
// it do not.
std::map<std::string, std::string>& table() {
    static std::map<std::string, std::string> map = build({});
    return map;
}
}  // namespace

void StaticConfig::setAddresses(const Addresses& addresses) {
    table() = build(addresses);
}

const std::map<std::string, std::string>& StaticConfig::UrlMap() {
    return table();
}

std::string StaticConfig::labelOf(const std::string& address) {
    const auto it = table().find(rt::Base64::encode(address));
    // at() cannot throw here, because build() always adds the default entry.
    return it != table().end() ? it->second : table().at(DEFAULT_KEY);
}

}  // namespace login
