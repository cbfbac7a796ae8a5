// The attribute table of one value-object class: its attributes in the order
// of its part's field numbers, each bound to the part's field of the same
// class field name, and the key attribute of a list element.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "gamevo/AttrValue.h"
#include "gamevo/BaseVo.h"
#include "proto/MessageTable.h"

namespace gamevo {

// One attribute. The functions reach the attribute inside an object of the
// table's class and the field inside a part message of its message type; they
// are made by detail::makeAttr from the two member pointers.
struct AttrInfo {
    std::string_view name;
    // Set only by the client: the message has no field of the name, and
    // fills leave it alone.
    bool clientOnly = false;
    // Copies the field when the part carries it, through the setter rule.
    void (*fill)(BaseVo& vo, const void* part, std::string_view name) = nullptr;
    // Sets `to`'s attribute to `from`'s through the setter rule.
    void (*copy)(BaseVo& to, const BaseVo& from, std::string_view name) = nullptr;
    AttrValue (*get)(const BaseVo& vo) = nullptr;
    // The field's numeric value when the part carries it and it is a number
    // (64-bit integers as reals), for keys.
    std::optional<double> (*number)(const void* part) = nullptr;
    // The same into `out`, returning whether the part carries it: what the
    // merge of a list reads per element.
    bool (*numberInto)(const void* part, double& out) = nullptr;
};

class VoTable {
public:
    // Fills every attribute of an object of the class from a part message of
    // its type (each field that arrived, through the setter rule, in
    // attribute order): what the attributes' own fills do one by one.
    using FillAll = void (*)(BaseVo& vo, const void* part);
    // The same from a part that is given up: texts are moved, not copied.
    using FillAllTaken = void (*)(BaseVo& vo, void* part);

    // Checks the attributes that come from the message against its field
    // table: the same class field names in the same order (client-only
    // attributes may stand anywhere between them), and a key (when given)
    // that names a numeric attribute of the message. A table is fixed at build time, so a mismatch is a
    // programming error: std::logic_error naming the class.
    VoTable(const char* className, const proto::MessageTable& message, std::string_view keyAttr,
            std::shared_ptr<BaseVo> (*factory)(), std::vector<AttrInfo> attrs, FillAll wholeFill = nullptr,
            FillAllTaken wholeFillTaken = nullptr);

    VoTable(const VoTable&) = delete;
    VoTable& operator=(const VoTable&) = delete;

    const char* className() const { return className_; }
    const proto::MessageTable& message() const { return message_; }
    std::span<const AttrInfo> attrs() const { return attrs_; }
    // The names of attrs(), in order: the class's `Attributes`.
    const std::vector<std::string_view>& attributes() const { return names_; }
    // Empty for a class whose objects are not list elements.
    std::string_view keyAttr() const { return keyAttr_; }
    // The key value that a part message of this class carries, or nothing.
    std::optional<double> keyOf(const void* part) const { return key_ ? key_->number(part) : std::nullopt; }
    bool keyInto(const void* part, double& out) const { return key_ && key_->numberInto(part, out); }
    std::shared_ptr<BaseVo> create() const { return create_(); }
    // Fills `vo` from `part` (see FillAll), through the attributes' fills
    // when the class has no whole-object fill.
    void fillAll(BaseVo& vo, const void* part) const {
        if (fillAll_) {
            fillAll_(vo, part);
            return;
        }
        for (const AttrInfo& a : attrs_) a.fill(vo, part, a.name);
    }
    // The same from a part that is given up (see FillAllTaken); a class
    // without such a fill copies.
    void fillAllTaken(BaseVo& vo, void* part) const {
        if (fillAllTaken_)
            fillAllTaken_(vo, part);
        else
            fillAll(vo, part);
    }

private:
    const char* className_;
    const proto::MessageTable& message_;
    std::string_view keyAttr_;
    std::shared_ptr<BaseVo> (*create_)();
    std::vector<AttrInfo> attrs_;
    std::vector<std::string_view> names_;
    const AttrInfo* key_ = nullptr;
    FillAll fillAll_ = nullptr;
    FillAllTaken fillAllTaken_ = nullptr;
};

}  // namespace gamevo
