// Every data table with a row class, by family.
#pragma once

#include "xmldata/tables/ArenaTables.h"
#include "xmldata/tables/CampaignTables.h"
#include "xmldata/tables/CardTables.h"
#include "xmldata/tables/EventTables.h"
#include "xmldata/tables/GuildTables.h"
#include "xmldata/tables/ItemShopTables.h"
#include "xmldata/tables/LanguageTables.h"
#include "xmldata/tables/RewardTables.h"
#include "xmldata/tables/SkillEquipTables.h"
#include "xmldata/tables/SystemTables.h"

// Joins the ten family lists into one: the caller passes a macro X, which each family applies to
// its own tables, as X(rank, Rank, int) in the arena list. A family left out here is missing from
// every expansion of this list.
#define XMLDATA_ALL_TABLES(X)     \
    XMLDATA_LANGUAGE_TABLES(X)    \
    XMLDATA_SYSTEM_TABLES(X)      \
    XMLDATA_CARD_TABLES(X)        \
    XMLDATA_SKILL_EQUIP_TABLES(X) \
    XMLDATA_ITEM_SHOP_TABLES(X)   \
    XMLDATA_ARENA_TABLES(X)       \
    XMLDATA_CAMPAIGN_TABLES(X)    \
    XMLDATA_GUILD_TABLES(X)       \
    XMLDATA_EVENT_TABLES(X)       \
    XMLDATA_REWARD_TABLES(X)
