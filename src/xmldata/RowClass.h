// Declaring a data table's row class once, as a field list, from which its
// parsing (`loadData`) and its lookup by field follow.
//
//   #define NODE_SOUND_FIELDS(F) F(int, id) F(std::string, name) F(double, volume)
//   XMLDATA_ROW(Node_sound, NODE_SOUND_FIELDS)                // in the family header
//   XMLDATA_DEFINE_ROW(Node_sound, NODE_SOUND_FIELDS)         // in the family source
//
// Field types are `int` (32-bit integer), `double` (64-bit real) and
// `std::string` (text). A row class that needs more than fields (derived
// values, helpers) declares its struct by hand and adds
// `XMLDATA_SCHEMA(Node_x)` inside it. An attribute whose name is a
// C++ keyword gets a member with a trailing underscore and its attribute
// name as a third argument: `F(int, friend_, "friend")`.
//
// The header declares the schema and `loadData`; XMLDATA_DEFINE_ROW defines
// them once, so that only the family's source instantiates the schema's
// templates.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "xmldata/FieldValue.h"
#include "xmldata/TableSource.h"

namespace xmldata {

template <class Row>
struct Field {
    using Member = std::variant<int Row::*, double Row::*, std::string Row::*>;
    const char* name;
    Member member;
};

// A value to compare a field with in a lookup by field: a number or a text.
class TagValue {
public:
    TagValue(int v) : value_(static_cast<double>(v)) {}
    TagValue(double v) : value_(v) {}
    TagValue(const char* v) : value_(std::string(v)) {}
    TagValue(std::string v) : value_(std::move(v)) {}

    // Loose equality: texts as texts; a number and a text as numbers after
    // reading the text as a number; not-a-number equals nothing.
    bool equalsNumber(double field) const;
    bool equalsText(const std::string& field) const;

private:
    std::variant<double, std::string> value_;
};

// The field list of a row class with a name index built once.
template <class Row>
class RowSchema {
public:
    explicit RowSchema(std::vector<Field<Row>> fields) : fields_(std::move(fields)) {
        for (std::size_t i = 0; i < fields_.size(); ++i) {
            byName_.emplace(fields_[i].name, i);
            names_.emplace_back(fields_[i].name);
            keys_.push_back(nameKey(names_.back()));
        }
    }

    const std::vector<Field<Row>>& fields() const { return fields_; }

    const Field<Row>* find(std::string_view name) const {
        auto it = byName_.find(name);
        return it == byName_.end() ? nullptr : &fields_[it->second];
    }

    // Fills every field from the attribute of the same name; a field with no
    // attribute keeps its empty value, an attribute with no field is ignored.
    void load(Row& row, const RowAttributes& attributes) const {
        std::size_t position = 0;
        if (attributes.forEachTerminated([&](const char* name, const char* text) {
                if (const Field<Row>* field = fieldAt(position++, name)) store(row, *field, text);
            }))
            return;
        position = 0;
        attributes.forEach([&](std::string_view name, std::string_view text) {
            if (const Field<Row>* field = fieldAt(position++, name)) store(row, *field, text);
        });
    }

    // The same for attributes held as an array (a row of RowsInPlace).
    void loadInPlace(Row& row, const AttributeText* begin, const AttributeText* end) const {
        for (std::size_t position = 0; begin + position != end; ++position) {
            const AttributeText& a = begin[position];
            if (const Field<Row>* field = fieldAt(position, a.nameView())) store(row, *field, a.valueView());
        }
    }

    // Fills rows[0, source.rows) from the rows held in place.
    void loadRows(Row* rows, const RowsInPlace& source) const {
        std::uint32_t begin = 0;
        for (std::size_t i = 0; i < source.rows; ++i) {
            const std::uint32_t end = source.rowEnds[i];
            loadInPlace(rows[i], source.attributes + begin, source.attributes + end);
            begin = end;
        }
    }

    // Loose comparison of the named field with a value; false for an unknown field.
    bool fieldEquals(const Row& row, std::string_view name, const TagValue& value) const {
        const Field<Row>* field = find(name);
        if (!field) return false;
        return std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(row.*member)>;
                if constexpr (std::is_same_v<T, std::string>)
                    return value.equalsText(row.*member);
                else
                    return value.equalsNumber(static_cast<double>(row.*member));
            },
            field->member);
    }

private:
    static constexpr std::uint16_t kNoGuess = 0xffff;
    // Rows of a table write their attributes in the same order, so the field
    // an attribute position named in the previous row is tried first (one
    // comparison of names); a miss looks the name up and remembers the field.
    // Attributes without a field, and positions past kGuessedPositions, are
    // looked up each time.
    static constexpr std::size_t kGuessedPositions = 256;
    template <class Text>
    static void store(Row& row, const Field<Row>& field, Text text) {
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(row.*member)>;
                if constexpr (std::is_same_v<T, int>)
                    row.*member = intField(text);
                else if constexpr (std::is_same_v<T, double>)
                    row.*member = realField(text);
                else
                    row.*member = text;
            },
            field.member);
    }

    // A field name as two words that together cover its bytes (up to 16),
    // so that a name is checked by two compares, without a loop whose end
    // the processor must guess.
    struct NameKey {
        std::size_t size = 0;
        std::uint64_t first = 0;
        std::uint64_t last = 0;
    };
    static NameKey nameKey(std::string_view name) {
        NameKey key;
        key.size = name.size();
        const char* p = name.data();
        const std::size_t n = name.size();
        if (n >= 8) {
            std::memcpy(&key.first, p, 8);
            std::memcpy(&key.last, p + n - 8, 8);
        } else if (n >= 4) {
            std::uint32_t first;
            std::uint32_t last;
            std::memcpy(&first, p, 4);
            std::memcpy(&last, p + n - 4, 4);
            key.first = first;
            key.last = last;
        } else if (n > 0) {
            key.first = static_cast<std::uint64_t>(static_cast<unsigned char>(p[0])) |
                        static_cast<std::uint64_t>(static_cast<unsigned char>(p[n / 2])) << 8 |
                        static_cast<std::uint64_t>(static_cast<unsigned char>(p[n - 1])) << 16;
        }
        return key;
    }
    bool sameName(std::size_t field, std::string_view name) const {
        const NameKey& key = keys_[field];
        if (key.size != name.size()) return false;
        if (key.size > 16) return names_[field] == name;
        const NameKey other = nameKey(name);
        return key.first == other.first && key.last == other.last;
    }
    bool sameName(std::size_t field, const char* name) const {
        // The field's name is NUL-terminated: a plain byte compare, stopping at the first difference.
        const char* f = names_[field].data();
        while (*f && *f == *name) {
            ++f;
            ++name;
        }
        return *f == *name;
    }

    template <class Name>
    const Field<Row>* fieldAt(std::size_t position, Name name) const {
        if (position < guesses_.size()) {
            const std::uint16_t guess = guesses_[position];
            if (guess != kNoGuess && sameName(guess, name)) return &fields_[guess];
        }
        const Field<Row>* field = find(std::string_view(name));
        if (position < kGuessedPositions && fields_.size() < kNoGuess) {
            if (position >= guesses_.size()) guesses_.resize(position + 1, kNoGuess);
            guesses_[position] = field ? static_cast<std::uint16_t>(field - fields_.data()) : kNoGuess;
        }
        return field;
    }

    std::vector<Field<Row>> fields_;
    std::vector<std::string_view> names_;
    std::vector<NameKey> keys_;
    std::unordered_map<std::string_view, std::size_t> byName_;
    mutable std::vector<std::uint16_t> guesses_;
};

}  // namespace xmldata

namespace xmldata {
constexpr const char* attributeName(const char* member) {
    return member;
}
constexpr const char* attributeName(const char*, const char* attribute) {
    return attribute;
}
}  // namespace xmldata

#define XMLDATA_FIELD_MEMBER_(type, name, ...) type name{};
#define XMLDATA_FIELD_ENTRY_(type, name, ...)                                                 \
    ::xmldata::Field<XmlRowSelf_>{::xmldata::attributeName(#name __VA_OPT__(, ) __VA_ARGS__), \
                                  &XmlRowSelf_::name},

// Inside a row struct: declares the schema, `loadData` and `loadRows`.
#define XMLDATA_SCHEMA(Row)                                    \
    static const ::xmldata::RowSchema<Row>& schema();          \
    void loadData(const ::xmldata::RowAttributes& attributes); \
    static void loadRows(Row* rows, const ::xmldata::RowsInPlace& source);

// A row class made of its fields only.
#define XMLDATA_ROW(Row, FIELDS)      \
    struct Row {                      \
        FIELDS(XMLDATA_FIELD_MEMBER_) \
        XMLDATA_SCHEMA(Row)           \
    };

// In the family's source: the schema of the row class, its `loadData` and `loadRows`.
#define XMLDATA_DEFINE_ROW(Row, FIELDS)                                           \
    const ::xmldata::RowSchema<Row>& Row::schema() {                              \
        using XmlRowSelf_ = Row;                                                  \
        static const ::xmldata::RowSchema<Row> s({FIELDS(XMLDATA_FIELD_ENTRY_)}); \
        return s;                                                                 \
    }                                                                             \
    void Row::loadData(const ::xmldata::RowAttributes& attributes) {              \
        schema().load(*this, attributes);                                         \
    }                                                                             \
    void Row::loadRows(Row* rows, const ::xmldata::RowsInPlace& source) {         \
        schema().loadRows(rows, source);                                          \
    }
