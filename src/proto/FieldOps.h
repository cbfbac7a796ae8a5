// Makes a FieldInfo from a member pointer: the member's C++ type fixes the
// field's value type (int32, int64, fixed64, double, string, part) and rule.
#pragma once

#include <bit>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "proto/Codec.h"
#include "proto/Flagged.h"
#include "proto/Int64.h"
#include "proto/MessageTable.h"
#include "proto/Reader.h"
#include "proto/Required.h"
#include "proto/TextFormat.h"
#include "proto/TextWriter.h"
#include "proto/Writer.h"

namespace proto::detail {

template <class T>
concept MessageType = requires {
    { T::table() } -> std::same_as<const MessageTable&>;
};

// The codec of one value of each type.
template <class T>
struct Value {
    static_assert(MessageType<T>, "a field holds int32, Int64, UInt64, double, std::string or a message");
    static constexpr FieldType type = FieldType::Message;
    static constexpr WireType wire = WireType::LengthDelimited;
    static void write(Writer& w, const T& v) {
        const std::size_t mark = w.beginNested();
        encodeMessage(T::table(), &v, w);
        w.endNested(mark);
    }
    static void read(Reader& r, T& v) {
        Reader body(r.readLengthDelimited());
        decodeMessage(T::table(), &v, body);
    }
    static void print(TextWriter& t, const FieldInfo& f, const T& v) {
        t.beginMessage(f.wireName);
        printMessage(T::table(), &v, t);
        t.endMessage();
    }
};

template <>
struct Value<std::int32_t> {
    static constexpr FieldType type = FieldType::Int32;
    static constexpr WireType wire = WireType::Varint;
    // Sign-extended: a negative value takes ten bytes.
    static void write(Writer& w, std::int32_t v) {
        w.varint(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    // Read to its end and cut to the low 32 bits.
    static void read(Reader& r, std::int32_t& v) {
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(r.readVarint()));
    }
    static void print(TextWriter& t, const FieldInfo& f, std::int32_t v) { t.int32(f.wireName, v); }
};

template <>
struct Value<Int64> {
    static constexpr FieldType type = FieldType::Int64;
    static constexpr WireType wire = WireType::Varint;
    static void write(Writer& w, const Int64& v) { w.varint(static_cast<std::uint64_t>(v.value())); }
    static void read(Reader& r, Int64& v) { v = Int64::fromValue(static_cast<std::int64_t>(r.readVarint())); }
    static void print(TextWriter& t, const FieldInfo& f, const Int64& v) { t.int64(f.wireName, v.value()); }
};

template <>
struct Value<UInt64> {
    static constexpr FieldType type = FieldType::Fixed64;
    static constexpr WireType wire = WireType::Fixed64;
    static void write(Writer& w, const UInt64& v) { w.fixed64(v.value()); }
    static void read(Reader& r, UInt64& v) { v = UInt64::fromValue(r.readFixed64()); }
    static void print(TextWriter& t, const FieldInfo& f, const UInt64& v) { t.uint64(f.wireName, v.value()); }
};

template <>
struct Value<double> {
    static constexpr FieldType type = FieldType::Double;
    static constexpr WireType wire = WireType::Fixed64;
    static void write(Writer& w, double v) { w.fixed64(std::bit_cast<std::uint64_t>(v)); }
    static void read(Reader& r, double& v) { v = std::bit_cast<double>(r.readFixed64()); }
    static void print(TextWriter& t, const FieldInfo& f, double v) { t.real(f.wireName, v); }
};

template <>
struct Value<std::string> {
    static constexpr FieldType type = FieldType::String;
    static constexpr WireType wire = WireType::LengthDelimited;
    static void write(Writer& w, const std::string& v) { w.lengthDelimited(v); }
    static void read(Reader& r, std::string& v) {
        const ByteView bytes = r.readLengthDelimited();
        v.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static void print(TextWriter& t, const FieldInfo& f, const std::string& v) {
        t.text(f.wireName, f.secret ? std::string_view("***") : std::string_view(v));
    }
};

// How a member holds its values. The primary template is a required field: a
// plain value, always present.
template <class M>
struct Holder {
    using Item = M;
    static constexpr Rule rule = Rule::Required;
    static bool present(const M&) { return true; }
    template <class F>
    static void each(const M& m, F&& f) {
        f(m);
    }
    static void readOne(M& m, Reader& r) { Value<M>::read(r, m); }
};

// A required field that records whether a decode read it.
template <class T>
struct Holder<Required<T>> {
    using Item = T;
    static constexpr Rule rule = Rule::Required;
    static bool present(const Required<T>&) { return true; }
    template <class F>
    static void each(const Required<T>& m, F&& f) {
        f(static_cast<const T&>(m));
    }
    static void readOne(Required<T>& m, Reader& r) {
        Value<T>::read(r, static_cast<T&>(m));
        m.markPresent();
    }
};

// An optional int32 or double: its own presence flag.
template <class T>
struct Holder<Flagged<T>> {
    using Item = T;
    static constexpr Rule rule = Rule::Optional;
    static bool present(const Flagged<T>& m) { return m.has(); }
    template <class F>
    static void each(const Flagged<T>& m, F&& f) {
        if (m.has()) f(m.value());
    }
    static void readOne(Flagged<T>& m, Reader& r) {
        T v{};
        Value<T>::read(r, v);
        m = v;
    }
};

// An optional string, 64-bit value or part: present when it holds a value. A
// part that arrives is a fresh object filled from its own bytes.
template <class T>
struct Holder<std::optional<T>> {
    using Item = T;
    static constexpr Rule rule = Rule::Optional;
    static bool present(const std::optional<T>& m) { return m.has_value(); }
    template <class F>
    static void each(const std::optional<T>& m, F&& f) {
        if (m) f(*m);
    }
    static void readOne(std::optional<T>& m, Reader& r) { Value<T>::read(r, m.emplace()); }
};

// A list that starts empty (request envelope).
template <class T>
struct Holder<std::vector<T>> {
    using Item = T;
    static constexpr Rule rule = Rule::Repeated;
    static bool present(const std::vector<T>& m) { return !m.empty(); }
    template <class F>
    static void each(const std::vector<T>& m, F&& f) {
        for (const T& v : m) f(v);
    }
    static void readOne(std::vector<T>& m, Reader& r) { Value<T>::read(r, m.emplace_back()); }
};

// A list that starts absent and comes into being with its first element
// (reply envelope), so that absent and empty differ.
template <class T>
struct Holder<std::optional<std::vector<T>>> {
    using Item = T;
    static constexpr Rule rule = Rule::Repeated;
    static bool present(const std::optional<std::vector<T>>& m) { return m.has_value(); }
    template <class F>
    static void each(const std::optional<std::vector<T>>& m, F&& f) {
        if (m)
            for (const T& v : *m) f(v);
    }
    static void readOne(std::optional<std::vector<T>>& m, Reader& r) {
        if (!m) m.emplace();
        Value<T>::read(r, m->emplace_back());
    }
};

template <auto P>
struct MemberOf;
template <class C, class M, M C::*P>
struct MemberOf<P> {
    using Class = C;
    using Type = M;
};

template <auto P>
FieldInfo makeField(std::uint32_t number, const char* wireName, const char* name) {
    using C = typename MemberOf<P>::Class;
    using H = Holder<typename MemberOf<P>::Type>;
    using Item = typename H::Item;
    using V = Value<Item>;
    FieldInfo f;
    f.number = number;
    f.wireName = wireName;
    f.name = name;
    f.rule = H::rule;
    f.type = V::type;
    if constexpr (MessageType<Item>) f.nested = &Item::table;
    f.present = [](const void* m) { return H::present(static_cast<const C*>(m)->*P); };
    f.write = [](const void* m, const FieldInfo& field, Writer& w) {
        H::each(static_cast<const C*>(m)->*P, [&](const Item& v) {
            w.tag(field.number, V::wire);
            V::write(w, v);
        });
    };
    f.read = [](void* m, Reader& r) { H::readOne(static_cast<C*>(m)->*P, r); };
    f.print = [](const void* m, const FieldInfo& field, TextWriter& t) {
        H::each(static_cast<const C*>(m)->*P, [&](const Item& v) { V::print(t, field, v); });
    };
    return f;
}

// The field of a credential that the player types: printed masked.
inline FieldInfo secretField(FieldInfo field) {
    field.secret = true;
    return field;
}

}  // namespace proto::detail
