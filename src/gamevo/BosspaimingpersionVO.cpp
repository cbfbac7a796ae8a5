/*
 * Defines the table of BosspaimingpersionVO from the attribute list in its header.
 */
#include "gamevo/BosspaimingpersionVO.h"

namespace gamevo {

GAMEVO_TABLE(BosspaimingpersionVO, GAMEVO_BOSSPAIMINGPERSIONVO)

}  // namespace gamevo
