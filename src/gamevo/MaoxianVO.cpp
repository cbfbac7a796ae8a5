/*
 * Supplies the table from which the store reads each stage's `tag`.
 */
#include "gamevo/MaoxianVO.h"

namespace gamevo {

GAMEVO_TABLE(MaoxianVO, GAMEVO_MAOXIANVO)

}  // namespace gamevo
