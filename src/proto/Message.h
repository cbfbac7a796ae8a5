// The one header a message declaration includes: the field holders and the
// macros that keep each declaration to a plain struct plus one field table.
//
//   struct LibaoC2S {                                   // in the family header
//       PROTO_OPTIONAL(std::int32_t, dengluId, DengluId);
//       PROTO_MESSAGE(LibaoC2S);
//   };
//   PROTO_TABLE(LibaoC2S, PROTO_FIELD(1, "dengluId", dengluId))   // in its .cpp
//
// Member types: std::int32_t, proto::Int64, proto::UInt64 (fixed64), double,
// std::string, or a message. PROTO_REQUIRED holds a plain value, always
// written; PROTO_REQUIRED_SEEN does too and adds has<Name>(), true once the
// field was assigned or read by a decode (proto::Required, for class values).
// PROTO_OPTIONAL holds an int32 or double with a presence flag of its own
// (proto::Flagged) and anything else as std::optional (present when it holds
// a value), and adds has<Name>() and clear<Name>().
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/Codec.h"
#include "proto/FieldOps.h"
#include "proto/Flagged.h"
#include "proto/Int64.h"
#include "proto/MessageTable.h"
#include "proto/Required.h"
#include "proto/TextFormat.h"
#include "proto/UnknownFields.h"

namespace proto {

template <class T>
struct OptionalHolder {
    using type = std::optional<T>;
};
template <>
struct OptionalHolder<std::int32_t> {
    using type = Flagged<std::int32_t>;
};
template <>
struct OptionalHolder<double> {
    using type = Flagged<double>;
};
template <class T>
using OptionalOf = typename OptionalHolder<T>::type;

template <class T>
bool isPresent(const Flagged<T>& v) {
    return v.has();
}
template <class T>
bool isPresent(const std::optional<T>& v) {
    return v.has_value();
}
template <class T>
void reset(Flagged<T>& v) {
    v.clear();
}
template <class T>
void reset(std::optional<T>& v) {
    v.reset();
}

}  // namespace proto

#define PROTO_REQUIRED(Type, name) \
    Type name {}

#define PROTO_REQUIRED_SEEN(Type, name, Name) \
    bool has##Name() const {                  \
        return name.has();                    \
    }                                         \
    ::proto::Required<Type> name {}

#define PROTO_OPTIONAL(Type, name, Name) \
    bool has##Name() const {             \
        return ::proto::isPresent(name); \
    }                                    \
    void clear##Name() {                 \
        ::proto::reset(name);            \
    }                                    \
    ::proto::OptionalOf<Type> name {}

// Ends a message struct: the unknown fields it keeps, its table, equality.
#define PROTO_MESSAGE(Type)                      \
    ::proto::UnknownFields unknownFields{};      \
    static const ::proto::MessageTable& table(); \
    bool operator==(const Type&) const = default

// Defines Type::table(); prefix with `inline` to define it in a header.
#define PROTO_TABLE(Type, ...)                                                                               \
    const ::proto::MessageTable& Type::table() {                                                             \
        using Self = Type;                                                                                   \
        static const ::proto::MessageTable instance = ::proto::MessageTable::of<Self>(#Type, {__VA_ARGS__}); \
        return instance;                                                                                     \
    }

// One field of the table being defined: number, wire name, member (whose name
// is the class field name).
#define PROTO_FIELD(number, wireName, member) \
    ::proto::detail::makeField<&Self::member>(number, wireName, #member)

// A text field holding a credential the player types (a gift code): its text
// form prints "***", as for the auth key and passwords.
#define PROTO_SECRET_FIELD(number, wireName, member) \
    ::proto::detail::secretField(PROTO_FIELD(number, wireName, member))

// The same for a class field whose name is a C++ keyword (`friend`): the member
// carries a trailing underscore; errors and has/clear still use the class field.
#define PROTO_FIELD_AS(number, wireName, member, className) \
    ::proto::detail::makeField<&Self::member>(number, wireName, className)
