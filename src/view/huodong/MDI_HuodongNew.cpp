/*
 * Drives two paged event windows from one base that owns the page items and the dot strip, while
 * each subclass supplies its window through pagerWindow(). In the hub a list reply leads to
 * build(), which makes pages and icon rows in step and hands the pages to showPages(). From then
 * on a TAB_SELECT from the pager moves the dots, the arrows and, through onPageSelected(), the
 * icon strip; a click on an icon moves the pager in return. The index is the shared key: page i
 * and shown_[i] belong to the same event.
 */
#include "view/huodong/MDI_HuodongNew.h"

#include "core/Music.h"
#include "core/QorEvent.h"
#include "lightmvc/Context.h"
#include "models/HuodongControlModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "ui/Base_Item.h"
#include "ui/Button.h"
#include "ui/Mark_PageScroll.h"
#include "ui/PageController.h"
#include "ui/Position.h"
#include "ui/ScrollControllerMax.h"
#include "ui/ViewBuild.h"
#include "view/huodong/HuodongPages.h"
#include "view/huodong/HuodongWindows.h"
#include "view/huodong/IHuodongItem.h"
#include "view/huodong/Item_HuodongIcon.h"
#include "xmldata/tables/EventTables.h"

namespace view {

// ---- the pager both windows share

HuodongPagerMediator::~HuodongPagerMediator() = default;

// clearPages() reaches the pager through pagerWindow(), so a subclass must call this before it
// sets its view to null.
void HuodongPagerMediator::destroy() {
    clearPages();
    Mediator::destroy();
}

int HuodongPagerMediator::currentIndex() const {
    const auto* window = pagerWindow();
    return window && window->_pageScroll ? window->_pageScroll->_target_index : 0;
}

void HuodongPagerMediator::listenPager() {
    auto* window = pagerWindow();
    addViewListener(*window->_pageScroll, core::QorEvent::TAB_SELECT, &HuodongPagerMediator::onTabSelect);
    addViewListener(*window->_btn_left->container(), core::QorEvent::BUTTON_CLICK,
                    &HuodongPagerMediator::onLeft);
    addViewListener(*window->_btn_right->container(), core::QorEvent::BUTTON_CLICK,
                    &HuodongPagerMediator::onRight);
    addViewListener(*window->_btn_close->container(), core::QorEvent::BUTTON_CLICK,
                    &HuodongPagerMediator::onClose);
    // MaxItemNum is still 0 on opening, so both arrows stay hidden until a page choice or an arrow
    // click sets them again.
    setArrows(0);
}

void HuodongPagerMediator::clearPages() {
    // The pages and dots of an earlier build go with their listeners.
    auto pages = std::move(pages_);
    // A moved-from vector has no guaranteed content, so it is emptied explicitly.
    pages_.clear();
    MaxItemNum = 0;
    auto* window = pagerWindow();
    // The pager is emptied before its former pages are destroyed below, so it is not left holding
    // destroyed items.
    if (window && window->_pageScroll) window->_pageScroll->initItems(nullptr);
    for (auto& page : pages) page->destory();
    if (dots_) {
        dots_->destory();
        if (window && window->_pos_doudou) window->_pos_doudou->destoryChild();
        dots_.reset();
    }
}

void HuodongPagerMediator::showPages(std::vector<std::shared_ptr<ui::Base_Item>> pages) {
    clearPages();
    auto* window = pagerWindow();
    if (!window) {
        // Without a window nothing would take the pages over, so they are destroyed here.
        for (auto& page : pages) page->destory();
        return;
    }
    pages_ = std::move(pages);
    // Set before initItems(), so that a TAB_SELECT handled during that call already finds the new
    // count.
    MaxItemNum = static_cast<int>(pages_.size());
    dots_ = std::make_shared<ui::Mark_PageScroll>();
    dots_->setBaseData(ui::Mark_PageScroll::kMarkClass, MaxItemNum);
    window->_pos_doudou->fillWithObject(dots_, false);
    auto queue = std::make_shared<ui::PageController::ItemQueue>();
    for (const auto& page : pages_) queue->push(page);
    window->_pageScroll->initItems(queue);
}

void HuodongPagerMediator::onTabSelect(rt::Event& event) {
    // The pointer form of any_cast gives null for any other payload, and such an event is ignored.
    const auto* selected = std::any_cast<ui::TabSelectData>(&event.data);
    if (!selected) return;
    if (dots_) dots_->changeToMark(selected->index);
    setArrows(selected->index);
    onPageSelected(selected->index);
}

void HuodongPagerMediator::onLeft(rt::Event&) {
    const int index = currentIndex();
    if (index > 0) pagerWindow()->_pageScroll->setShowIndex(index - 1);
    setArrows(currentIndex());
}

void HuodongPagerMediator::onRight(rt::Event&) {
    const int index = currentIndex();
    // With 3 pages the last index is 2, so a click there moves nothing and just sets the arrows
    // again.
    if (index < MaxItemNum - 1) pagerWindow()->_pageScroll->setShowIndex(index + 1);
    setArrows(currentIndex());
}

void HuodongPagerMediator::onClose(rt::Event&) {
    if (auto* window = pagerWindow()) window->close();
}

void HuodongPagerMediator::setArrows(int index) {
    auto* window = pagerWindow();
    if (!window) return;
    auto& left = *window->_btn_left;
    auto& right = *window->_btn_right;
    // Tested first, because a single page at index 0 would also pass the next test (0 >= 0) and
    // show the left arrow. With 3 pages, index 0 shows the right arrow, 1 shows both and 2 shows
    // the left.
    if (MaxItemNum <= 1) {
        left.setVisible(false);
        right.setVisible(false);
    } else if (index >= MaxItemNum - 1) {
        right.setVisible(false);
        left.setVisible(true);
    } else if (index <= 0) {
        right.setVisible(true);
        left.setVisible(false);
    } else {
        left.setVisible(true);
        right.setVisible(true);
    }
}

// ---- the hub

void MDI_HuodongNew::declareInjections(lightmvc::InjectDecl<MDI_HuodongNew>& d) {
    d.field("view", &MDI_HuodongNew::view).field("huodongControlModel", &MDI_HuodongNew::huodongControlModel);
}

HuodongPagerWindow* MDI_HuodongNew::pagerWindow() const {
    return view;
}

void MDI_HuodongNew::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    view->_iconScroll->initClass(ui::GridItemMaxClass::of<Item_HuodongIcon>());
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_HuodongNew::onReply);
    listenPager();
    // Sent last, when onReply() is already listening; no page exists until the reply comes.
    net::C2SEmitter::requestHuodongInfo();
}

void MDI_HuodongNew::destroy() {
    // With shown_ empty, onPageSelected() rejects any index that still arrives while the strip and
    // the pager are taken down.
    shown_.clear();
    if (view && view->_iconScroll) view->_iconScroll->setData({});
    HuodongPagerMediator::destroy();
    view = nullptr;
    huodongControlModel = nullptr;
}

void MDI_HuodongNew::onReply(const std::string& handler, std::int32_t code) {
    if (handler == net::C2SEmitter::REQ_GetHuodongListHandler && code == 1) build();
}

std::shared_ptr<ui::Base_Item> MDI_HuodongNew::createHuodongItemByNode(const models::HuodongData& entry) {
    if (!entry.xml) return nullptr;
    const auto& classes = ItemClassDic();
    const auto it = classes.find(entry.xml->type);
    if (it == classes.end()) return nullptr;
    auto page = it->second();
    if (auto* item = dynamic_cast<IHuodongItem*>(page.get())) item->setType(entry.xml->type);
    return page;
}

void MDI_HuodongNew::build() {
    if (!view || !huodongControlModel) return;
    std::vector<std::shared_ptr<ui::Base_Item>> pages;
    std::vector<std::shared_ptr<models::HuodongData>> shown;
    for (const auto& entry : huodongControlModel->huodongArray()) {
        auto page = createHuodongItemByNode(*entry);
        // An entry without a page is left out of both lists, which keeps their indices equal: of
        // A, B and C with no class for B, C gets index 1 in pages and in shown.
        if (!page) continue;
        page->setData(entry);
        pages.push_back(std::move(page));
        shown.push_back(entry);
    }
    shown_.clear();
    view->_iconScroll->setData({});
    // Must be filled before showPages(), or a page choice raised from there would find no entry to
    // select in the strip.
    shown_ = std::move(shown);
    std::vector<std::any> rows(shown_.begin(), shown_.end());
    view->_iconScroll->setData(rows);
    if (!shown_.empty()) view->_iconScroll->setSelectIndexOrData(0);
    showPages(std::move(pages));
}

void MDI_HuodongNew::onPageSelected(int index) {
    if (!view || index < 0 || index >= static_cast<int>(shown_.size())) return;
    view->_iconScroll->setSelectIndexOrData(index);
}

void MDI_HuodongNew::onClickIcon(const std::shared_ptr<models::HuodongData>& entry) {
    if (!view) return;
    // Compares pointers, not contents: an entry object from an earlier list is not found, and the
    // click then does nothing.
    for (std::size_t i = 0; i < shown_.size(); ++i)
        if (shown_[i] == entry) {
            view->_pageScroll->setShowIndex(static_cast<int>(i));
            view->_iconScroll->setSelectIndexOrData(static_cast<int>(i));
            return;
        }
}

// ---- the older two-page window

void MDI_Huodong::declareInjections(lightmvc::InjectDecl<MDI_Huodong>& d) {
    d.field("view", &MDI_Huodong::view);
}

HuodongPagerWindow* MDI_Huodong::pagerWindow() const {
    return view;
}

void MDI_Huodong::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!view) return;
    listenPager();
    showPages({ui::newView<Item_HuodongTili_HuodongWindow>(), ui::newView<Item_Huodong_CanbaiWindow>()});
    core::Music::play("huodong");
    playing_ = true;
}

void MDI_Huodong::destroy() {
    // The flag limits the switch back to "bg" to a window that really started the event music;
    // initialize() returns before that when there is no view.
    if (playing_) core::Music::play("bg");
    playing_ = false;
    HuodongPagerMediator::destroy();
    view = nullptr;
}

}  // namespace view
