// The one header a value-object class includes: its attributes are declared
// once, as the list of its part message's class fields, from which the
// storage, the getters and setters and the attribute table follow.
//
//   #define GAMEVO_ITEMVO(A) A(xid, Xid) A(num, Num)            // ItemVO.h
//   class ItemVO : public gamevo::BaseVo {
//   public:
//       static constexpr std::string_view KeyAttr = "xid";      // list elements only
//       GAMEVO_ATTRIBUTES(msg::ItemS2C, GAMEVO_ITEMVO)
//   };
//   GAMEVO_TABLE(ItemVO, GAMEVO_ITEMVO)                          // ItemVO.cpp
//
// Each entry is the class field name and the same with its first letter in
// upper case, in the order of the message's field numbers (checked against the
// message's field table when the table is first used). The attribute's type
// follows the field's: int32 gives std::int32_t (0 until filled), int64,
// fixed64 and double give double (not-a-number until filled), string gives
// gamevo::Text (no text until filled). Getter `xid()`, setter `setXid(v)`.
//
// An attribute that only the client sets (the message has no such field)
// stands at its place in the order as
//
//   GAMEVO_CLIENT(A, wuqiId, WuqiId, std::int32_t, -1)
//
// with its type (std::int32_t, double or gamevo::Text) and its value until
// the client sets it. Fills never touch it; copies and the text form take it
// like the others; the check against the message skips it.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "gamevo/AttrValue.h"
#include "gamevo/BaseVo.h"
#include "gamevo/VoPool.h"
#include "gamevo/VoTable.h"
#include "proto/Flagged.h"
#include "proto/Int64.h"

namespace gamevo::detail {

// How a part message's member is read: whether the field arrived, and its
// value in the attribute's type. A plain member (a required field) always
// counts as arrived.
template <class M>
struct FieldRead;

template <>
struct FieldRead<std::int32_t> {
    using Attr = std::int32_t;
    static bool present(std::int32_t) { return true; }
    static std::int32_t value(std::int32_t v) { return v; }
};
template <>
struct FieldRead<double> {
    using Attr = double;
    static bool present(double) { return true; }
    static double value(double v) { return v; }
};
template <>
struct FieldRead<proto::Int64> {
    using Attr = double;
    static bool present(const proto::Int64&) { return true; }
    static double value(const proto::Int64& v) { return v.toNumber(); }
};
template <>
struct FieldRead<proto::UInt64> {
    using Attr = double;
    static bool present(const proto::UInt64&) { return true; }
    static double value(const proto::UInt64& v) { return v.toNumber(); }
};
template <>
struct FieldRead<std::string> {
    using Attr = Text;
    static bool present(const std::string&) { return true; }
    static const std::string& value(const std::string& v) { return v; }
};
template <class T>
struct FieldRead<proto::Flagged<T>> {
    using Attr = T;
    static bool present(const proto::Flagged<T>& v) { return v.has(); }
    static T value(const proto::Flagged<T>& v) { return v.value(); }
};
template <class T>
struct FieldRead<std::optional<T>> {
    using Attr = typename FieldRead<T>::Attr;
    static bool present(const std::optional<T>& v) { return v.has_value(); }
    static decltype(auto) value(const std::optional<T>& v) { return FieldRead<T>::value(*v); }
};

template <class M>
using AttrOf = typename FieldRead<M>::Attr;

// Numbers are returned by value, texts by reference.
template <class T>
using AttrRef = std::conditional_t<std::is_same_v<T, Text>, const T&, T>;

template <class T>
T initialValue() {
    if constexpr (std::is_same_v<T, double>)
        return std::numeric_limits<double>::quiet_NaN();
    else
        return T{};
}

template <auto P>
struct MemberOf;
template <class C, class M, M C::*P>
struct MemberOf<P> {
    using Type = M;
};

// The door through which the generated table functions use the setter rule.
struct VoAccess {
    template <class T, class S>
    static void assign(BaseVo& vo, T& slot, S&& value, std::string_view name) {
        vo.assignAttr(slot, std::forward<S>(value), name);
    }
};

template <class VO, auto Slot, auto Field>
AttrInfo makeAttr(std::string_view name) {
    using Message = typename VO::Message;
    using Read = FieldRead<typename MemberOf<Field>::Type>;
    using T = typename MemberOf<Slot>::Type;
    static_assert(std::is_same_v<T, typename Read::Attr>);
    AttrInfo a;
    a.name = name;
    a.fill = [](BaseVo& vo, const void* part, std::string_view n) {
        const auto& field = static_cast<const Message*>(part)->*Field;
        if (Read::present(field)) VoAccess::assign(vo, static_cast<VO&>(vo).*Slot, Read::value(field), n);
    };
    a.copy = [](BaseVo& to, const BaseVo& from, std::string_view n) {
        VoAccess::assign(to, static_cast<VO&>(to).*Slot, static_cast<const VO&>(from).*Slot, n);
    };
    a.get = [](const BaseVo& vo) {
        return AttrValue(std::in_place_type<T>, static_cast<const VO&>(vo).*Slot);
    };
    if constexpr (!std::is_same_v<T, Text>) {
        a.number = [](const void* part) -> std::optional<double> {
            const auto& field = static_cast<const Message*>(part)->*Field;
            if (!Read::present(field)) return std::nullopt;
            return static_cast<double>(Read::value(field));
        };
        a.numberInto = [](const void* part, double& out) {
            const auto& field = static_cast<const Message*>(part)->*Field;
            if (!Read::present(field)) return false;
            out = static_cast<double>(Read::value(field));
            return true;
        };
    }
    return a;
}

// One attribute of a whole-object fill: the field when the part carries it,
// through the setter rule. The table's fill runs these in attribute order,
// with no call through a pointer per attribute.
template <class VO, auto Slot, auto Field>
inline void fillAttr(BaseVo& vo, const typename VO::Message& part, std::string_view name) {
    using Read = FieldRead<typename MemberOf<Field>::Type>;
    const auto& field = part.*Field;
    if (Read::present(field)) VoAccess::assign(vo, static_cast<VO&>(vo).*Slot, Read::value(field), name);
}

// The text a field holds, for a move out of it.
inline std::string& heldText(std::string& field) {
    return field;
}
inline std::string& heldText(std::optional<std::string>& field) {
    return *field;
}

// The same from a part that is given up: a text is moved into the attribute.
template <class VO, auto Slot, auto Field>
inline void fillAttr(BaseVo& vo, typename VO::Message&& part, std::string_view name) {
    using Read = FieldRead<typename MemberOf<Field>::Type>;
    auto& field = part.*Field;
    if (!Read::present(field)) return;
    if constexpr (std::is_same_v<typename Read::Attr, Text>)
        VoAccess::assign(vo, static_cast<VO&>(vo).*Slot, std::move(heldText(field)), name);
    else
        VoAccess::assign(vo, static_cast<VO&>(vo).*Slot, Read::value(field), name);
}

template <class VO, auto Slot>
AttrInfo makeClientAttr(std::string_view name) {
    using T = typename MemberOf<Slot>::Type;
    static_assert(std::is_same_v<T, std::int32_t> || std::is_same_v<T, double> || std::is_same_v<T, Text>,
                  "an attribute holds a 32-bit integer, a 64-bit real or a text");
    AttrInfo a;
    a.name = name;
    a.clientOnly = true;
    a.fill = [](BaseVo&, const void*, std::string_view) {};
    a.copy = [](BaseVo& to, const BaseVo& from, std::string_view n) {
        VoAccess::assign(to, static_cast<VO&>(to).*Slot, static_cast<const VO&>(from).*Slot, n);
    };
    a.get = [](const BaseVo& vo) {
        return AttrValue(std::in_place_type<T>, static_cast<const VO&>(vo).*Slot);
    };
    return a;
}

template <class VO>
std::string_view keyAttrOf() {
    if constexpr (requires { VO::KeyAttr; })
        return VO::KeyAttr;
    else
        return {};
}

// A new object of the class, from the class's pool.
template <class VO>
std::shared_ptr<VO> newVo() {
    return std::allocate_shared<VO>(VoPoolAllocator<VO>{});
}

template <class VO>
VoTable makeTable(const char* className, std::vector<AttrInfo> attrs, VoTable::FillAll wholeFill = nullptr,
                  VoTable::FillAllTaken wholeFillTaken = nullptr) {
    return VoTable(
        className, VO::Message::table(), keyAttrOf<VO>(),
        []() -> std::shared_ptr<BaseVo> { return newVo<VO>(); }, std::move(attrs), wholeFill, wholeFillTaken);
}

}  // namespace gamevo::detail

#define GAMEVO_DETAIL_TYPE(name) ::gamevo::detail::AttrOf<decltype(Message::name)>

#define GAMEVO_DETAIL_ACCESSORS(name, Name)                            \
    ::gamevo::detail::AttrRef<GAMEVO_DETAIL_TYPE(name)> name() const { \
        return name##_;                                                \
    }                                                                  \
    void set##Name(const GAMEVO_DETAIL_TYPE(name) & value) {           \
        assignAttr(name##_, value, #name);                             \
    }

#define GAMEVO_DETAIL_SLOT(name, Name) \
    GAMEVO_DETAIL_TYPE(name) name##_ = ::gamevo::detail::initialValue<GAMEVO_DETAIL_TYPE(name)>();

// A client-only entry of a list: each of the macros above has a _CLIENT form.
#define GAMEVO_CLIENT(A, name, Name, Type, initial) A##_CLIENT(name, Name, Type, initial)

#define GAMEVO_DETAIL_ACCESSORS_CLIENT(name, Name, Type, initial) \
    ::gamevo::detail::AttrRef<Type> name() const {                \
        return name##_;                                           \
    }                                                             \
    void set##Name(const Type& value) {                           \
        assignAttr(name##_, value, #name);                        \
    }

#define GAMEVO_DETAIL_SLOT_CLIENT(name, Name, Type, initial) Type name##_ = initial;

// Inside the class body: the part message type and the attribute list.
#define GAMEVO_ATTRIBUTES(MessageType, LIST)                   \
public:                                                        \
    using Message = MessageType;                               \
    static const ::gamevo::VoTable& table();                   \
    const ::gamevo::VoTable& voTable() const override {        \
        return table();                                        \
    }                                                          \
    static const std::vector<std::string_view>& Attributes() { \
        return table().attributes();                           \
    }                                                          \
    LIST(GAMEVO_DETAIL_ACCESSORS)                              \
                                                               \
private:                                                       \
    LIST(GAMEVO_DETAIL_SLOT)                                   \
                                                               \
public:

#define GAMEVO_DETAIL_FIELD(name, Name) \
    ::gamevo::detail::makeAttr<Self, &Self::name##_, &Self::Message::name>(#name),

#define GAMEVO_DETAIL_FIELD_CLIENT(name, Name, Type, initial) \
    ::gamevo::detail::makeClientAttr<Self, &Self::name##_>(#name),

#define GAMEVO_DETAIL_FILL(name, Name)                                      \
    ::gamevo::detail::fillAttr<Self, &Self::name##_, &Self::Message::name>( \
        vo, std::forward<decltype(message)>(message), #name);

#define GAMEVO_DETAIL_FILL_CLIENT(name, Name, Type, initial)

// In the class's .cpp: defines Type::table() from the same list, with the
// fill of every attribute in one function, once copying from the part and
// once moving its texts out of a part that is given up.
#define GAMEVO_TABLE(Type, LIST)                                                                           \
    const ::gamevo::VoTable& Type::table() {                                                               \
        using Self = Type;                                                                                 \
        static constexpr auto fillEach = []([[maybe_unused]] ::gamevo::BaseVo& vo,                         \
                                            [[maybe_unused]] auto&& message) { LIST(GAMEVO_DETAIL_FILL) }; \
        static const ::gamevo::VoTable instance = ::gamevo::detail::makeTable<Self>(                       \
            #Type, {LIST(GAMEVO_DETAIL_FIELD)},                                                            \
            [](::gamevo::BaseVo& vo, const void* part) {                                                   \
                fillEach(vo, *static_cast<const Self::Message*>(part));                                    \
            },                                                                                             \
            [](::gamevo::BaseVo& vo, void* part) {                                                         \
                fillEach(vo, std::move(*static_cast<Self::Message*>(part)));                               \
            });                                                                                            \
        return instance;                                                                                   \
    }
