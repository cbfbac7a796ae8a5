/*
 * Looks constants up by key in the two tables behind XMLDataManager and converts what the row
 * holds into the form the caller asked for. Nothing is kept between calls, so each call looks its
 * row up again. A plain constant may fall back on kFallbacks before MissingConstError is thrown,
 * while the single back-end readers go through backendRow, which has no fallback.
 * readElementConversion goes round both and accepts absent rows.
 */
#include "xmldata/ConstReader.h"

#include <cmath>
#include <limits>
#include <utility>

#include "global/TextOf.h"
#include "runtime/JsonValue.h"
#include "xmldata/FieldValue.h"
#include "xmldata/XMLDataManager.h"

namespace xmldata {

namespace {

// Within this class value() uses these, and intValue() through it; desc() and the back-end readers
// do not consult them.
constexpr std::pair<std::string_view, double> kFallbacks[] = {
    {"Banghui_kaiqi_lv", 0},          {"jinkuang_lv", 0},
    {"banghuizhan_baoming_days", 24}, {"banghuizhan_zhandou_time", 24},
    {"banghuizhan_reward_time", 24},  {"yuanbaoshuItemId", -1},
};

// Never returns null, so the back-end readers dereference the result without a test.
std::shared_ptr<const Node_const_backend> backendRow(const std::string& key) {
    auto row = XMLDataManager::getConst_backendById(key);
    if (!row) throw MissingConstError(key);
    return row;
}

}  // namespace

MissingConstError::MissingConstError(const std::string& key)
    : std::runtime_error("missing constant: " + key), key_(key) {}

std::optional<double> ConstReader::fallback(std::string_view key) {
    for (const auto& [name, value] : kFallbacks)
        if (name == key) return value;
    return std::nullopt;
}

double ConstReader::value(const std::string& key) {
    // A row that is present wins even when its value is 0; the fallback stands in for a missing
    // row alone.
    if (auto row = XMLDataManager::getConstById(key)) return row->value;
    if (auto value = fallback(key)) return *value;
    throw MissingConstError(key);
}

int ConstReader::intValue(const std::string& key) {
    return toInt32(value(key));
}

std::string ConstReader::desc(const std::string& key) {
    auto row = XMLDataManager::getConstById(key);
    if (!row) throw MissingConstError(key);
    return row->desc;
}

std::string ConstReader::backendText(const std::string& key) {
    return backendRow(key)->value;
}

double ConstReader::backendReal(const std::string& key) {
    return toNumber(backendRow(key)->value);
}

int ConstReader::backendInt(const std::string& key) {
    return toInt32(backendReal(key));
}

ConstReader::ElementConversion ConstReader::readElementConversion() {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    ElementConversion read{nan, nan, nan, nan, nan, nan, 0};
    const std::pair<const char*, double*> reals[] = {
        {"qita_shuxing", &read.qita_shuxing},
        {"max_zhuanhua", &read.max_zhuanhua},
        {"wuxing_tongshuxing", &read.wuxing_tongshuxing},
        {"wuxing_butongshuxing", &read.wuxing_butongshuxing},
        {"sixing_tongshuxing", &read.sixing_tongshuxing},
        {"sixing_butongshuxing", &read.sixing_butongshuxing},
    };
    // A row whose text is blank gives 0, so not-a-number means an absent key or a text that is no
    // number.
    for (const auto& [key, target] : reals)
        if (auto row = XMLDataManager::getConst_backendById(key)) *target = toNumber(row->value);
    if (auto row = XMLDataManager::getConst_backendById("zhuanhuan_cost"))
        read.zhuanhuan_cost = intField(row->value);
    return read;
}

std::vector<std::string> ConstReader::wheelSlotNames(std::string_view desc) {
    rt::JsonParseResult parsed = rt::parseJson(desc);
    std::vector<std::string> names;
    if (!parsed || !parsed.value->is_array()) return names;
    for (const rt::Json& slot : *parsed.value) {
        // Each element adds one name whatever its type, so name i still belongs to element i;
        // skipping one would shift the later slots.
        if (slot.is_string())
            names.push_back("mc_" + slot.get<std::string>());
        else if (slot.is_number())
            names.push_back("mc_" + global::textOf(slot.get<double>()));
        else
            names.push_back("mc_" + rt::dumpJson(slot));
    }
    return names;
}

}  // namespace xmldata
