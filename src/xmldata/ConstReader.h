// Reads the constant and back-end constant tables at the moment a value is
// needed: whole values cut toward zero, the four keys with a fallback, the
// guarded read of the element-conversion keys and the wheel's slot names.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace xmldata {

// A constant that readers use without a test is absent: the data are incomplete.
class MissingConstError : public std::runtime_error {
public:
    explicit MissingConstError(const std::string& key);
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

class ConstReader {
public:
    ConstReader() = delete;

    // The default of a constant that may be absent: "Banghui_kaiqi_lv" and
    // "jinkuang_lv" 0 (open from any level), the three guild-war phases 24
    // (hours), "yuanbaoshuItemId" -1 (no recharge row); nothing for any other key.
    static std::optional<double> fallback(std::string_view key);

    // The `value` of the constant row, else its fallback. Throws
    // MissingConstError for an absent key without one.
    static double value(const std::string& key);
    // value() cut toward zero to a 32-bit integer.
    static int intValue(const std::string& key);
    // The `desc` of the constant row. Throws MissingConstError when absent.
    static std::string desc(const std::string& key);

    // The back-end constant's `value` as text, as a number (not-a-number when
    // it is none) and cut toward zero. Each throws MissingConstError when absent.
    static std::string backendText(const std::string& key);
    static double backendReal(const std::string& key);
    static int backendInt(const std::string& key);

    // The element conversion's settings, read together; each key that is
    // there is read, an absent one stays unset (not-a-number, the price 0).
    struct ElementConversion {
        double qita_shuxing;
        double max_zhuanhua;
        double wuxing_tongshuxing;
        double wuxing_butongshuxing;
        double sixing_tongshuxing;
        double sixing_butongshuxing;
        int zhuanhuan_cost = 0;
    };
    static ElementConversion readElementConversion();

    // The names of the wheel clip's prize slots from the desc of
    // "zhuanpan_weizhi": "mc_" followed by each element of its JSON array
    // (texts as they are, numbers as their text), in prize-id order. Empty
    // when the desc is not a JSON array.
    static std::vector<std::string> wheelSlotNames(std::string_view desc);
};

}  // namespace xmldata
