#include "gamevo/NvpuVO.h"

namespace gamevo {

GAMEVO_TABLE(NvpuVO, GAMEVO_NVPUVO)

}  // namespace gamevo
