// The walk's chapters as the stand-in starts them: each chapter name has the
// established player's state as that chapter's steps find it in the whole
// walk, so a chapter run alone meets what it meets after the others. A
// chapter's starting state is the established player's first state with the
// story map's walk script, the road's clock, and every request that the
// earlier chapters' steps send to change the player run again through the
// handlers, in the walk's order, after each chapter's preset. A later feature's walk appends its chapter
// with the requests its steps send.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "devserver/DevServer.h"
#include "messages/VossaC2SProto.h"

namespace devserver {

class GameServer;
struct PlayerState;
struct World;

// The local time the road's clock starts at: inside the first world boss's
// daily window.
inline constexpr std::int32_t kChapterClock = 12 * 3600 + 5 * 60;

struct Chapter {
    std::string name;
    // The requests the chapter's steps send that change the player's state, in order.
    std::vector<msg::VossaC2SProto> sends;
    // What the chapter adds to the player before its steps (and keeps for
    // the chapters after it), where the earlier chapters' requests do not
    // give it: records to act on, scripted outcomes; none when empty.
    void (*preset)(PlayerState&) = nullptr;
    // The same for what the player shares with others (guilds), applied after `preset`.
    void (*sharedPreset)(PlayerState&, World&) = nullptr;
    // The outcome the chapter's steps ask of their battles, whatever the two
    // sides' strength (the player state's battleWon while the chapter's steps
    // run, before its preset); none: the stronger side wins.
    std::optional<bool> battlesWon{};
    // The day of the week its clock starts on (0 Sunday), any day when below
    // 0, and the time of that day: the guild war's chapters fall one hour into
    // their phases of one war, whose days the table fixes.
    std::int32_t weekday = -1;
    std::int32_t secondOfDay = kChapterClock;
};

// The chapters in the walk's order: "main-shell", "heroines", "home",
// "home-windows", "home-services", "codex", "story-map", "tower-bosses",
// "adventure", "card-windows", "skills",
// "card-draw", "equipment", "chat".
// "card-draw", "equipment", "events".
// "card-draw", "equipment", "arena".
// "card-draw", "equipment", "guild".
// "card-draw", "equipment", "recharge".
// "card-draw", "equipment", "guild-hub".
const std::vector<Chapter>& chapters();
std::vector<std::string> chapterNames();

// Puts the established player in the named chapter's starting state, with the
// clock starting at kChapterClock of `system`'s day, or of the first day on
// which that is not before the latest time a reply has carried (the run's
// clock goes on, and each chapter meets the daily windows open); false
// (nothing changed) for an unknown name.
bool startChapter(GameServer& game, std::string_view name, const std::function<std::uint64_t()>& system);

// The established player's state as a chapter starts from it, one line:
// "level 30, copper 52000, cash 1200, VIP 2, guild 青龙堂" ("no guild").
std::string chapterState(GameServer& game);

// The control of the DevServer's chapter routes for the game server.
ChapterControl chapterControl(GameServer& game, std::function<std::uint64_t()> system);

}  // namespace devserver
