#include "gamevo/MailVO.h"

namespace gamevo {

GAMEVO_TABLE(MailVO, GAMEVO_MAILVO)

}  // namespace gamevo
