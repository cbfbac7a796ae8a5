/*
 * Shows one card's portrait from a library clip whose marker and death mark start hidden and are
 * switched on by the strip that owns it. The marker can be turned on and off repeatedly, while the
 * death mark, once shown, is not hidden again here. After destory the switching methods do
 * nothing, since they test for the clips they use.
 */
#include "battle/BTTouxiang.h"

#include <utility>

#include "battle/BattleEnity.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Position.h"

namespace battle {

std::shared_ptr<BTTouxiang> BTTouxiang::create(std::shared_ptr<BattleEnity> card) {
    std::shared_ptr<BTTouxiang> view(new BTTouxiang());
    view->build();
    // Must follow build: without the placeholders loadData would store the card and show nothing.
    view->loadData(card);
    return view;
}

BTTouxiang::~BTTouxiang() = default;

void BTTouxiang::build() {
    _mc = rt::ClipLibrary::create("McTouxiang_BT");
    _mc->stop();
    addChild(_mc);
    // Centred on the origin, so the x the strip gives a portrait is the middle of the portrait.
    _mc->setX(-_mc->width() / 2);
    _mc->setY(-_mc->height() / 2);
    _pos_touxiang = ui::Position::wrap(*ui::artChild(*_mc, "pos_touxiang"));
    _pos_touxiangkuang = ui::Position::wrap(*ui::artChild(*_mc, "pos_touxiangkuang"));
    _mc_siwang = ui::artChild<rt::MovieClip>(*_mc, "mc_siwang");
    _mc_xuanzhong = ui::artChild<rt::MovieClip>(*_mc, "mc_xuanzhong");
    _mc_siwang->setVisible(false);
    _mc_xuanzhong->gotoAndStop(1);
    _mc_xuanzhong->setVisible(false);
    setMouseEnabled(false);
    setMouseChildren(false);
}

void BTTouxiang::loadData(const std::shared_ptr<BattleEnity>& card) {
    _data = card;
    if (!_data || !_pos_touxiang) return;
    _pos_touxiang->fillWithBitmapByClassName(_data->kapai_touxiang);
    _pos_touxiangkuang->fillWithBitmapByClassName(_data->kapai_touxiangkuang);
}

void BTTouxiang::showActivity() {
    if (!_mc_xuanzhong) return;
    _mc_xuanzhong->setVisible(true);
    _mc_xuanzhong->gotoAndPlay(1);
}

void BTTouxiang::hideActivity() {
    if (!_mc_xuanzhong) return;
    _mc_xuanzhong->gotoAndStop(1);
    _mc_xuanzhong->setVisible(false);
}

void BTTouxiang::changGray() {
    if (_mc_siwang) _mc_siwang->setVisible(true);
}

void BTTouxiang::destory() {
    if (_pos_touxiang) _pos_touxiang->destory();
    if (_pos_touxiangkuang) _pos_touxiangkuang->destory();
    _pos_touxiang.reset();
    _pos_touxiangkuang.reset();
    if (_mc_xuanzhong) _mc_xuanzhong->stop();
    _mc_siwang.reset();
    _mc_xuanzhong.reset();
    _mc.reset();
    _data.reset();
    // The members above were only extra references; this removes the clip from the display tree.
    removeChildren();
}

}  // namespace battle
