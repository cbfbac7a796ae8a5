/*
 * Builds both chest windows from their art and creates the art of the list's rows only as they are
 * needed. showRows reveals the first row, gives its frame to the others so that bare rows can be
 * laid out, and starts a per-frame listener. onEnterFrame turns the scroll offset into a range of
 * indexes, and revealRange builds the rows in it. All of this relies on the rows having one common
 * height, and on the listener being cleared before the rows and the scroller are let go.
 */
#include "view/leitai/LeitaiWindows.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "runtime/ClipLibrary.h"
#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "util/ListenerAddProxy.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using ui::art::field;
using ui::art::release;

using ui::art::namedButton;

}  // namespace

// ---- a chest row

void Item_BaoxiangItem_LeitaiScene::initModule() {
    // From here on contentBounds measures the real art instead of the lent frame, and reveal does
    // nothing more.
    made_ = true;
    _fnt_name = field(*m_mc, "fnt_name");
    _fnt_paiming = field(*m_mc, "fnt_paiming");
    _pos_box = ui::art::position(*m_mc, "pos_box");
    _fnt_money = field(*m_mc, "fnt_money");
    _fnt_item = field(*m_mc, "fnt_item");
    _fnt_shengwang = field(*m_mc, "fnt_shengwang");
}

void Item_BaoxiangItem_LeitaiScene::setShow() {
    const auto* held = std::any_cast<std::shared_ptr<const xmldata::Node_rank>>(&m_data);
    // A bare row has no _fnt_name yet, so showing it stops here and the data waits in m_data for
    // reveal.
    if (!held || !*held || !_fnt_name) return;
    const auto& band = **held;
    _fnt_name->setText(band.name);
    _fnt_name->setTextColor(xmldata::rankBoxFontColor(band));
    _fnt_paiming->setText(band.desc);
    if (!band.box_image.empty()) _pos_box->fillWithBitmapByClassName(band.box_image);
    _fnt_money->setText(std::to_string(band.box_money));
    _fnt_item->setText(std::to_string(band.box_item_num));
    _fnt_shengwang->setText(std::to_string(band.reward_shengwang));
}

bool Item_BaoxiangItem_LeitaiScene::reveal() {
    if (made_) return false;
    build();
    // Needed although the data was set long before: at that time there were no fields to write it
    // into.
    setShow();
    return true;
}

rt::Rectangle Item_BaoxiangItem_LeitaiScene::contentBounds() const {
    return made_ ? ui::Base_Item::contentBounds() : frame_;
}

void Item_BaoxiangItem_LeitaiScene::destory() {
    release(_fnt_name);
    release(_fnt_paiming);
    release(_pos_box);
    release(_fnt_money);
    release(_fnt_item);
    release(_fnt_shengwang);
    Base_Item::destory();
}

// ---- the chest list

LeitaiWindow::LeitaiWindow(ui::WindowParams params)
    : _WindowBase(std::move(params)), listeners_(std::make_unique<util::ListenerAddProxy>()) {
    _uiStatus = ui::BarStatus::make(true, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _fnt_paiming = field(*art, "fnt_paiming");
    _pos_scroll_v_leitai = ui::art::position(*art, "pos_scroll_v_leitai");
    _scroll = std::make_shared<ui::ScrollController>(*_pos_scroll_v_leitai, ui::ScrollController::VERTICAL);
    _pos_scroll_v_leitai->addChild(_scroll);
}

LeitaiWindow::~LeitaiWindow() = default;

void LeitaiWindow::showRows(const std::vector<std::shared_ptr<Item_BaoxiangItem_LeitaiScene>>& rows) {
    if (!_scroll) return;
    rows_ = rows;
    auto queue = std::make_shared<ui::ScrollController::ItemQueue>();
    for (const auto& row : rows_) queue->push(row);
    // Every row has the same art: the first gives the others their place
    // until they are revealed.
    if (!rows_.empty() && rows_.front()) {
        // Must come before the two measurements below, since a bare row has only an empty frame to
        // measure.
        rows_.front()->reveal();
        rowHeight_ = rows_.front()->height();
        // Taken in the row's own coordinates, so the first row's position in the list doesn't get
        // into the frame lent to the others.
        const rt::Rectangle frame = rows_.front()->getBounds(rows_.front().get());
        for (const auto& row : rows_)
            if (row) row->setFrame(frame);
    }
    // Done before initItems, so the rows first in view already have their art when they are laid
    // out. With a view of 500 and rows of 120, 500 / 120 rounds up to 5 and rows 0 to 5 are built:
    // five to cover the view and one spare.
    if (rowHeight_ > 0) revealRange(0, static_cast<int>(std::ceil(_scroll->viewLength() / rowHeight_)));
    _scroll->initItems(queue);
    // An empty list leaves the height at 0 and gets no listener, which keeps onEnterFrame from
    // dividing by zero.
    if (rowHeight_ > 0)
        listeners_->addListener(*this, rt::Event::ENTER_FRAME, this, &LeitaiWindow::onEnterFrame);
}

// Callers may pass a range that runs past either end; it is clamped here, and an empty list leaves
// nothing to loop over. Rows already revealed return at once, so repeating the same range each
// frame costs little.
void LeitaiWindow::revealRange(int first, int last) {
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(rows_.size()) - 1);
    for (int i = first; i <= last; ++i)
        if (const auto& row = rows_[static_cast<std::size_t>(i)]) row->reveal();
}

void LeitaiWindow::onEnterFrame(rt::Event&) {
    if (!_scroll) return;
    // The container's offset goes negative as the list scrolls on, hence the minus. At -300 with a
    // view of 500 and rows of 120, start is 300 and end 800, so first is 2 and last is 7 - 1 = 6;
    // with one spare row on each side, 1 to 7 are revealed.
    const double start = -_scroll->containerDirection();
    const double end = start + _scroll->viewLength();
    const int first = static_cast<int>(std::floor(start / rowHeight_));
    const int last = static_cast<int>(std::ceil(end / rowHeight_)) - 1;
    revealRange(first - 1, last + 1);
}

void LeitaiWindow::destory() {
    // Cleared first, so no frame event reaches onEnterFrame while the list is being released.
    if (listeners_) listeners_->clear();
    // Drops only this window's references; destroying the rows is left to the mediator that made
    // them.
    rows_.clear();
    release(_scroll);
    release(_pos_scroll_v_leitai);
    release(_btn_close);
    release(_fnt_paiming);
    _WindowBase::destory();
}

// ---- the claimed chest

BaoxiangWindow::BaoxiangWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    _uiStatus = ui::BarStatus::make(true, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = namedButton(*art, "btn_close");
    _btn_queding = namedButton(*art, "btn_queding");
    _fnt_item_num = field(*art, "fnt_item_num");
    _fnt_money_num = field(*art, "fnt_money_num");
    _fnt_paiming = field(*art, "fnt_paiming");
    _fnt_shengwang_num = field(*art, "fnt_shengwang_num");
    _fnt_shengwang_num_extra = field(*art, "fnt_shengwang_num_extra");
    _mc_baoxiang = ui::artChild<rt::MovieClip>(*art, "mc_baoxiang");
    _mc_baoxiang->gotoAndStop(1);
    // The chest is only a picture and takes no mouse input; the two buttons do the closing.
    _mc_baoxiang->setMouseEnabled(false);
}

BaoxiangWindow::~BaoxiangWindow() = default;

void BaoxiangWindow::destory() {
    // Stopped before the reference is dropped, because the clip may live on in the scene and would
    // go on playing.
    if (_mc_baoxiang) _mc_baoxiang->stop();
    _mc_baoxiang.reset();
    release(_btn_close);
    release(_btn_queding);
    release(_fnt_item_num);
    release(_fnt_money_num);
    release(_fnt_paiming);
    release(_fnt_shengwang_num);
    release(_fnt_shengwang_num_extra);
    _WindowBase::destory();
}

}  // namespace view
