#include "gamevo/PetVO.h"

namespace gamevo {

GAMEVO_TABLE(PetVO, GAMEVO_PETVO)

}  // namespace gamevo
