/*
 * Defines the table of DailyquestVO from the attribute list in its header.
 */
#include "gamevo/DailyquestVO.h"

namespace gamevo {

GAMEVO_TABLE(DailyquestVO, GAMEVO_DAILYQUESTVO)

}  // namespace gamevo
