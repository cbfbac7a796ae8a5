/*
 * Expands the red packet table; KeyAttr repeats the attribute name `id` as text, so rename both
 * together.
 */
#include "gamevo/HongbaoVO.h"

namespace gamevo {

GAMEVO_TABLE(HongbaoVO, GAMEVO_HONGBAOVO)

}  // namespace gamevo
