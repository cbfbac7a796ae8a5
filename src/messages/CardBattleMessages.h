// The part messages of cards, battles and game modes that the request and reply
// envelopes carry: one header per message family.
#pragma once

#include "messages/BattleMessages.h"
#include "messages/BossMessages.h"
#include "messages/CardMessages.h"
#include "messages/CopyMessages.h"
#include "messages/EquipMessages.h"
#include "messages/LeitaiMessages.h"
#include "messages/MaoxianMessages.h"
#include "messages/MineMessages.h"
#include "messages/SkillMessages.h"
#include "messages/XuanxiuMessages.h"
