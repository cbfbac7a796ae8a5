/*
 * Builds a list row around one library clip and keeps its enabled and selected flags in step with
 * the background's frame. Both setters store their flag and then call showFrame, which works the
 * frame out from the two together. Subclasses supply the row's data through setRow and their text
 * cleanup through releaseTexts.
 */
#include "view/maoxian/MaoxianListItem.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/Sprite.h"
#include "ui/ArtError.h"
#include "view/common/Util.h"

namespace view {

MaoxianListItem::MaoxianListItem(const std::string& artClass) {
    art_ = rt::ClipLibrary::create(artClass);
    const rt::Rectangle bounds = art_->getBounds(art_.get());
    const double w = bounds.x + bounds.width;
    const double h = bounds.y + bounds.height;
    holder_ = std::make_shared<rt::Sprite>();
    holder_->addChild(art_);
    // The clip moves back by half its right and bottom edges and the holder forward by the same,
    // so the art stays where it was: a right edge at 200 gives -100 and +100.
    art_->setX(-w / 2);
    art_->setY(-h / 2);
    holder_->setX(w / 2);
    holder_->setY(h / 2);
    _scene = holder_;
    addChild(holder_);
    _mc_diban = ui::artChild<rt::MovieClip>(*art_, "mc_diban");
    showFrame();
    Util::setDiaplayButtonEffect(holder_);
    addEventListener(rt::MouseEvent::CLICK, this, &MaoxianListItem::onTap);
}

MaoxianListItem::~MaoxianListItem() = default;

void MaoxianListItem::setEnable(bool enable) {
    enable_ = enable;
    if (!enable) selected_ = false;
    showFrame();
}

void MaoxianListItem::setSelected(bool selected) {
    // A disabled row refuses selection, so the two states never meet in showFrame.
    selected_ = selected && enable_;
    showFrame();
}

void MaoxianListItem::showFrame() {
    if (!_mc_diban) return;
    _mc_diban->gotoAndStop(!enable_ ? FRAME_DISABLED : selected_ ? FRAME_SELECTED : FRAME_ENABLED);
}

void MaoxianListItem::onTap(rt::Event&) {
    if (!enable_ && art_) Util::flow(LOCKED_TEXT);
}

void MaoxianListItem::destory() {
    removeEventListener(rt::MouseEvent::CLICK, this, &MaoxianListItem::onTap);
    if (holder_) Util::killDiaplayButtonEffect(*holder_);
    releaseTexts();
    _mc_diban.reset();
    art_.reset();
    holder_.reset();
    data_.reset();
    ui::_ItemBase::destory();
}

}  // namespace view
