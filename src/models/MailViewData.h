// One mail of the mailbox as its windows show it (title, date, preview,
// attachments), read from the live mail record; and the receiver of a message
// to a player.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace gamevo {
class MailVO;
}
namespace xmldata {
struct Node_mail;
}

namespace models {

class RewardsPackDataNew;

class MailViewData {
public:
    static constexpr std::int32_t Type_System = 1001;
    static constexpr std::int32_t Type_System_HasReward = 1002;
    static constexpr std::int32_t Type_User = 1003;
    // The preview's length in UTF-16 units.
    static constexpr std::size_t ShowDescNum = 36;

    explicit MailViewData(std::shared_ptr<gamevo::MailVO> record) : vo(std::move(record)) {}

    // The record shown, shared with the store.
    const std::shared_ptr<gamevo::MailVO> vo;

    double id() const;
    // The mail table's row of the mail's kind, or none.
    std::shared_ptr<const xmldata::Node_mail> typeXml() const;
    // A player mail's "来自玩家名字的邮件" with its sender (as plain text);
    // otherwise the record's title as the server sends it.
    std::string mailTitle() const;
    // "某月某日 HH:MM" of the sending time, local.
    std::string mailDate() const;
    // The body, cut to 36 UTF-16 units and "..." when longer; a player's body
    // is escaped after the cut, a system body stays the server's markup.
    std::string mailItemShowDesc() const;
    // The whole body, escaped as above.
    std::string mailChakanShowDesc() const;
    bool checkIfSenderIsUser() const;
    bool checkIfHasRewards() const;
    // The attachments as a bundle: empty for a mail of another kind than
    // 1002, or whose attachments are not a JSON object.
    std::shared_ptr<RewardsPackDataNew> createRewardpackData() const;

    // The first `units` UTF-16 units of a UTF-8 text; a pair that the cut
    // would split is left out whole.
    static std::string cutUnits(const std::string& text, std::size_t units, bool& cut);
};

// The receiver of a message: the player's user id and name.
struct MailReceiverInfo {
    std::int32_t uid = 0;
    std::string name;
};

}  // namespace models
