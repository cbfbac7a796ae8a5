/*
 * Fills, copies and prints value objects by walking the attribute table that voTable() returns, so
 * nothing here names a concrete attribute. A reply part enters through fill(), which applies it
 * and then dispatches the signals. Listeners run inside those steps and may call destory(), so
 * `destroyed_` is read again before each later dispatch.
 */
#include "gamevo/BaseVo.h"

#include <stdexcept>
#include <string>

#include "gamevo/VoTable.h"

namespace gamevo {

bool BaseVo::judgeAttrUsable(const proto::MessageTable& table, const void* source, std::string_view name) {
    for (const proto::FieldInfo& field : table.fields())
        if (name == field.name) return field.present(source);
    return false;
}

void BaseVo::destory() {
    changAttr_SN.removeAll();
    update_SN.removeAll();
    updateConpy_SN.removeAll();
    destroyed_ = true;
}

std::shared_ptr<BaseVo> BaseVo::clone() const {
    const VoTable& table = voTable();
    std::shared_ptr<BaseVo> copy = table.create();
    // The copy is not marked filled, so its setters store without firing.
    for (const AttrInfo& a : table.attrs()) a.copy(*copy, *this, a.name);
    return copy;
}

void BaseVo::setCloneDataByVo(const BaseVo& other) {
    const VoTable& table = voTable();
    // Tables are compared by address, which relies on voTable() returning the same table object
    // for a class each time.
    if (&other.voTable() != &table)
        throw std::invalid_argument(std::string("setCloneDataByVo: ") + other.voTable().className() +
                                    " is not a " + table.className());
    for (const AttrInfo& a : table.attrs()) a.copy(*this, other, a.name);
}

void BaseVo::fill(const proto::MessageTable& message, const void* part, void* taken) {
    const VoTable& table = voTable();
    if (&message != &table.message())
        throw std::invalid_argument(std::string("setMessageData: ") + message.className() +
                                    " is not the part of " + table.className());
    // Comes after the check of the part, so a wrong message throws even on a destroyed object.
    if (destroyed_) return;
    const bool filledBefore = initFlag;
    // The copy is taken only for listeners that want it; a first fill fires
    // nothing, so it needs none.
    std::shared_ptr<BaseVo> before;
    // Must precede the table's fill, which overwrites the old values.
    if (filledBefore && updateConpy_SN.numListeners() > 0) before = clone();
    if (taken)
        table.fillAllTaken(*this, taken);
    else
        table.fillAll(*this, part);
    if (filledBefore && !destroyed_) {
        update_SN.dispatch();
        if (before && !destroyed_) updateConpy_SN.dispatch(before, *this);
    }
    // Set last: while it is false, the setters of a first fill store silently.
    initFlag = true;
}

std::string BaseVo::toString() const {
    std::string out = "{";
    const VoTable& table = voTable();
    for (const AttrInfo& a : table.attrs()) {
        out += "\n\t";
        out += a.name;
        out += " = ";
        out += attrText(a.get(*this));
    }
    out += "\n}";
    return out;
}

void BaseVo::onChangeAttr(std::string_view name, const AttrValue& newValue, const AttrValue& oldValue) {
    if (destroyed_) return;
    changAttr_SN.dispatch(name, newValue, oldValue, *this);
}

}  // namespace gamevo
