#include "battle/AShow_Baoyi.h"

#include "battle/BTKapai.h"
#include "runtime/Timeline.h"
#include "runtime/Tween.h"

namespace battle {

AShow_Baoyi::AShow_Baoyi() {}

void AShow_Baoyi::show() {}

void AShow_Baoyi::timeLineStart() {}

void AShow_Baoyi::destory() {
    if (const auto& card = mainKapai()) rt::Tween::killTweensOf(static_cast<rt::DisplayObject*>(card.get()));
    ActionShow::destory();
}

}  // namespace battle
