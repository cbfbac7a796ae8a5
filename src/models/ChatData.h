// The display records of the chat lines: one world line (ChatData) or one
// guild line (BanghuiChatData, with the speaker's guild post), read from the
// JSON object that a stored line carries.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace models {

class ChatData {
public:
    virtual ~ChatData() = default;

    // The record of a line with its id; nothing when the text is not a JSON
    // object. A member of another type than the one expected reads as 0 or
    // as the empty text.
    static std::shared_ptr<ChatData> make(double id, std::string_view chatInfo);

    double id = 0;
    std::int32_t userLevel = 0;
    std::string userName;
    std::string info;
    std::int32_t vipLevel = 0;
    double time = 0;  // epoch milliseconds
    std::int32_t uid = 0;
    std::int32_t serverId = 0;

    // Holds nothing that needs releasing.
    void destroy() {}

protected:
    // Fills the common fields; false when the text is not a JSON object.
    bool read(double lineId, std::string_view chatInfo, std::int32_t* post);
};

class BanghuiChatData : public ChatData {
public:
    static std::shared_ptr<BanghuiChatData> make(double id, std::string_view chatInfo);

    // The speaker's guild post; 1 is the leader.
    std::int32_t pos = 0;
};

}  // namespace models
