/*
 * Decides whether a lookup value matches a row's field: the field's type picks the method, the
 * held alternative picks how to compare.
 */
#include "xmldata/RowClass.h"

namespace xmldata {

bool TagValue::equalsNumber(double field) const {
    double wanted = std::holds_alternative<double>(value_) ? std::get<double>(value_)
                                                           : toNumber(std::get<std::string>(value_));
    return !std::isnan(wanted) && !std::isnan(field) && wanted == field;
}

bool TagValue::equalsText(const std::string& field) const {
    // Two texts must match exactly, so "1" does not equal "01"; only a held number converts the
    // field.
    if (const auto* text = std::get_if<std::string>(&value_)) return *text == field;
    double wanted = std::get<double>(value_);
    double number = toNumber(field);
    return !std::isnan(wanted) && !std::isnan(number) && wanted == number;
}

}  // namespace xmldata
