// The part messages of the guild, friends, chat, mail, ranking and event features
// that the request and reply envelopes carry, gathered from their family headers.
#pragma once

#include "messages/FriendMessages.h"
#include "messages/GuildChatMessages.h"
#include "messages/GuildMessages.h"
#include "messages/GuildWarMessages.h"
#include "messages/HuodongMessages.h"
#include "messages/MailMessages.h"
#include "messages/RankMessages.h"
