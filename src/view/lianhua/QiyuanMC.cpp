/*
 * Drives one slot clip from one record. setMC() binds the clip, loadData() turns the record's
 * `openState` into a set of visible children, and onTap() reads the same record to decide what a
 * tap does. The light stands apart from the state: showLight() turns it on, and binding a clip or
 * loading a record turns it off.
 */
#include "view/lianhua/QiyuanMC.h"

#include <string>

#include "core/QORTouchEvent.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/QiyuanData.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Position.h"
#include "view/common/KapaiTouxiangMC.h"
#include "view/lianhua/QiyuanMediators.h"

namespace view {

// The tap listener points at this object, and the shared clip may outlive it, so the listener has
// to come off here.
QiyuanMC::~QiyuanMC() {
    destory();
}

void QiyuanMC::setMC(std::shared_ptr<rt::MovieClip> clip) {
    // Takes the listener off the old clip, so rebinding never leaves two. It also clears the
    // record, so loadData() has to come after setMC(); a record loaded earlier is lost.
    destory();
    clip_ = std::move(clip);
    if (!clip_) return;
    _mc_paomadeng = ui::artChild<rt::MovieClip>(*clip_, "mc_paomadeng");
    _mc_wenhao = ui::artChild<rt::MovieClip>(*clip_, "mc_wenhao");
    _mc_suo = ui::artChild<rt::MovieClip>(*clip_, "mc_suo");
    _mc_add = ui::artChild<rt::MovieClip>(*clip_, "mc_add");
    _pos_vip = ui::Position::wrap(*ui::artChild(*clip_, "pos_vip"));
    _pos_tunshi = ui::Position::wrap(*ui::artChild(*clip_, "pos_tunshi"));
    // The whole slot answers a tap, whatever part of it is hit.
    clip_->setMouseChildren(false);
    clip_->addEventListener(core::QORTouchEvent::TOUCH_TAP, this, &QiyuanMC::onTap);
    hideLight();
}

void QiyuanMC::loadData(const std::shared_ptr<models::QiyuanData>& data) {
    data_ = data;
    if (!clip_) return;
    // Everything is hidden first, so each case below only turns on what it needs. A slot going
    // from VIP-closed to open loses its badge and lock this way, and a null record leaves it
    // blank.
    hideLight();
    _mc_wenhao->setVisible(false);
    _mc_add->setVisible(false);
    _mc_suo->setVisible(false);
    _pos_vip->fillWithObject(nullptr);
    _pos_vip->setVisible(false);
    _pos_tunshi->setVisible(false);
    if (!data_) return;
    switch (data_->openState) {
        case models::QiyuanData::ST_VIPClose:
            // The badge's class name is built from the level: an `activeVip` of 3 gives "vip3".
            _pos_vip->fillWithBitmapByClassName("vip" + std::to_string(data_->activeVip));
            _pos_vip->setVisible(true);
            _mc_suo->setVisible(true);
            break;
        case models::QiyuanData::ST_Close:
            _mc_wenhao->setVisible(true);
            break;
        case models::QiyuanData::ST_Open:
            // An id above 0 means a card is set; 0 or less empties the place and shows the plus
            // sign.
            if (data_->kapaiXid > 0) {
                auto head = std::make_shared<KapaiTouxiangMC>();
                head->loadData(data_->kapaiXid);
                _pos_tunshi->fillWithObject(head);
                _pos_tunshi->setVisible(true);
            } else {
                _pos_tunshi->fillWithObject(nullptr);
                _mc_add->setVisible(true);
            }
            break;
        default:
            break;
    }
}

void QiyuanMC::showLight() {
    if (_mc_paomadeng) _mc_paomadeng->setVisible(true);
}

void QiyuanMC::hideLight() {
    if (_mc_paomadeng) _mc_paomadeng->setVisible(false);
}

bool QiyuanMC::lightShown() const {
    return _mc_paomadeng && _mc_paomadeng->visible();
}

void QiyuanMC::onTap(rt::MouseEvent&) {
    auto* wishes = lightmvc::Context::getInjectInstance<MDI_Qiyuan>();
    // Taps are dropped while the mediator's movieFlag() is set. An ST_Close slot passes this test
    // but matches neither branch below, so its tap does nothing.
    if (!data_ || !wishes || wishes->movieFlag()) return;
    if (data_->openState == models::QiyuanData::ST_Open) {
        wishes->selectQiyuanKapai(data_->posId);
    } else if (data_->openState == models::QiyuanData::ST_VIPClose) {
        global::Util::flow(VipCloseTip, data_->activeVip);
    }
}

void QiyuanMC::destory() {
    // The listener must come off before `clip_` is reset. The null checks and resets let this run
    // on an unbound or already cleared widget, as happens on the first setMC() and again in the
    // destructor.
    if (clip_) clip_->removeEventListener(core::QORTouchEvent::TOUCH_TAP, this, &QiyuanMC::onTap);
    // The loop goes over pointers to the members, so the reset empties the members themselves and
    // not copies.
    for (auto* place : {&_pos_vip, &_pos_tunshi}) {
        if (*place) (*place)->destory();
        place->reset();
    }
    _mc_paomadeng.reset();
    _mc_wenhao.reset();
    _mc_suo.reset();
    _mc_add.reset();
    clip_.reset();
    data_.reset();
}

}  // namespace view
