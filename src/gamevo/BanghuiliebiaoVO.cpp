#include "gamevo/BanghuiliebiaoVO.h"

namespace gamevo {

GAMEVO_TABLE(BanghuiliebiaoVO, GAMEVO_BANGHUILIEBIAOVO)

}  // namespace gamevo
