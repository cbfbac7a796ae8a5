// Value object of the single part `cdkey`, filled in place by every reply that carries it: what a redeemed
// gift code gave.
#pragma once

#include "gamevo/ValueObject.h"
#include "messages/ItemMessages.h"

// clang-format off
#define GAMEVO_CDKEYVO(A) \
    A(rewards, Rewards) \
    A(name, Name)
// clang-format on

namespace gamevo {

class CdkeyVO : public BaseVo {
public:
    GAMEVO_ATTRIBUTES(msg::CdkeyS2C, GAMEVO_CDKEYVO)
};

}  // namespace gamevo
