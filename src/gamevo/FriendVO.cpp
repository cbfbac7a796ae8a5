/*
 * Defines the table of FriendVO from the attribute list in its header.
 */
#include "gamevo/FriendVO.h"

namespace gamevo {

GAMEVO_TABLE(FriendVO, GAMEVO_FRIENDVO)

}  // namespace gamevo
