/*
 * Assembles a two-faced card from nested sprites and lets tweens drive its size and turn. The view
 * itself carries the position, a container inside it takes the hit shake, and the faces inside
 * that take the turning, so a shake does not disturb a slide or a turn. The card is built and
 * filled in one go by create, and addToWorld then puts it on its slot's layer.
 */
#include "battle/BTKapai.h"

#include <cmath>
#include <string>
#include <utility>

#include "battle/BattleEnity.h"
#include "battle/ShakeParticle.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/Position.h"
#include "xmldata/XMLDataManager.h"

namespace battle {

std::shared_ptr<BTKapai> BTKapai::create(std::shared_ptr<ui::Position> slot,
                                         std::shared_ptr<BattleEnity> card) {
    std::shared_ptr<BTKapai> view(new BTKapai(std::move(slot), std::move(card)));
    view->build();
    return view;
}

BTKapai::BTKapai(std::shared_ptr<ui::Position> slot, std::shared_ptr<BattleEnity> card)
    : _data(std::move(card)), _pos(std::move(slot)) {}

BTKapai::~BTKapai() = default;

double BTKapai::side() const {
    return (_data && _data->isGongji) ? -1.0 : 1.0;
}

void BTKapai::build() {
    _mc = rt::ClipLibrary::create("McKapai_BT");
    _mc->stop();
    const double w = _mc->width();
    const double h = _mc->height();
    shakeContainer_ = addChild(std::make_shared<rt::Sprite>());
    font_ = shakeContainer_->addChild(std::make_shared<rt::Sprite>());
    back_ = shakeContainer_->addChild(std::make_shared<rt::Sprite>());
    font_->setName("font");
    back_->setName("back");
    font_->addChild(_mc);
    // The clip sits half its size up and left of font_, and font_ half that size down and right,
    // so the front scales about its centre while its top left corner stays at the view's origin.
    _mc->setX(-w / 2);
    _mc->setY(-h / 2);
    font_->setX(w / 2);
    font_->setY(h / 2);

    auto backPicture = std::make_shared<ui::ImageBitmap>("image_kapai_back");
    back_->addChild(backPicture);
    const double bw = backPicture->width();
    const double bh = backPicture->height();
    // A picture without size would mean dividing by zero. Otherwise a 100 x 150 back behind a 200
    // x 300 front is scaled by 2 both ways.
    if (bw > 0 && bh > 0) {
        backPicture->setScaleX(w / bw);
        backPicture->setScaleY(h / bh);
    }
    backPicture->setX(-w / 2);
    backPicture->setY(-h / 2);
    back_->setX(w / 2);
    back_->setY(h / 2);
    back_->setVisible(false);

    _pos_kapai_image = ui::Position::wrap(*ui::artChild(*_mc, "pos_kapai_image"));
    _pos_fight_dikuang = ui::Position::wrap(*ui::artChild(*_mc, "pos_fight_dikuang"));
    _pos_shuxing = ui::Position::wrap(*ui::artChild(*_mc, "pos_shuxing"));
    _fnt_name = ui::FontField::create(ui::artChild<rt::TextField>(*_mc, "fnt_name"));
    _fnt_lv = ui::FontField::create(ui::artChild<rt::TextField>(*_mc, "fnt_lv"));
    setMouseEnabled(false);
    setMouseChildren(false);

    loadData(_data);
    if (_pos) {
        setX(_pos->rect().x + kEnterOffset * side());
        setY(_pos->rect().y);
    }
}

void BTKapai::loadData(const std::shared_ptr<BattleEnity>& card) {
    _data = card;
    // A null card is stored, but the pictures and texts already shown stay.
    if (!_data || !_pos_kapai_image) return;
    _pos_kapai_image->fillWithBitmapByClassName(_data->kapai);
    _pos_fight_dikuang->fillWithBitmapByClassName(_data->kapai_dikuang);
    // An unknown element id empties the placeholder, so the icon of the card loaded before does
    // not remain.
    if (const auto row = xmldata::XMLDataManager::getWuxingById(_data->wuxing))
        _pos_shuxing->fillWithBitmapByClassName(row->image);
    else
        _pos_shuxing->destoryChild();
    _fnt_name->setText(_data->name);  // plain text: a player's card name is never read as markup
    _fnt_lv->setText(std::to_string(_data->level));
}

void BTKapai::addToWorld() {
    if (!_pos) return;
    if (auto* layer = _pos->parent()) {
        auto self = shared_from_this();
        layer->addChild(self);
    }
    // Counts from the present x, on top of the offset build gave: with the slot at 500 an attacker
    // goes from 180 to -140, a defender from 820 to 1140. Each further call adds another step.
    setX(x() + kEnterOffset * side());
    setY(_pos->rect().y);
}

void BTKapai::setScale(double value) {
    _scale = value;
    if (font_) {
        font_->setScaleX(value);
        font_->setScaleY(value);
    }
}

void BTKapai::setAngle(double value) {
    if (value == _angle) return;
    _angle = value;
    if (!font_ || !back_) return;
    // Whole turns drop out, so 360 shows the full front again. At 45 the front is half as wide, at
    // 90 the back starts from width 0, at 180 it is full and mirrored (-1), and at 315 the front
    // is back at half.
    const double turns = value / 360;
    const double a = (turns - std::trunc(turns)) * 360;
    if (a < 0) return;
    if (a < 90) {
        font_->setVisible(true);
        back_->setVisible(false);
        font_->setScaleX(1 - a / 90);
    } else if (a < 270) {
        font_->setVisible(false);
        back_->setVisible(true);
        back_->setScaleX(-1 + std::abs(a - 180) / 90);
    } else {
        font_->setVisible(true);
        back_->setVisible(false);
        font_->setScaleX((a - 270) / 90);
    }
}

void BTKapai::shake2() {
    ShakeParticle::shakeLandscape(shakeContainer_, 7, 40);
}

rt::TweenProperty BTKapai::tweenProperty(std::string_view name) {
    if (name == "scale") return rt::TweenProperty::of(this, &BTKapai::scale, &BTKapai::setScale);
    if (name == "angle") return rt::TweenProperty::of(this, &BTKapai::angle, &BTKapai::setAngle);
    return {};
}

void BTKapai::destory() {
    // Tweens end first, so that none goes on driving a view whose parts are gone. Afterwards
    // loadData only stores its card, because the placeholders are null.
    rt::Tween::killTweensOf(this);
    for (auto* p : {&_pos_kapai_image, &_pos_fight_dikuang, &_pos_shuxing})
        if (*p) (*p)->destory();
    for (auto* f : {&_fnt_name, &_fnt_lv})
        if (*f) (*f)->destory();
    _pos_kapai_image.reset();
    _pos_fight_dikuang.reset();
    _pos_shuxing.reset();
    _fnt_name.reset();
    _fnt_lv.reset();
    if (_mc) _mc->stop();
    _mc.reset();
    _data.reset();
}

}  // namespace battle
