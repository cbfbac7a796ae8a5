// The mail of the devserver's game server: each account's own mailbox of
// system and reward mails (its family of the player state) beside the players'
// mail the world shares, and the three handlers that list, handle and send it.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/Refusals.h"
#include "messages/VossaS2CProto.h"

namespace devserver {

class GameServer;
struct PlayerState;
struct World;

constexpr std::int32_t kMailUnknownCode = refusal::kInvalidOper;       // no such mail, an empty text
constexpr std::int32_t kMailNoReceiverCode = refusal::kUserNotExists;  // no such receiver

// Mail kinds as the client's mail table has them.
inline constexpr std::int32_t kSystemMail = 1001;
inline constexpr std::int32_t kRewardMail = 1002;
inline constexpr std::int32_t kPlayerMail = 1003;

// The world's mails are listed under their own id plus this, so that they
// never meet the ids of an account's own mailbox.
inline constexpr std::int64_t kWorldMailIdBase = 1000000;

// The mail family of the player state: the account's own mails as the reply
// lists them, `modifyType` 1 while not handled, 0 once handled.
struct MailState {
    std::vector<msg::MailS2C> mailbox;
};

// The mails not handled yet: the account's own and the world's to it.
std::int32_t newMailCount(const PlayerState& player, const World& world);

// The mail chapter's mailbox: a system mail (9), a reward mail whose item and
// card members are JSON texts (10), a player mail whose sender and body hold
// markup (11), one handled already (12) and a system mail whose id lies past
// 32 bits.
std::vector<msg::MailS2C> scriptedMails();

// The mail chapter's starting state: the scripted mailbox.
void addMailChapterState(PlayerState& player);

// "GetMailHandler", "HandleMailHandler" and "SendMailHandler".
void addMailOps(GameServer& server);

}  // namespace devserver
