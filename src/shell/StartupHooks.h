// What the libraries above install into the ones below before the entry
// class starts: the device's manufacturer text, the table reader behind the
// globals and the sound table, the network display of the transport and the
// tutorial's click report of a drawer handle, the back key's exit actions,
// the configuration of the module "coremodule" for the game start and the
// five main scenes, the game's clearing and the error display's links.
#pragma once

namespace shell {

void installStartupHooks();
// The five main scene classes in the scene manager's pool, under their names.
void registerMainScenes();
// What the game's clearing and the error display reach above them: the core
// models' clearing, the main shell's flag, the union-login signal and open
// id, the start of the login road, the channel's logo flag.
void installGameClearing();
// The system menu's links (view::SystemMenuLinks) to the login road: the
// channel's flags and account actions, the login cache, the settings store.
void installSystemMenuLinks();

}  // namespace shell
