/*
 * Defines the table of BaomingbanghuiVO from the attribute list in its header.
 */
#include "gamevo/BaomingbanghuiVO.h"

namespace gamevo {

GAMEVO_TABLE(BaomingbanghuiVO, GAMEVO_BAOMINGBANGHUIVO)

}  // namespace gamevo
