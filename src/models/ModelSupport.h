// Small helpers the feature models share: the results of their checks and
// the server clock as they read it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "models/JudgeResult.h"

namespace models {

// A successful check.
JudgeResult pass();
// A refusal with its code and, when given, the language key of the reason.
JudgeResult refuse(std::int32_t code, std::optional<std::string> desc = std::nullopt);

// The server time in ms; 0 while there is no clock or it has not been set.
double serverNow();

}  // namespace models
