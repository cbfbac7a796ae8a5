#include "proto/MessageTable.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

namespace proto {

namespace {

// The auth key, the device token and every password print masked wherever
// they stand: a credential never reaches a log. Fields whose name alone does
// not tell (a gift code shares its name with the invite code, which is no
// secret) are marked in their table (PROTO_SECRET_FIELD).
bool isSecretName(const char* wireName) {
    std::string lower(wireName);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower == "authkey" || lower == "devicetoken" || lower.find("password") != std::string::npos;
}

// Field numbers of the protocol are small; the index by number stays a short
// vector up to this bound.
constexpr std::uint32_t kMaxIndexedNumber = 4096;

}  // namespace

MessageTable::MessageTable(const char* className, std::initializer_list<FieldInfo> fields,
                           UnknownAccess unknownAccess, const Generated& generated)
    : className_(className), fields_(fields), unknown_(unknownAccess), generated_(generated) {
    std::stable_sort(fields_.begin(), fields_.end(),
                     [](const FieldInfo& a, const FieldInfo& b) { return a.number < b.number; });
    if (fields_.size() > kMaxFields)
        throw std::logic_error(std::string(className) + ": too many fields for one message table");
    std::uint32_t maxNumber = 0;
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        FieldInfo& f = fields_[i];
        if (f.number == 0 || f.number > kMaxIndexedNumber)
            throw std::logic_error(std::string(className) + "." + f.name + ": field number out of range");
        if (i > 0 && fields_[i - 1].number == f.number)
            throw std::logic_error(std::string(className) + "." + f.name + ": field number used twice");
        f.secret = f.type == FieldType::String && (f.secret || isSecretName(f.wireName));
        maxNumber = f.number;
    }
    index_.assign(fields_.empty() ? 0 : maxNumber + 1, -1);
    for (std::size_t i = 0; i < fields_.size(); ++i) index_[fields_[i].number] = static_cast<std::int16_t>(i);
}

}  // namespace proto
