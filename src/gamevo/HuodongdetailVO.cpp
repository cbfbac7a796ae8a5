/*
 * Builds the event progress table from the list that GAMEVO_ATTRIBUTES also takes, paired there
 * with msg::HuodongdetailS2C.
 */
#include "gamevo/HuodongdetailVO.h"

namespace gamevo {

GAMEVO_TABLE(HuodongdetailVO, GAMEVO_HUODONGDETAILVO)

}  // namespace gamevo
