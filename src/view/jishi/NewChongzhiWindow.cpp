/*
 * Builds the recharge window from its art and implements the rows it shows. The base row puts its
 * clip in a centred wrapper, turns touches into press scaling and passes a tap on with the loaded
 * record. The tier and cash-tree rows add their own texts and choose what is visible from the
 * player's records at load time. Loading does not subscribe to those records, so a row has to be
 * loaded again to show a change. Each destory releases its own widgets first and then calls its
 * base.
 */
#include "view/jishi/NewChongzhiWindow.h"

#include <string>
#include <utility>

#include "global/GlobalRef.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/UserModel.h"
#include "models/UserTreeModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "runtime/Stage.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/Position.h"
#include "util/GameTime.h"
#include "xmldata/tables/ItemShopTables.h"

namespace view {

namespace {

using ui::art::release;

constexpr const char* LimitText = "充值限购次数";
constexpr const char* BonusText = "充值赠送元宝数";
constexpr const char* TreeDaysText = "元宝树剩余时间提示";
constexpr const char* TreeEvolveText = "元宝树进化提示";
constexpr const char* TreeGiftText = "元宝树赠送提示";

// Looks the record up in the injection context on every call; the loaders handle a null result as
// no record.
template <class M>
M* injected() {
    return lightmvc::Context::getInjectInstance<M>();
}

std::string price(const xmldata::Node_chongzhi& row) {
    return "￥" + std::to_string(row.rmb);
}

}  // namespace

// ---- the wrapped row

ChongzhiRowBase::ChongzhiRowBase(std::shared_ptr<rt::MovieClip> clip) : clip_(std::move(clip)) {
    // Bounds are taken in the clip's own coordinates, so the registration point need not be a
    // corner. With the clip at x 100, bounds x 0 and width 80, cx is 40: the wrapper goes to 140
    // and the clip to -40 inside it, which leaves the left edge at 100.
    const rt::Rectangle bounds = clip_->getBounds(clip_.get());
    const double cx = bounds.x + bounds.width / 2;
    const double cy = bounds.y + bounds.height / 2;
    wrapper_ = std::make_shared<rt::Sprite>();
    wrapper_->setName(clip_->name());
    wrapper_->setX(clip_->x() + cx);
    wrapper_->setY(clip_->y() + cy);
    if (rt::DisplayObjectContainer* parent = clip_->parent()) {
        // The index is read before the clip is removed, so the wrapper takes over the same depth
        // among its siblings. A clip without a parent is still wrapped, but the wrapper is
        // attached nowhere.
        const int index = parent->getChildIndex(*clip_);
        parent->removeChild(*clip_);
        parent->addChildAt(wrapper_, index);
    }
    clip_->setX(-cx);
    clip_->setY(-cy);
    wrapper_->addChild(clip_);
    _fnt_name = text("fnt_name");
    _fnt_cash = text("fnt_cash");
    _pos_image = ui::art::position(*clip_, "pos_image");
    wrapper_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChongzhiRowBase::onDown);
    wrapper_->addEventListener(rt::MouseEvent::CLICK, this, &ChongzhiRowBase::onTap);
    if (rt::Stage* stage = global::GlobalRef::stage()) {
        // The release is heard on the stage because the pointer may leave the row before it is
        // lifted, and the wrapper would then miss it and stay shrunk. The lambda captures this, so
        // destory must remove it by stageKey_ before the row goes.
        stage->addEventListener(rt::MouseEvent::MOUSE_UP, stageKey_, [this](rt::Event& e) {
            if (auto* mouse = dynamic_cast<rt::MouseEvent*>(&e)) onUp(*mouse);
        });
        // Held weakly, so the row does not keep the stage alive and destory can tell whether it
        // still exists.
        stage_ = stage->shared_from_this();
    }
}

ChongzhiRowBase::~ChongzhiRowBase() {
    destory();
}

std::shared_ptr<ui::FontField> ChongzhiRowBase::text(const char* name) const {
    return ui::art::field(*clip_, name);
}

bool ChongzhiRowBase::visible() const {
    return wrapper_ && wrapper_->visible();
}

void ChongzhiRowBase::setVisible(bool visible) {
    if (wrapper_) wrapper_->setVisible(visible);
}

void ChongzhiRowBase::scaleTo(double scale) {
    if (!wrapper_) return;
    // The running tween is stopped first, otherwise a quick press and release would leave two
    // tweens driving the same scale.
    if (tween_) tween_->kill();
    tween_ = rt::Tween::to(wrapper_, PressSeconds, {{"scaleX", scale}, {"scaleY", scale}});
}

void ChongzhiRowBase::onDown(rt::MouseEvent&) {
    scaleTo(PressScale);
}

void ChongzhiRowBase::onUp(rt::MouseEvent&) {
    // Every release on the stage arrives here, also for rows never pressed; those have scale 1 and
    // no tween and are skipped. The tween test covers a release that comes before the press tween
    // has moved the scale away from 1.
    if (wrapper_ && (wrapper_->scaleX() != 1 || tween_)) scaleTo(1);
}

void ChongzhiRowBase::onTap(rt::MouseEvent&) {
    // A tap does nothing until a row is loaded and a callback is set.
    if (!row_ || !tapped) return;
    // The callback may close the window and with it this row.
    const auto row = row_;
    // destory sets tapped to null, which would destroy the function object while it is still
    // running, so a copy is called.
    const auto call = tapped;
    call(*row);
}

// Runs more than once on a row: explicitly, from the derived destructor and again from the base
// destructor. The stage and tween references are therefore tested and reset. wrapper_ and clip_
// are kept, so the visibility methods still work afterwards.
void ChongzhiRowBase::destory() {
    if (const auto stage = stage_.lock()) stage->removeEventListener(rt::MouseEvent::MOUSE_UP, stageKey_);
    stage_.reset();
    if (tween_) tween_->kill();
    tween_.reset();
    if (wrapper_) {
        wrapper_->removeEventListener(rt::MouseEvent::MOUSE_DOWN, this, &ChongzhiRowBase::onDown);
        wrapper_->removeEventListener(rt::MouseEvent::CLICK, this, &ChongzhiRowBase::onTap);
        rt::Tween::killTweensOf(wrapper_);
    }
    release(_fnt_name);
    release(_fnt_cash);
    release(_pos_image);
    tapped = nullptr;
    row_.reset();
}

// ---- a tier

NewChongzhiItem::NewChongzhiItem(std::shared_ptr<rt::MovieClip> clip) : ChongzhiRowBase(std::move(clip)) {
    _desc_zengsong = text("desc_zengsong");
    _desc_xiangou = text("desc_xiangou");
}

NewChongzhiItem::~NewChongzhiItem() {
    // Named with its class because virtual dispatch in a destructor goes no further down than this
    // class. The base destructor can no longer reach this override, so the tier's own texts have
    // to be released here.
    NewChongzhiItem::destory();
}

void NewChongzhiItem::loadData(std::shared_ptr<const xmldata::Node_chongzhi> row) {
    // Stored before the check, so a null row replaces the earlier one: taps then do nothing, while
    // the texts already drawn stay.
    row_ = std::move(row);
    if (!row_ || !_fnt_cash) return;
    _fnt_cash->setText(price(*row_));
    _fnt_name->setText(row_->name);
    _pos_image->fillWithBitmapByClassName(row_->icon);
    const auto* user = injected<models::UserModel>();
    // The bonus counts as open while the player's count for this tier is 0 or less, and also when
    // there is no player record. A count of 1 hides both bonus texts.
    const bool open = !user || user->getChongzhiZhensongCount(row_->id) <= 0;
    _desc_xiangou->setText(global::Util::getLanguage(LimitText, 1));
    _desc_zengsong->setText(global::Util::getLanguage(BonusText, row_->add_extra));
    _desc_xiangou->setVisible(open);
    _desc_zengsong->setVisible(open);
}

void NewChongzhiItem::destory() {
    release(_desc_zengsong);
    release(_desc_xiangou);
    ChongzhiRowBase::destory();
}

// ---- the cash tree

YuanbaoshuItem::YuanbaoshuItem(std::shared_ptr<rt::MovieClip> clip) : ChongzhiRowBase(std::move(clip)) {
    _mc_yuanbaoshu_bg = ui::artChild<rt::MovieClip>(*this->clip(), "mc_yuanbaoshu_bg");
    // Starts on the offer frame; loadData picks the final one.
    _mc_yuanbaoshu_bg->gotoAndStop(1);
    _fnt_jinhua = text("fnt_jinhua");
    _fnt_zengsong = text("fnt_zengsong");
    _fnt_daojishi = text("fnt_daojishi");
}

YuanbaoshuItem::~YuanbaoshuItem() {
    YuanbaoshuItem::destory();
}

void YuanbaoshuItem::loadData(std::shared_ptr<const xmldata::Node_chongzhi> row) {
    row_ = std::move(row);
    if (!row_ || !_fnt_cash) return;
    _fnt_cash->setText(price(*row_));
    _fnt_name->setText(row_->name);
    _pos_image->fillWithBitmapByClassName(row_->icon);
    const auto* tree = injected<models::UserTreeModel>();
    // Converts the remaining milliseconds to the day part through GameTime; without a tree record
    // it is 0.
    const std::int32_t days = tree ? util::GameTime(tree->vipTreeLeftMs()).day() : 0;
    _fnt_daojishi->setText(global::Util::getLanguage(TreeDaysText, days));
    _fnt_jinhua->setText(global::Util::getLanguage(TreeEvolveText));
    _fnt_zengsong->setText(global::Util::getLanguage(TreeGiftText));
    // One flag drives the frame and all four texts, so the countdown and the offer are never shown
    // together. The texts are filled in both states and only their visibility differs.
    const bool running = tree && tree->isVipTree();
    _mc_yuanbaoshu_bg->gotoAndStop(running ? 2 : 1);
    _fnt_daojishi->setVisible(running);
    _fnt_cash->setVisible(!running);
    _fnt_jinhua->setVisible(!running);
    _fnt_zengsong->setVisible(!running);
}

void YuanbaoshuItem::destory() {
    release(_fnt_jinhua);
    release(_fnt_zengsong);
    release(_fnt_daojishi);
    _mc_yuanbaoshu_bg.reset();
    ChongzhiRowBase::destory();
}

// ---- the window

NewChongzhiWindow::NewChongzhiWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // All three status bar flags are off for this window.
    _uiStatus = ui::BarStatus::make(false, false, false);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _btn_close = ui::art::button(*art, "btn_close");
    // The dotted name leads to a button nested inside the mc_viptequan clip.
    _btn_vip = ui::art::button(*art, "mc_viptequan.btn_vip");
    _btn_lingjiang = ui::art::button(*art, "mc_viptequan.btn_lingjiang");
    _fnt_cash_num = ui::art::field(*art, "fnt_cash_num");
    _mc_shouchong = ui::artChild<rt::MovieClip>(*art, "mc_shouchong");
    _mc_chongzhi = ui::artChild<rt::MovieClip>(*art, "mc_chongzhi");
    // Art names count from 1 and the arrays from 0, so pos_jiangli1 goes to index 0. The gift
    // cells are children of the first-recharge panel, not of the window's root.
    for (int i = 0; i < GiftCells; ++i)
        _pos_jiangli[i] = ui::art::position(*_mc_shouchong, "pos_jiangli" + std::to_string(i + 1));
    // Each row constructor moves its clip into a wrapper, so to hide or move a row use the row or
    // its wrapper rather than the clip.
    for (int k = 0; k < Tiers; ++k)
        _tiers[k] = std::make_shared<NewChongzhiItem>(
            ui::artChild<rt::MovieClip>(*art, "mc_chongzhi" + std::to_string(k + 1)));
    _tree = std::make_shared<YuanbaoshuItem>(ui::artChild<rt::MovieClip>(*art, "mc_tongqianshu"));
}

NewChongzhiWindow::~NewChongzhiWindow() = default;

void NewChongzhiWindow::destory() {
    release(_btn_close);
    release(_btn_vip);
    release(_btn_lingjiang);
    release(_fnt_cash_num);
    for (auto& cell : _pos_jiangli) release(cell);
    // Rows are released before the base's teardown, while their clips and wrappers are still held.
    for (auto& tier : _tiers) release(tier);
    release(_tree);
    _mc_shouchong.reset();
    _mc_chongzhi.reset();
    _WindowBase::destory();
}

}  // namespace view
