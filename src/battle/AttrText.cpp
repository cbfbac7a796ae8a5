/*
 * Centres a picture on the view's origin and lets a single tween carry the view through its time
 * on screen, from joining the effect layer to being taken apart.
 */
#include "battle/AttrText.h"

#include "battle/BattleLayerControl.h"
#include "runtime/Bitmap.h"
#include "runtime/BitmapData.h"
#include "runtime/Tween.h"
#include "ui/BitdataChache.h"

namespace battle {

AttrText::AttrText(const std::string& pictureName) {
    auto data = ui::BitdataChache::getBitdata(pictureName);
    _bitmap = std::make_shared<rt::Bitmap>(data);
    if (data) {
        _bitmap->setX(-_bitmap->width() / 2);
        _bitmap->setY(-_bitmap->height() / 2);
    }
    addChild(_bitmap);
}

AttrText::~AttrText() = default;

std::shared_ptr<rt::Tween> AttrText::flow(double dy, double timeScale) {
    // Both callbacks hold self, so the view stays alive for as long as the tween keeps them.
    auto self = std::static_pointer_cast<AttrText>(shared_from_this());
    rt::TweenVars vars;
    vars.onStart = [self] {
        if (BattleLayerControl::effectLayer) BattleLayerControl::effectLayer->addChild(self);
    };
    vars.onComplete = [self] { self->destory(); };
    // The end y is worked out here, not when the move starts, so the view must be placed before
    // flow is called.
    return rt::Tween::to(self, 1 * timeScale, {{"y", y() + dy}}, vars);
}

void AttrText::destory() {
    destroyed_ = true;
    if (auto* p = parent()) p->removeChild(*this);
    if (_bitmap) removeChild(*_bitmap);
    _bitmap.reset();
}

}  // namespace battle
