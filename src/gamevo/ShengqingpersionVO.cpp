/*
 * Supplies the table from which each applicant's `uid` is read.
 */
#include "gamevo/ShengqingpersionVO.h"

namespace gamevo {

GAMEVO_TABLE(ShengqingpersionVO, GAMEVO_SHENGQINGPERSIONVO)

}  // namespace gamevo
