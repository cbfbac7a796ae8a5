/*
 * Defines the table through which ranking rows are created and keyed.
 */
#include "gamevo/MonvpersionVO.h"

namespace gamevo {

GAMEVO_TABLE(MonvpersionVO, GAMEVO_MONVPERSIONVO)

}  // namespace gamevo
