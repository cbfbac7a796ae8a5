#include "gamevo/VoTable.h"

#include <stdexcept>
#include <string>

namespace gamevo {

VoTable::VoTable(const char* className, const proto::MessageTable& message, std::string_view keyAttr,
                 std::shared_ptr<BaseVo> (*factory)(), std::vector<AttrInfo> attrs, FillAll wholeFill,
                 FillAllTaken wholeFillTaken)
    : className_(className),
      message_(message),
      keyAttr_(keyAttr),
      create_(factory),
      attrs_(std::move(attrs)),
      fillAll_(wholeFill),
      fillAllTaken_(wholeFillTaken) {
    const auto fields = message.fields();
    std::size_t field = 0;
    bool same = true;
    for (const AttrInfo& a : attrs_) {
        if (a.clientOnly) continue;
        same = same && field < fields.size() && a.name == fields[field].name;
        ++field;
    }
    if (!same || field != fields.size())
        throw std::logic_error(std::string(className) + ": attributes differ from the class fields of " +
                               message.className());
    names_.reserve(attrs_.size());
    for (const AttrInfo& a : attrs_) {
        names_.push_back(a.name);
        if (!keyAttr_.empty() && a.name == keyAttr_) key_ = &a;
    }
    if (!keyAttr_.empty() && (!key_ || !key_->number))
        throw std::logic_error(std::string(className) + ": key attribute " + std::string(keyAttr_) +
                               " is not a numeric attribute");
}

}  // namespace gamevo
