// Base of the value objects: the client's copy of one reply part, filled only
// with the fields a part carries, telling listeners what changed.
//
// A value-object class declares its attributes once from its part message
// (gamevo/ValueObject.h). Setters follow one rule: before the first fill they
// store silently; afterwards a changed value fires `changAttr_SN`. The first
// fill fires nothing; every later fill fires `update_SN` once at its end and
// then `updateConpy_SN` with a copy of the state from before the fill.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "gamevo/AttrValue.h"
#include "proto/MessageTable.h"
#include "runtime/Signal.h"

namespace gamevo {

class VoTable;
namespace detail {
struct VoAccess;
}

class BaseVo {
public:
    BaseVo() = default;
    virtual ~BaseVo() = default;
    BaseVo(const BaseVo&) = delete;
    BaseVo& operator=(const BaseVo&) = delete;

    // Attribute name, new value, old value, the object. Fires inside the
    // setter, so attributes later in `Attributes` still hold their old values.
    rt::Signal<std::string_view, const AttrValue&, const AttrValue&, BaseVo&> changAttr_SN;
    // Once per fill of an already filled object, after all attributes.
    rt::Signal<> update_SN;
    // Right after `update_SN`, only while it has listeners: an unfilled copy
    // from before the fill (the listener may keep it) and the object.
    rt::Signal<const std::shared_ptr<BaseVo>&, BaseVo&> updateConpy_SN;

    // Whether `source` carries a usable value under the class field `name`: a
    // field the message has and whose presence test says it arrived (a 0 or
    // an empty text that arrived counts); a list of the envelope when present.
    template <class Message>
    static bool judgeAttrUsable(const Message& source, std::string_view name) {
        return judgeAttrUsable(Message::table(), &source, name);
    }
    static bool judgeAttrUsable(const proto::MessageTable& table, const void* source, std::string_view name);

    // Removes every listener of the three signals; the object fires nothing
    // and takes no fill from then on.
    void destory();
    bool hasInit() const { return initFlag; }

    // A new, unfilled object of the same class with every attribute copied
    // (silently) and signals of its own.
    std::shared_ptr<BaseVo> clone() const;
    // Copies every attribute of `other`, which must be of the same class,
    // through the setters: a filled object fires `changAttr_SN` per change,
    // but neither `update_SN` nor the filled mark changes. Throws
    // std::invalid_argument for an object of another class.
    void setCloneDataByVo(const BaseVo& other);

    // Fills the object from its part message (only the fields that arrived).
    // Throws std::invalid_argument for a message of another part.
    template <class Message>
    void setMessageData(const Message& part) {
        fill(Message::table(), &part, nullptr);
    }
    // The same from a part that the caller gives up: its texts are moved into
    // the object instead of copied, and the part is left valid but unspecified.
    template <class Message>
    requires(!std::is_reference_v<Message> && !std::is_const_v<Message>) void setMessageData(Message&& part) {
        fill(Message::table(), &part, &part);
    }

    // "{", then per attribute a line break, a tab, "name = value", then a line
    // break and "}".
    std::string toString() const;

    // The class's attribute table (its name, attributes and key).
    virtual const VoTable& voTable() const = 0;

protected:
    // Fires `changAttr_SN` with the name, both values and the object.
    void onChangeAttr(std::string_view name, const AttrValue& newValue, const AttrValue& oldValue);

    // The setter rule shared by every attribute of every class. A value given
    // as an rvalue is moved into the attribute.
    template <class T, class S>
    void assignAttr(T& slot, S&& value, std::string_view name) {
        if (!initFlag) {
            slot = std::forward<S>(value);
            return;
        }
        if (sameValue(slot, value)) return;
        if (destroyed_ || changAttr_SN.numListeners() == 0) {
            slot = std::forward<S>(value);
            return;
        }
        AttrValue old(std::in_place_type<T>, std::move(slot));
        slot = std::forward<S>(value);
        onChangeAttr(name, AttrValue(std::in_place_type<T>, slot), old);
    }

    bool initFlag = false;

private:
    friend struct detail::VoAccess;

    // Not-a-number equals nothing, itself included.
    static bool sameValue(std::int32_t a, std::int32_t b) { return a == b; }
    static bool sameValue(double a, double b) { return a == b; }
    static bool sameValue(const Text& a, const Text& b) { return a == b; }
    static bool sameValue(const Text& a, const std::string& b) { return a && *a == b; }

    // `taken` is `part` when its texts may be moved out, else null.
    void fill(const proto::MessageTable& table, const void* part, void* taken);

    bool destroyed_ = false;
};

}  // namespace gamevo
