// The record of one local notification: its id at the device's notification
// service, its text, the moment of its (first) showing and a kind that only
// travels with the record's plain-object form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace login {

class NotificationObj {
public:
    int id = 0;
    std::string body;
    double time = 0;  // milliseconds since the Unix epoch
    std::string type;

    // The whole seconds from now (the runtime's wall clock) until `time`,
    // truncated toward zero: negative once the moment has passed.
    std::int64_t interval() const;
    // Puts `time` `seconds` from now.
    void setInterval(std::int64_t seconds);

    // The record as the JSON text of an object with "id", "body", "time" and
    // "type".
    std::string toObj() const;
    // Fills the record from such a text: members that are missing or of
    // another kind leave their field as it is; a text that is not an object
    // changes nothing.
    NotificationObj& formObj(std::string_view jsonText);

    // "[通知]\tid:<id>\ttime:<time>\tbody:<body>\ttype:<type>", for the debug log.
    std::string toString() const;
};

}  // namespace login
