// Small parts the event-game pages share: the event model, named buttons,
// the period text, warnings and the reward window.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "models/RewardRow.h"
#include "ui/ArtParts.h"

namespace models {
class HuodongControlModel;
}
namespace rt {
class MovieClip;
}
namespace ui {
class Button;
}

namespace view::huodonggames {

models::HuodongControlModel* eventModel();
using ui::art::namedButton;
// The listed event's start and end, month-day-hour-minute, joined by " ~ ";
// empty without a switch record.
std::string eventPeriod(const std::string& type);
void warn(const std::string& text);
// The reward window with the rows; `closed` runs when it closes.
void openReward(models::RewardRows rows, std::function<void()> closed);

}  // namespace view::huodonggames
