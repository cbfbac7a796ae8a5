// The guild hub's part of the walk ("guild-hub"), from a led guild with the
// clock at 12:05: the hub from the home's guild cell, its chat door, the
// members and the review with an applicant accepted and a member expelled,
// the management window with a disband refused for a wrong password, a
// password change first mismatched then done, a new announcement, the
// shop's level-up and the hall's shortage, a donation in the hall, a worship
// in the temple and its reward, the temple's reward preview.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainShellWalk.h"
#include "ScreenShots.h"

namespace rt {
class DisplayObject;
}

std::vector<MainShellWalk::Step> guildHubWalk();
// The hub's screen of the name while it shows (only while the hub is open),
// else nullptr.
std::shared_ptr<rt::DisplayObject> guildHubScreen(const std::string& screen);
// Its pictured screens, the topmost first: they come before every other
// chapter's (the hub's dialogs and the chat window would be theirs).
std::vector<ScreenShots::Screen> guildHubScreens();
