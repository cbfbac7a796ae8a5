/*
 * Defines the table for the wish state, which needs no key.
 */
#include "gamevo/QiyuanVO.h"

namespace gamevo {

GAMEVO_TABLE(QiyuanVO, GAMEVO_QIYUANVO)

}  // namespace gamevo
