// The development data as the client ends up holding it, as texts for the
// reference walk: every table of a data folder parsed into the registry (the
// event folder's tables replacing the main ones), the devserver's scripted
// player as tables of its own, and the channel's platform name.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "ReferenceWalk.h"

namespace devserver {
struct PlayerState;
}

namespace xmldata::test {

// Empties the registry, as a test leaves it.
void resetRegistry();

// The name of every table that has a row class.
std::vector<std::string> allTableNames();

// The bytes of a file; empty when it cannot be read.
std::string readFile(const std::filesystem::path& path);

// The folder assets/devdata of the source tree.
std::filesystem::path devdataDir();

// Resets the registry and parses every `*.xml` of the folder, then of its
// `huodong/` folder; the tables as the registry holds them afterwards. A
// file that does not parse is a failure of the calling test.
TextTables loadDevData(const std::filesystem::path& dir);

// The player's parts as tables "player.user", "player.cards", "player.items",
// "player.equips", "player.skills", "player.pets", "player.nvpu",
// "player.chuzhen", "player.copys" and "player.yunshi", in the file
// "devserver/PlayerState.cpp".
void addPlayerTables(TextTables& tables, const devserver::PlayerState& player);

// The table "platform" with the channel's platform name in its `name`.
void addPlatformTable(TextTables& tables);

}  // namespace xmldata::test
