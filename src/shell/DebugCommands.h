// The debug commands the game root answers: "fresh" refreshes the client,
// "guide" starts the level guide of a player level. Other libraries add
// theirs to the console's registry in their own files.
#pragma once

namespace shell {

void installDebugCommands();

}  // namespace shell
