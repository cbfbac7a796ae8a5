/*
 * Expands the event switch table; KeyAttr picks `id` by name, although it stands last in the list.
 */
#include "gamevo/HuodongswitchVO.h"

namespace gamevo {

GAMEVO_TABLE(HuodongswitchVO, GAMEVO_HUODONGSWITCHVO)

}  // namespace gamevo
