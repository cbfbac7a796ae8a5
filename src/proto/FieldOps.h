// Makes a FieldInfo from a member pointer: the member's C++ type fixes the
// field's value type (int32, int64, fixed64, double, string, part) and rule.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "proto/Codec.h"
#include "proto/Flagged.h"
#include "proto/Int64.h"
#include "proto/MessageTable.h"
#include "proto/Reader.h"
#include "proto/Required.h"
#include "proto/SizeCache.h"
#include "proto/TextFormat.h"
#include "proto/TextWriter.h"
#include "proto/Writer.h"

namespace proto::detail {

// Cursor reads for the generated decoders: the cursor lives in the caller's
// locals (no Reader object whose address escapes), with the one- and two-byte
// varints inline and the longer ones read without a loop (readVarintAt).
// Same checks and errors as Reader.
[[gnu::always_inline]] inline std::uint64_t varintAt(const std::uint8_t*& p, const std::uint8_t* end) {
    if (end - p >= 2) [[likely]] {
        const std::uint64_t b0 = p[0];
        if (b0 < 0x80) {
            p += 1;
            return b0;
        }
        const std::uint64_t b1 = p[1];
        if (b1 < 0x80) {
            p += 2;
            return (b0 & 0x7f) | (b1 << 7);
        }
    }
    const VarintRead r = readVarintAt(p, end);
    p = r.next;
    return r.value;
}

[[gnu::always_inline]] inline std::uint64_t fixed64At(const std::uint8_t*& p, const std::uint8_t* end) {
    if (end - p < 8) throw EndOfBufferError();
    const std::uint64_t v = loadLittle64(p);
    p += 8;
    return v;
}

[[gnu::always_inline]] inline ByteView lengthDelimitedAt(const std::uint8_t*& p, const std::uint8_t* end) {
    const std::uint64_t length = varintAt(p, end);
    if (length > static_cast<std::uint64_t>(end - p)) throw EndOfBufferError();
    const ByteView view(p, static_cast<std::size_t>(length));
    p += length;
    return view;
}

// Writes a key known at compile time: its bytes are constants.
template <std::uint64_t Key>
[[gnu::always_inline]] inline std::uint8_t* putKey(std::uint8_t* p) {
    if constexpr (Key < 0x80) {
        *p = static_cast<std::uint8_t>(Key);
        return p + 1;
    } else if constexpr (Key < 0x4000) {
        p[0] = static_cast<std::uint8_t>(Key | 0x80);
        p[1] = static_cast<std::uint8_t>(Key >> 7);
        return p + 2;
    } else {
        return putVarint(p, Key);
    }
}

// How many length-delimited values under `key` follow one another from `p` on
// (the key of the first already read): what a list reserves before reading
// them. Counts only whole values present in the bytes; stops at anything else.
std::size_t countRun(const std::uint8_t* p, const std::uint8_t* end, std::uint64_t key);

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
    // The nested message's table, found once per type rather than by a call
    // per value.
    static const MessageTable& table() {
        static const MessageTable& nested = T::table();
        return nested;
    }
    static void write(Writer& w, const T& v) {
        const std::size_t mark = w.beginNested();
        encodeMessage(table(), &v, w);
        w.endNested(mark);
    }
    static void read(Reader& r, T& v) {
        Reader body(r.readLengthDelimited());
        decodeMessage(table(), &v, body);
    }
    static void parse(const std::uint8_t*& p, const std::uint8_t* end, T& v) {
        Reader body(lengthDelimitedAt(p, end));
        const MessageTable& nested = table();
        if (const MessageTable::FastParse fast = nested.fastParse())
            fast(&v, body);
        else
            decodeMessage(nested, &v, body);
    }
    // Into a part used before, as into a fresh one: what it held is
    // overwritten, keeping the room of its texts and lists.
    static void parseInto(const std::uint8_t*& p, const std::uint8_t* end, T& v) {
        Reader body(lengthDelimitedAt(p, end));
        const MessageTable& nested = table();
        if (const MessageTable::FastParse into = nested.generated().parseInto) {
            into(&v, body);
        } else {
            v = T{};
            decodeMessage(nested, &v, body);
        }
    }
    // The size pass keeps the part's byte count in the cache, in the order the
    // write pass meets the part, so that the count is written ahead of the
    // part without measuring or moving it again.
    static std::size_t size(const T& v, SizeCache& cache) {
        const MessageTable& nested = table();
        if (const GeneratedOps::SizeOp generated = nested.generated().size) {
            const std::size_t slot = cache.open();
            const std::size_t n = generated(&v, cache);
            cache.close(slot, n);
            return varintSize(n) + n;
        }
        const std::size_t n = messageSize(nested, &v);
        return varintSize(n) + n;
    }
    static std::uint8_t* put(std::uint8_t* p, const T& v, SizeCache& cache) {
        const MessageTable& nested = table();
        if (const GeneratedOps::WriteOp generated = nested.generated().write)
            return generated(&v, putVarint(p, cache.take()), cache);
        return putMessage(nested, &v, p);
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
    static void parse(const std::uint8_t*& p, const std::uint8_t* end, std::int32_t& v) {
        v = static_cast<std::int32_t>(static_cast<std::uint32_t>(varintAt(p, end)));
    }
    static std::size_t size(std::int32_t v) {
        return varintSize(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    static std::uint8_t* put(std::uint8_t* p, std::int32_t v) {
        return putVarint(p, static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
    }
    static void print(TextWriter& t, const FieldInfo& f, std::int32_t v) { t.int32(f.wireName, v); }
};

template <>
struct Value<Int64> {
    static constexpr FieldType type = FieldType::Int64;
    static constexpr WireType wire = WireType::Varint;
    static void write(Writer& w, const Int64& v) { w.varint(static_cast<std::uint64_t>(v.value())); }
    static void read(Reader& r, Int64& v) { v = Int64::fromValue(static_cast<std::int64_t>(r.readVarint())); }
    static void parse(const std::uint8_t*& p, const std::uint8_t* end, Int64& v) {
        const std::uint64_t bits = varintAt(p, end);
        v.low = static_cast<std::uint32_t>(bits);
        v.high = static_cast<std::int32_t>(static_cast<std::uint32_t>(bits >> 32));
    }
    static std::uint64_t bits(const Int64& v) {
        return (std::uint64_t{static_cast<std::uint32_t>(v.high)} << 32) | v.low;
    }
    static std::size_t size(const Int64& v) { return varintSize(bits(v)); }
    static std::uint8_t* put(std::uint8_t* p, const Int64& v) { return putVarint(p, bits(v)); }
    static void print(TextWriter& t, const FieldInfo& f, const Int64& v) { t.int64(f.wireName, v.value()); }
};

template <>
struct Value<UInt64> {
    static constexpr FieldType type = FieldType::Fixed64;
    static constexpr WireType wire = WireType::Fixed64;
    static void write(Writer& w, const UInt64& v) { w.fixed64(v.value()); }
    static void read(Reader& r, UInt64& v) { v = UInt64::fromValue(r.readFixed64()); }
    static void parse(const std::uint8_t*& p, const std::uint8_t* end, UInt64& v) {
        const std::uint64_t bits = fixed64At(p, end);
        v.low = static_cast<std::uint32_t>(bits);
        v.high = static_cast<std::uint32_t>(bits >> 32);
    }
    static std::size_t size(const UInt64&) { return 8; }
    static std::uint8_t* put(std::uint8_t* p, const UInt64& v) {
        return putFixed64(p, (std::uint64_t{v.high} << 32) | v.low);
    }
    static void print(TextWriter& t, const FieldInfo& f, const UInt64& v) { t.uint64(f.wireName, v.value()); }
};

template <>
struct Value<double> {
    static constexpr FieldType type = FieldType::Double;
    static constexpr WireType wire = WireType::Fixed64;
    static void write(Writer& w, double v) { w.fixed64(std::bit_cast<std::uint64_t>(v)); }
    static void read(Reader& r, double& v) { v = std::bit_cast<double>(r.readFixed64()); }
    static void parse(const std::uint8_t*& p, const std::uint8_t* end, double& v) {
        v = std::bit_cast<double>(fixed64At(p, end));
    }
    static std::size_t size(double) { return 8; }
    static std::uint8_t* put(std::uint8_t* p, double v) {
        return putFixed64(p, std::bit_cast<std::uint64_t>(v));
    }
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
    static void parse(const std::uint8_t*& p, const std::uint8_t* end, std::string& v) {
        const ByteView bytes = lengthDelimitedAt(p, end);
        v.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    static std::size_t size(const std::string& v) { return varintSize(v.size()) + v.size(); }
    [[gnu::always_inline]] static std::uint8_t* put(std::uint8_t* p, const std::string& v) {
        return putBytes(putVarint(p, v.size()), v.data(), v.size());
    }
    static void print(TextWriter& t, const FieldInfo& f, const std::string& v) {
        t.text(f.wireName, f.secret ? std::string_view("***") : std::string_view(v));
    }
};

// Room for `more` elements; grows at least twofold, so that runs of a list
// interleaved with other fields stay linear.
template <class T>
void reserveList(std::vector<T>& list, std::size_t more) {
    const std::size_t want = list.size() + more;
    if (want > list.capacity()) list.reserve(std::max(want, list.capacity() * 2));
}

// Reads a value over the one `v` holds: a part as a fresh one, keeping its
// room; a text into the room of the one it replaces.
template <class T>
[[gnu::always_inline]] inline void parseOver(const std::uint8_t*& p, const std::uint8_t* end, T& v) {
    if constexpr (MessageType<T>)
        Value<T>::parseInto(p, end, v);
    else
        Value<T>::parse(p, end, v);
}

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
    static void parseOne(M& m, const std::uint8_t*& p, const std::uint8_t* end) { parseOver(p, end, m); }
    static void reuse(M& m) {
        if constexpr (std::is_same_v<M, std::string>)
            m.clear();
        else
            m = M{};
    }
    static void settle(M&) {}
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
    static void reuse(Required<T>& m) { m = Required<T>{}; }
    static void settle(Required<T>&) {}
    static void parseOne(Required<T>& m, const std::uint8_t*& p, const std::uint8_t* end) {
        parseOver(p, end, static_cast<T&>(m));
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
    static void reuse(Flagged<T>& m) { m = Flagged<T>{}; }
    static void settle(Flagged<T>&) {}
    static void parseOne(Flagged<T>& m, const std::uint8_t*& p, const std::uint8_t* end) {
        T v{};
        Value<T>::parse(p, end, v);
        m = v;
    }
};

// An optional string, 64-bit value or part: present when it holds a value. A
// part that arrives is filled from its own bytes alone, as a fresh object is.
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
    static void reuse(std::optional<T>& m) { m.reset(); }
    static void settle(std::optional<T>&) {}
    static void parseOne(std::optional<T>& m, const std::uint8_t*& p, const std::uint8_t* end) {
        if (m)
            parseOver(p, end, *m);
        else
            Value<T>::parse(p, end, m.emplace());
    }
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
    static void reserve(std::vector<T>& m, std::size_t more) { reserveList(m, more); }
    static std::size_t spare(const std::vector<T>& m) { return m.capacity() - m.size(); }
    static std::vector<T>& engage(std::vector<T>& m) { return m; }
    static std::vector<T>* held(std::vector<T>& m) { return &m; }
    static std::size_t size(const std::vector<T>& m) { return m.size(); }
    static void settle(std::vector<T>&) {}
    static void parseOne(std::vector<T>& m, const std::uint8_t*& p, const std::uint8_t* end) {
        Value<T>::parse(p, end, m.emplace_back());
    }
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
    // After a decode into a used message: a list that received nothing is
    // absent again (a decode never makes an empty list).
    static void settle(std::optional<std::vector<T>>& m) {
        if (m && m->empty()) m.reset();
    }
    static std::vector<T>& engage(std::optional<std::vector<T>>& m) {
        if (!m) m.emplace();
        return *m;
    }
    static std::vector<T>* held(std::optional<std::vector<T>>& m) { return m ? &*m : nullptr; }
    static std::size_t size(const std::optional<std::vector<T>>& m) { return m ? m->size() : 0; }
    static std::size_t spare(const std::optional<std::vector<T>>& m) {
        return m ? m->capacity() - m->size() : 0;
    }
    static void reserve(std::optional<std::vector<T>>& m, std::size_t more) {
        if (!m) m.emplace();
        reserveList(*m, more);
    }
    static void parseOne(std::optional<std::vector<T>>& m, const std::uint8_t*& p, const std::uint8_t* end) {
        if (!m) m.emplace();
        Value<T>::parse(p, end, m->emplace_back());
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

// One field of a table as PROTO_FIELD names it: number and member known at
// compile time, so that the table's decoder can be generated from the list.
template <std::uint32_t Number, auto P>
struct FieldDef {
    using Class = typename MemberOf<P>::Class;
    using H = Holder<typename MemberOf<P>::Type>;
    using V = Value<typename H::Item>;
    static constexpr std::uint32_t number = Number;
    static constexpr std::uint64_t key = makeTag(Number, V::wire);

    const char* wireName;
    const char* name;
    bool secret = false;

    FieldInfo info() const {
        FieldInfo f = makeField<P>(Number, wireName, name);
        f.secret = secret;
        return f;
    }
};

template <std::uint32_t Number, auto P>
FieldDef<Number, P> secretField(FieldDef<Number, P> field) {
    field.secret = true;
    return field;
}

// The decoder generated for message C from its fields D.... One pass over the list per run of fields: each
// field's key is compared once, in order, and a field that matches is read inline with the cursor in locals;
// a list reads its whole run after reserving room for it. A key that matches nowhere on the way (unknown
// field, field out of order or repeated, wire type not the declared one) goes to the table path with the same
// set of fields seen, and the pass starts again after it.
template <class C, class... D>
struct FastParser {
    static constexpr std::size_t kWords = sizeof...(D) / 64 + 1;
    static constexpr std::size_t kLists = ((D::H::rule == Rule::Repeated ? 1 : 0) + ... + 0);

    // Into: a decode into a message used before (parseInto). Each list then
    // counts the elements this decode filled; those beyond are what the
    // message held before, overwritten in turn and dropped at the end.
    template <bool Into>
    struct State {
        const std::uint8_t* p;
        const std::uint8_t* end;
        std::uint64_t key;
        bool more;
        std::uint64_t seen[kWords];
        std::array<std::size_t, Into ? kLists : 0> filled;
    };

    template <bool Into>
    [[gnu::always_inline]] static void next(State<Into>& s) {
        s.more = s.p != s.end;
        if (s.more) s.key = varintAt(s.p, s.end);
    }

    // The position of field I in the table, which sorts by number: the index
    // of its bit in the set of fields seen.
    template <std::size_t I>
    static constexpr std::size_t rank() {
        constexpr std::uint32_t numbers[] = {D::number...};
        std::size_t below = 0;
        for (const std::uint32_t n : numbers)
            if (n < numbers[I]) ++below;
        return below;
    }
    // The index of list field I among the lists, in declaration order.
    template <std::size_t I>
    static constexpr std::size_t listRank() {
        constexpr bool lists[] = {D::H::rule == Rule::Repeated...};
        std::size_t below = 0;
        for (std::size_t i = 0; i < I; ++i)
            if (lists[i]) ++below;
        return below;
    }

    template <std::size_t I, class F, bool Into>
    [[gnu::always_inline]] static void step(C& m, State<Into>& s) {
        if (!s.more || s.key != F::key) return;
        auto& member = m.*(MemberOfDef<F>::pointer);
        using H = typename F::H;
        using Item = typename H::Item;
        if constexpr (H::rule == Rule::Repeated && Into) {
            auto& list = H::engage(member);
            std::size_t& filled = s.filled[listRank<I>()];
            if constexpr (F::V::wire == WireType::LengthDelimited)
                if (filled >= list.size() && list.size() == list.capacity())
                    reserveList(list, countRun(s.p, s.end, F::key));
            if constexpr (MessageType<Item>) {
                const MessageTable& nested = F::V::table();
                const MessageTable::FastParse fast = nested.fastParse();
                const MessageTable::FastParse into = nested.generated().parseInto;
                do {
                    const bool used = filled < list.size();
                    Item& part = used ? list[filled] : list.emplace_back();
                    Reader body(lengthDelimitedAt(s.p, s.end));
                    if (used && into)
                        into(&part, body);
                    else if (used)
                        decodeMessage(nested, &(part = Item{}), body);
                    else if (fast)
                        fast(&part, body);
                    else
                        decodeMessage(nested, &part, body);
                    ++filled;
                    next(s);
                } while (s.more && s.key == F::key);
            } else {
                do {
                    Value<Item>::parse(s.p, s.end, filled < list.size() ? list[filled] : list.emplace_back());
                    ++filled;
                    next(s);
                } while (s.more && s.key == F::key);
            }
        } else if constexpr (H::rule == Rule::Repeated) {
            // A list kept from an earlier decode has its room: the run is
            // counted only when the list is full.
            if constexpr (F::V::wire == WireType::LengthDelimited)
                if (H::spare(member) == 0) H::reserve(member, countRun(s.p, s.end, F::key));
            if constexpr (MessageType<Item>) {
                // The list, the part's table and its decoder are found once
                // for the whole run.
                auto& list = H::engage(member);
                const MessageTable& nested = F::V::table();
                const MessageTable::FastParse fast = nested.fastParse();
                do {
                    auto& part = list.emplace_back();
                    Reader body(lengthDelimitedAt(s.p, s.end));
                    if (fast)
                        fast(&part, body);
                    else
                        decodeMessage(nested, &part, body);
                    next(s);
                } while (s.more && s.key == F::key);
            } else {
                do {
                    H::parseOne(member, s.p, s.end);
                    next(s);
                } while (s.more && s.key == F::key);
            }
        } else {
            constexpr std::size_t at = rank<I>();
            constexpr std::uint64_t bit = std::uint64_t{1} << (at % 64);
            if (s.seen[at / 64] & bit) throwSetTwice(C::table(), at);
            s.seen[at / 64] |= bit;
            H::parseOne(member, s.p, s.end);
            next(s);
        }
    }

    template <bool Into, std::size_t... I>
    [[gnu::always_inline]] static void pass(C& m, State<Into>& s, std::index_sequence<I...>) {
        (step<I, D>(m, s), ...);
    }

    // The lists of an Into decode cut to the elements it filled, and the
    // counts of what they hold: around a field read by the table path, which
    // appends to a list.
    template <std::size_t... I>
    static void cutLists(C& m, State<true>& s, std::index_sequence<I...>) {
        (cutList<I, D>(m, s), ...);
    }
    template <std::size_t I, class F>
    [[gnu::always_inline]] static void cutList(C& m, State<true>& s) {
        if constexpr (F::H::rule == Rule::Repeated) {
            auto* list = F::H::held(m.*(MemberOfDef<F>::pointer));
            const std::size_t filled = s.filled[listRank<I>()];
            if (list && filled < list->size())
                list->erase(list->begin() + static_cast<std::ptrdiff_t>(filled), list->end());
        }
    }
    template <std::size_t... I>
    static void countLists(C& m, State<true>& s, std::index_sequence<I...>) {
        (countList<I, D>(m, s), ...);
    }
    template <std::size_t I, class F>
    [[gnu::always_inline]] static void countList(C& m, State<true>& s) {
        if constexpr (F::H::rule == Rule::Repeated) {
            const auto& member = m.*(MemberOfDef<F>::pointer);
            s.filled[listRank<I>()] = F::H::size(member);
        }
    }

    // After an Into decode: a single field it did not read is reset, a list
    // keeps only what it filled and is absent again when that is nothing.
    template <std::size_t... I>
    static void finish(C& m, State<true>& s, std::index_sequence<I...>) {
        cutLists(m, s, std::index_sequence_for<D...>{});
        (finishField<I, D>(m, s), ...);
    }
    template <std::size_t I, class F>
    [[gnu::always_inline]] static void finishField(C& m, State<true>& s) {
        auto& member = m.*(MemberOfDef<F>::pointer);
        if constexpr (F::H::rule == Rule::Repeated) {
            F::H::settle(member);
        } else {
            constexpr std::size_t at = rank<I>();
            if (!(s.seen[at / 64] & (std::uint64_t{1} << (at % 64)))) F::H::reuse(member);
        }
    }

    // Whether the key names a list of this message.
    static bool isListKey(std::uint64_t key) {
        if (key > std::numeric_limits<std::uint32_t>::max()) return false;
        const FieldInfo* field = C::table().find(tagNumber(static_cast<std::uint32_t>(key)));
        return field && field->rule == Rule::Repeated;
    }

    template <bool Into>
    static void parseWith(void* message, Reader& in) {
        C& m = *static_cast<C*>(message);
        if constexpr (Into) m.unknownFields.clear();
        State<Into> s{in.position(), in.end(), 0, false, {}, {}};
        next(s);
        while (s.more) {
            pass(m, s, std::index_sequence_for<D...>{});
            if (!s.more) break;
            std::uint64_t seen[MessageTable::kSeenWords] = {};
            for (std::size_t w = 0; w < kWords; ++w) seen[w] = s.seen[w];
            Reader rest(s.p, s.end);
            if constexpr (Into && kLists > 0) {
                const bool list = isListKey(s.key);
                if (list) cutLists(m, s, std::index_sequence_for<D...>{});
                decodeField(C::table(), &m, s.key, rest, seen);
                if (list) countLists(m, s, std::index_sequence_for<D...>{});
            } else {
                decodeField(C::table(), &m, s.key, rest, seen);
            }
            for (std::size_t w = 0; w < kWords; ++w) s.seen[w] = seen[w];
            s.p = rest.position();
            next(s);
        }
        if constexpr (Into) finish(m, s, std::index_sequence_for<D...>{});
        in.skip(in.remaining());
    }
    static void parse(void* message, Reader& in) { parseWith<false>(message, in); }
    static void parseInto(void* message, Reader& in) { parseWith<true>(message, in); }

    // The field declared at position I whose number comes R-th.
    template <std::size_t R>
    static constexpr std::size_t atRank() {
        std::size_t found = 0;
        [&]<std::size_t... I>(std::index_sequence<I...>) {
            ((rank<I>() == R ? (found = I, 0) : 0), ...);
        }
        (std::index_sequence_for<D...>{});
        return found;
    }

    // The bytes the message takes encoded; with Outer, at most the bytes the
    // outer write pass takes.
    template <bool Outer = false>
    static std::size_t size(const void* message, SizeCache& cache) {
        const C& m = *static_cast<const C*>(message);
        const std::size_t n = m.unknownFields.empty() ? 0 : m.unknownFields.byteSize();
        return sizeFields<Outer>(m, n, cache, std::index_sequence_for<D...>{});
    }
    template <bool Outer, std::size_t... R>
    [[gnu::always_inline]] static std::size_t sizeFields(const C& m, std::size_t n, SizeCache& cache,
                                                         std::index_sequence<R...>) {
        (fieldSize<std::tuple_element_t<atRank<R>(), std::tuple<D...>>, Outer>(m, n, cache), ...);
        return n;
    }
    // In the write pass's order (ascending number), for the cache of part sizes.
    template <class F, bool Outer>
    [[gnu::always_inline]] static void fieldSize(const C& m, std::size_t& n, SizeCache& cache) {
        constexpr std::size_t keyBytes = varintSize(F::key);
        const auto& member = m.*(MemberOfDef<F>::pointer);
        if constexpr (MessageType<typename F::H::Item> && F::H::rule == Rule::Repeated) {
            // The part's size function is looked up once for a whole list.
            if (!F::H::present(member)) return;
            if constexpr (Outer) {
                if (const GeneratedOps::ListBoundOp bound = F::V::table().generated().listBound) {
                    const auto& list = listOf(member);
                    n += bound(list.data(), list.size(), keyBytes);
                    return;
                }
            }
            if (const GeneratedOps::SizeOp generated = F::V::table().generated().size) {
                F::H::each(member, [&](const auto& v) {
                    const std::size_t slot = cache.open();
                    const std::size_t bytes = generated(&v, cache);
                    cache.close(slot, bytes);
                    n += keyBytes + varintSize(bytes) + bytes;
                });
            } else {
                F::H::each(member, [&](const auto& v) { n += keyBytes + F::V::size(v, cache); });
            }
        } else {
            if constexpr (Outer && MessageType<typename F::H::Item>) {
                // A part whose fields are all values: sized by its bound, as
                // a list of one.
                if (!F::H::present(member)) return;
                if (const GeneratedOps::ListBoundOp bound = F::V::table().generated().listBound) {
                    F::H::each(member, [&](const auto& v) { n += bound(&v, 1, keyBytes); });
                    return;
                }
            }
            F::H::each(member, [&](const auto& v) {
                if constexpr (MessageType<typename F::H::Item>)
                    n += keyBytes + F::V::size(v, cache);
                else
                    n += keyBytes + F::V::size(v);
            });
        }
    }

    // Writes the message, fields in ascending number then the unknown ones,
    // into room of size<Outer>(message) bytes from p on; returns the end.
    template <bool Outer = false>
    static std::uint8_t* write(const void* message, std::uint8_t* p, SizeCache& cache) {
        const C& m = *static_cast<const C*>(message);
        p = writeFields<Outer>(m, p, cache, std::index_sequence_for<D...>{});
        if (!m.unknownFields.empty()) p = m.unknownFields.writeTo(p);
        return p;
    }
    // The cursor stays a local of this one function (no lambda holding it by
    // reference): a byte store may alias anything, and a cursor kept in memory
    // would be stored and loaded again around every field, present or not.
    template <bool Outer, std::size_t... R>
    [[gnu::always_inline]] static std::uint8_t* writeFields(const C& m, std::uint8_t* p, SizeCache& cache,
                                                            std::index_sequence<R...>) {
        ((p = fieldWrite<std::tuple_element_t<atRank<R>(), std::tuple<D...>>, Outer>(m, p, cache)), ...);
        return p;
    }
    template <class F, bool Outer>
    [[gnu::always_inline]] static std::uint8_t* fieldWrite(const C& m, std::uint8_t* p, SizeCache& cache) {
        const auto& member = m.*(MemberOfDef<F>::pointer);
        if constexpr (MessageType<typename F::H::Item> && F::H::rule == Rule::Repeated) {
            if (!F::H::present(member)) return p;
            if constexpr (Outer) {
                if (const GeneratedOps::ListWriteOp put = F::V::table().generated().listWrite) {
                    const auto& list = listOf(member);
                    return put(list.data(), list.size(), F::key, p);
                }
            }
            if (const GeneratedOps::WriteOp generated = F::V::table().generated().write) {
                F::H::each(member, [&](const auto& v) {
                    p = generated(&v, putVarint(putKey<F::key>(p), cache.take()), cache);
                });
            } else {
                F::H::each(member, [&](const auto& v) { p = F::V::put(putKey<F::key>(p), v, cache); });
            }
        } else {
            if constexpr (Outer && MessageType<typename F::H::Item>) {
                if (!F::H::present(member)) return p;
                if (const GeneratedOps::ListWriteOp put = F::V::table().generated().listWrite) {
                    F::H::each(member, [&](const auto& v) { p = put(&v, 1, F::key, p); });
                    return p;
                }
            }
            F::H::each(member, [&](const auto& v) {
                if constexpr (MessageType<typename F::H::Item>)
                    p = F::V::put(putKey<F::key>(p), v, cache);
                else
                    p = F::V::put(putKey<F::key>(p), v);
            });
        }
        return p;
    }

    // The outermost message in one pass over its fields (GeneratedOps::outerWrite).
    static std::uint8_t* writeOuter(const void* message, GrowingRoom& room, SizeCache& cache) {
        const C& m = *static_cast<const C*>(message);
        std::uint8_t* p = room.ensure(room.begin(), 0);
        p = writeOuterFields(m, p, room, cache, std::index_sequence_for<D...>{});
        if (!m.unknownFields.empty()) p = m.unknownFields.writeTo(room.ensure(p, m.unknownFields.byteSize()));
        return p;
    }
    template <std::size_t... R>
    [[gnu::always_inline]] static std::uint8_t* writeOuterFields(const C& m, std::uint8_t* p,
                                                                 GrowingRoom& room, SizeCache& cache,
                                                                 std::index_sequence<R...>) {
        ((p = outerField<std::tuple_element_t<atRank<R>(), std::tuple<D...>>>(m, p, room, cache)), ...);
        return p;
    }
    template <class F>
    [[gnu::always_inline]] static std::uint8_t* outerField(const C& m, std::uint8_t* p, GrowingRoom& room,
                                                           SizeCache& cache) {
        if (!F::H::present(m.*(MemberOfDef<F>::pointer))) return p;
        std::size_t n = 0;
        fieldSize<F, true>(m, n, cache);
        return fieldWrite<F, true>(m, room.ensure(p, n), cache);
    }

    // The list a repeated part's member holds (present: engaged).
    template <class T>
    static const std::vector<T>& listOf(const std::vector<T>& m) {
        return m;
    }
    template <class T>
    static const std::vector<T>& listOf(const std::optional<std::vector<T>>& m) {
        return *m;
    }

    // A message whose fields are all values: a list of them is sized by a
    // bound, each element's count written after its fields.
    static constexpr bool kValuesOnly = (!MessageType<typename D::H::Item> && ...);

    // The most bytes field F takes, but for a text or a list, which add theirs
    // per value in leafBound.
    template <class F>
    static constexpr std::size_t fixedBound() {
        using Item = typename F::H::Item;
        if constexpr (F::H::rule == Rule::Repeated || std::is_same_v<Item, std::string>)
            return 0;
        else
            return varintSize(F::key) + (F::V::wire == WireType::Varint ? 10 : 8);
    }
    template <class F>
    [[gnu::always_inline]] static void variableBound(const C& m, std::size_t& n) {
        using Item = typename F::H::Item;
        if constexpr (F::H::rule == Rule::Repeated || std::is_same_v<Item, std::string>) {
            F::H::each(m.*(MemberOfDef<F>::pointer), [&](const Item& v) {
                if constexpr (std::is_same_v<Item, std::string>)
                    n += varintSize(F::key) + 10 + v.size();
                else
                    n += varintSize(F::key) + (F::V::wire == WireType::Varint ? 10 : 8);
            });
        }
    }
    // At least the bytes the fields of m take (a value of ten bytes at most, a
    // text's count of ten).
    [[gnu::always_inline]] static std::size_t leafBound(const C& m) {
        std::size_t n = (fixedBound<D>() + ... + 0);
        (variableBound<D>(m, n), ...);
        if (!m.unknownFields.empty()) n += m.unknownFields.byteSize();
        return n;
    }
    static std::size_t listBound(const void* first, std::size_t count, std::size_t keyBytes) {
        const C* const elements = static_cast<const C*>(first);
        std::size_t n = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t bound = leafBound(elements[i]);
            n += keyBytes + varintSize(bound) + bound;
        }
        return n;
    }
    // Each element's fields are written one byte after its key, where a count
    // below 128 leaves them, and moved up when the count takes more bytes.
    static std::uint8_t* listWrite(const void* first, std::size_t count, std::uint64_t key, std::uint8_t* p) {
        const C* const elements = static_cast<const C*>(first);
        SizeCache unused;  // values only: no part sizes to read
        for (std::size_t i = 0; i < count; ++i) {
            const C& m = elements[i];
            p = putVarint(p, key);
            std::uint8_t* const body = p + 1;
            std::uint8_t* end = writeFields<false>(m, body, unused, std::index_sequence_for<D...>{});
            if (!m.unknownFields.empty()) end = m.unknownFields.writeTo(end);
            const auto length = static_cast<std::size_t>(end - body);
            if (length < 0x80) [[likely]] {
                *p = static_cast<std::uint8_t>(length);
                p = end;
            } else {
                std::memmove(p + varintSize(length), body, length);
                p = putVarint(p, length) + length;
            }
        }
        return p;
    }

    template <class F>
    struct MemberOfDef;
    template <std::uint32_t N, auto P>
    struct MemberOfDef<FieldDef<N, P>> {
        static constexpr auto pointer = P;
    };
};

// The table of message C from its field list, with its generated decoder. The
// decoder compares keys in declaration order, so a list declared in ascending
// number reads well-ordered bytes in one pass.
template <class C, class... D>
MessageTable makeTable(const char* className, const D&... fields) {
    static_assert(sizeof...(D) <= MessageTable::kMaxFields, "too many fields for one message table");
    using P = FastParser<C, D...>;
    GeneratedOps ops{&P::parse, &P::parseInto, &P::template size<false>, &P::template write<false>};
    ops.outerWrite = &P::writeOuter;
    if constexpr (P::kValuesOnly) {
        ops.listBound = &P::listBound;
        ops.listWrite = &P::listWrite;
    }
    return MessageTable::of<C>(className, {fields.info()...}, ops);
}

}  // namespace proto::detail
