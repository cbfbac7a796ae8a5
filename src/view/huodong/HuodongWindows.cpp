/*
 * Builds the event windows from their named art and takes them apart again. The pager base looks
 * up the close button, the arrows, the pager's place and the dots' place; the hub puts its bar
 * status and icon strip on top of that, and the older window adds nothing. Teardown runs from
 * derived class to base, so the strip goes before the pager.
 */
#include "view/huodong/HuodongWindows.h"

#include <utility>

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "view/common/WindowLinks.h"
#include "view/huodong/GrowthPlanWindow.h"
#include "view/huodong/ShoujiDuihuanWindow.h"

namespace view {

namespace {

using ui::art::position;
using ui::art::release;

using ui::art::namedButton;

}  // namespace

HuodongPagerWindow::HuodongPagerWindow(ui::WindowParams params, const char* artClass)
    : _WindowBase(std::move(params)) {
    // The lookups below dereference art_, so it has to be created first. The class name comes in
    // as an argument because a virtual call made here would not reach the derived window.
    art_ = rt::ClipLibrary::create(artClass);
    _scene = art_;
    _btn_close = namedButton(*art_, "btn_close");
    _btn_left = namedButton(*art_, "btn_left");
    _btn_right = namedButton(*art_, "btn_right");
    _pos_huodong = position(*art_, "pos_huodong");
    _pageScroll = std::make_shared<ui::PageController>(*_pos_huodong, ui::PageController::HORIZONTAL);
    _pos_huodong->addChild(_pageScroll);
    _pos_doudou = position(*art_, "pos_doudou");
}

HuodongPagerWindow::~HuodongPagerWindow() = default;

void HuodongPagerWindow::destory() {
    release(_btn_close);
    release(_btn_left);
    release(_btn_right);
    release(_pageScroll);
    release(_pos_huodong);
    release(_pos_doudou);
    // Dropped after the parts taken from it are released, and before the base tears down the
    // window.
    art_.reset();
    _WindowBase::destory();
}

HuodongNewWindow::HuodongNewWindow(ui::WindowParams params)
    : HuodongPagerWindow(std::move(params), ART_CLASS) {
    _uiStatus = ui::BarStatus::make(true, false, true);
    _pos_scroll_v_touxiang = position(*art_, "pos_scroll_v_touxiang");
    _iconScroll =
        ui::ScrollControllerMax::create(_pos_scroll_v_touxiang, ui::ScrollControllerMax::HORIZONTAL);
}

HuodongNewWindow::~HuodongNewWindow() = default;

void HuodongNewWindow::destory() {
    // The strip was created on its place, so it is released before that place.
    release(_iconScroll);
    release(_pos_scroll_v_touxiang);
    HuodongPagerWindow::destory();
}

HuodongWindow::HuodongWindow(ui::WindowParams params) : HuodongPagerWindow(std::move(params), ART_CLASS) {}

HuodongWindow::~HuodongWindow() = default;

void installHuodongWindows() {
    WindowLinks::add<HuodongNewWindow>("HuodongNewWindow");
    WindowLinks::add<GrowthPlanWindow>("GrowthPlanWindow");
    WindowLinks::add<ShoujiDuihuanWindow>("ShoujiDuihuanWindow");
}

}  // namespace view
