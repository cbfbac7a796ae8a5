// The one header a message declaration includes: the field holders and the
// macros that keep each declaration to a plain struct; its field table is
// defined in the family's source file with the macros of proto/FieldTable.h.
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
//
// Declares no field templates: proto::encode, decode, merge and toText reach
// a message through its table() alone, so any file that sees the struct can
// call them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proto/Codec.h"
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
