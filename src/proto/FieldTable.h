// Defines the field table of a message in its family's source file:
// PROTO_TABLE over one PROTO_FIELD per member. Brings in the field makers of
// proto/FieldOps.h, so only the sources that define tables include it.
#pragma once

#include "proto/FieldOps.h"
#include "proto/Message.h"
#include "proto/MessageTable.h"

// Defines Type::table().
#define PROTO_TABLE(Type, ...)                                                  \
    const ::proto::MessageTable& Type::table() {                                \
        using Self = Type;                                                      \
        static const ::proto::MessageTable instance =                           \
            ::proto::detail::makeTable<Self>(#Type __VA_OPT__(, ) __VA_ARGS__); \
        return instance;                                                        \
    }

// One field of the table being defined: number, wire name, member (whose name
// is the class field name).
#define PROTO_FIELD(number, wireName, member)          \
    ::proto::detail::FieldDef<number, &Self::member> { \
        wireName, #member                              \
    }

// The same for a class field whose name is a C++ keyword (`friend`): the member
// carries a trailing underscore; errors and has/clear still use the class field.
#define PROTO_FIELD_AS(number, wireName, member, className) \
    ::proto::detail::FieldDef<number, &Self::member> {      \
        wireName, className                                 \
    }

// A text field holding a credential the player types (a gift code): its text
// form prints "***", as for the auth key and passwords.
#define PROTO_SECRET_FIELD(number, wireName, member) \
    ::proto::detail::secretField(PROTO_FIELD(number, wireName, member))
