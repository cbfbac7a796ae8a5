// One notice as the home's ticker shows it: the notice-table row it names,
// its id and the finished text (markup; every filled value escaped).
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace gamevo {
class TongzhiVO;
}

namespace models {

struct TongzhiData {
    static inline const std::string Type_Card = "card";
    static inline const std::string Type_Time = "time";
    static inline const std::string Type_Fix = "fix";
    static constexpr int Type_QQ = 5;

    int xid = 0;
    double id = 0;
    int type = 0;
    std::string message;

    // The notice of a row with the record's arguments (a JSON array): each
    // "#V<n>#" filled with argument n by the row's kind at that place (card
    // name, time text or the value), each value escaped as markup text; the
    // contact-group notice gets the channel's number and is empty while its
    // switch is off. Nothing when the table has no row of the id.
    static std::shared_ptr<TongzhiData> make(int xid, double id, std::string_view args);
};

}  // namespace models
