/*
 * Builds the furnace's two tabs: one melts a chosen card into souls, the other composes cards from
 * fragments. In the card tab melt() sends the request and starts the movie together, and settle()
 * ends the melt when both the reply and the movie's end are in, whichever comes first. In the
 * fragment tab the item model's signal refills the rows, a row's click reaches compose() through
 * the furnace mediator, and the reply opens the gained card. Both panels join shared signals in
 * registerEvent() and must leave them in destory().
 */
#include "view/lianhua/LianhuaPanels.h"

#include <utility>
#include <vector>

#include "core/AnimateManager.h"
#include "core/CoreViewEvent.h"
#include "core/McAnimate.h"
#include "core/QORTouchEvent.h"
#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/UserVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "lightmvc/ViewDispatcher.h"
#include "models/CardData.h"
#include "models/CardModel.h"
#include "models/ItemData.h"
#include "models/ItemModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/ImageBitmap.h"
#include "ui/JinggaoWindow.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager.h"
#include "util/SwitchManager.h"
#include "view/common/KapaiTouxiangMC.h"
#include "view/common/TouxiangButton.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/lianhua/LianhuaMediators.h"
#include "view/lianhua/LianhuaWindows.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/CardTables.h"

namespace view {

namespace {

using ui::art::release;

// Lends a pointer owned by the user model, or gives null when the model or its record is missing.
// Callers look it up anew each time and do not store it.
const gamevo::UserVO* player() {
    auto* users = lightmvc::Context::getInjectInstance<models::UserModel>();
    return users && users->userVo ? users->userVo.get() : nullptr;
}

std::int32_t playerLevel() {
    // Without a player the level counts as 0, so a feature that needs a level above 0 stays
    // closed.
    const auto* user = player();
    return user ? user->userLevel() : 0;
}

// Climbs to the topmost parent and measures there, so objects under different parents get
// rectangles in one common space. An object without a parent is its own root.
rt::Rectangle stageBounds(const rt::DisplayObject& object) {
    const rt::DisplayObject* root = &object;
    while (root->parent()) root = root->parent();
    return object.getBounds(root);
}

}  // namespace

// ---- card tab

Panel_Card_LianhuaWindow::~Panel_Card_LianhuaWindow() = default;

std::string Panel_Card_LianhuaWindow::itemClassName() const {
    return "SceneLianhua";
}

void Panel_Card_LianhuaWindow::initModule() {
    const auto& art = *m_mc;
    _pos_card = ui::artChild<rt::MovieClip>(art, "pos_card");
    // This place lies inside the card clip and not in the panel's art, so _pos_card has to be
    // fetched first.
    _pos_tunshi = ui::art::position(*_pos_card, "pos_tunshi");
    _fnt_money = ui::art::field(art, "fnt_money");
    _fnt_num = ui::art::field(art, "fnt_num");
    _mc_hun = ui::artChild<rt::MovieClip>(art, "mc_hun");
    _mc_dazao = ui::artChild<rt::MovieClip>(art, "mc_dazao");
    _btn_lianhua = ui::art::button(art, "btn_lianhua");
    _btn_shenmishangdian = ui::art::button(art, "btn_shenmishangdian");
    _btn_qiyuan = ui::art::button(art, "btn_qiyuan");
    _btn_zhuanhuan = ui::art::button(art, "btn_zhuanhuan");
    // Read once while the panel is built. A level gained while it is on show opens the furnace
    // only for the next panel, which a change of tab builds.
    enabled_ = playerLevel() >= xmldata::ConstReader::value("lainhualu_lv");
    _btn_qiyuan->setVisible(util::SwitchManager::getInstance().Switch_Qiyuan);
    _fnt_money->setText("0");
    // The movie clip waits hidden on its first frame until melt() shows it.
    _mc_dazao->gotoAndStop(1);
    _mc_dazao->setVisible(false);
    const auto* user = player();
    setHunNum(user ? user->userHun() : 0);
}

void Panel_Card_LianhuaWindow::registerEvent() {
    addTargetEvent(*_pos_card, core::QORTouchEvent::TOUCH_TAP, &Panel_Card_LianhuaWindow::onCard);
    addTargetEvent(*_btn_lianhua, core::QorEvent::BUTTON_CLICK, &Panel_Card_LianhuaWindow::onLianhua);
    addTargetEvent(*_btn_shenmishangdian, core::QorEvent::BUTTON_CLICK, &Panel_Card_LianhuaWindow::onShop);
    addTargetEvent(*_btn_qiyuan, core::QorEvent::BUTTON_CLICK, &Panel_Card_LianhuaWindow::onQiyuan);
    addTargetEvent(*_btn_zhuanhuan, core::QorEvent::BUTTON_CLICK, &Panel_Card_LianhuaWindow::onZhuanhuan);
    addTargetEvent(lightmvc::Context::getInsance().viewDispatcher(), core::CoreViewEvent::RefreshWindow,
                   &Panel_Card_LianhuaWindow::onRefreshWindow);
    // Joined by hand on a dispatcher that outlives the panel, so destory() has to take it off
    // again.
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &Panel_Card_LianhuaWindow::onOptMessage);
}

void Panel_Card_LianhuaWindow::setHunNum(std::int32_t value) {
    hunNum_ = value;
    if (_fnt_num) _fnt_num->setText(std::to_string(value));
}

void Panel_Card_LianhuaWindow::openChooser() {
    // The callback holds the panel weakly: the chooser does not keep a dropped panel alive, and a
    // choice made after the panel is gone does nothing. shared_from_this() needs the panel to be
    // owned by a shared_ptr already.
    const std::weak_ptr<Panel_Card_LianhuaWindow> weak =
        std::static_pointer_cast<Panel_Card_LianhuaWindow>(shared_from_this());
    const ChooseLianhuaWindow::ChooseCallback callback =
        [weak](const std::shared_ptr<models::CardData>& card) {
            if (const auto panel = weak.lock()) panel->choose(card);
        };
    ui::WindowManager::getWindowByClass<ChooseLianhuaWindow>(ui::WindowParams::whole(callback))->open();
}

void Panel_Card_LianhuaWindow::choose(const std::shared_ptr<models::CardData>& card) {
    if (!card || !_pos_tunshi) return;
    const auto row = card->cardXml();
    if (!row) return;
    // A later choice replaces the former one. Nothing is sent yet: only the portrait and the price
    // change until the melt button is pressed.
    card_ = card;
    _pos_tunshi->fillWithObject(TouxiangButton::create(*row, false));
    _fnt_money->setText(std::to_string(row->lianhua));
}

void Panel_Card_LianhuaWindow::onCard(rt::MouseEvent&) {
    // A tap during a melt is ignored, so the chooser cannot be opened to swap the card in the
    // middle of it.
    if (melting()) return;
    if (!enabled_) {
        global::Util::flow("炼化炉没有开启", xmldata::ConstReader::intValue("lainhualu_lv"));
        return;
    }
    openChooser();
}

void Panel_Card_LianhuaWindow::onLianhua(rt::Event&) {
    if (melting()) return;
    if (!enabled_) {
        global::Util::flow("炼化炉没有开启", xmldata::ConstReader::intValue("lainhualu_lv"));
        return;
    }
    // Empty both when no card is chosen and when the card has no table row; either way the player
    // is sent to the chooser.
    const auto row = card_ ? card_->cardXml() : nullptr;
    if (!row) {
        global::Util::flow("请先选择炼化卡牌");
        openChooser();
        return;
    }
    const auto* user = player();
    // Money equal to the price is enough: at a price of 500, a player with 500 goes on and one
    // with 499 is turned back.
    if (!user || user->userMoney() < row->lianhua) {
        global::Util::flow("铜币不足");
        return;
    }
    // A card of 5 stars or more asks for confirmation first, while one of 4 stars or fewer melts
    // at once.
    if (row->star > 4) {
        const std::weak_ptr<Panel_Card_LianhuaWindow> weak =
            std::static_pointer_cast<Panel_Card_LianhuaWindow>(shared_from_this());
        // The dialog remembers this very card by pointer, so its answer cannot melt another card
        // chosen in the meantime.
        const auto chosen = card_;
        auto alert = ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(ui::JinggaoWindow::params(
            {global::Util::getLanguage("炼化警告"), [weak, chosen](const ui::JinggaoWindow::Args&) {
                 // The card may have changed or the panel gone while the dialog was up.
                 if (const auto panel = weak.lock(); panel && panel->card_ == chosen && !panel->melting())
                     panel->melt();
             }}));
        alert->open();
        return;
    }
    melt();
}

void Panel_Card_LianhuaWindow::melt() {
    if (!card_ || !_mc_dazao) return;
    // The card being melted is held apart from card_, the one on show; the reply and settle() go
    // by this pointer.
    meltCard_ = card_;
    // Both marks are reset before the request goes out, so a reply finds the melt waiting and no
    // mark left from an earlier one.
    reply_ = Reply::Waiting;
    movieDone_ = false;
    _btn_lianhua->setIsEnabled(false);
    net::C2SEmitter::lianhuaCard(card_->cid);
    // A movie still running on this clip is taken off before the clip is rewound, or two
    // animations would drive the same frames.
    stopMovie();
    _mc_dazao->gotoAndStop(1);
    _mc_dazao->setVisible(true);
    core::AnimateOptions options;
    const std::weak_ptr<Panel_Card_LianhuaWindow> weak =
        std::static_pointer_cast<Panel_Card_LianhuaWindow>(shared_from_this());
    // The animation manager may hold the movie longer than the panel lives, so the completion
    // looks the panel up through a weak pointer.
    options.onComplete = [weak](core::_AnimateBase&) {
        if (const auto panel = weak.lock()) panel->onMovieEnd();
    };
    movie_ = std::make_shared<core::McAnimate>(_mc_dazao, MovieMs, std::move(options));
    core::AnimateManager::push(movie_);
}

void Panel_Card_LianhuaWindow::onOptMessage(const std::string& handler, std::int32_t code) {
    // The signal carries the replies of other requests too. Only the first reply to a running melt
    // counts; once reply_ has left Waiting, further ones are dropped.
    if (handler != net::C2SEmitter::REQ_LianhuaCardHandler || !meltCard_ || reply_ != Reply::Waiting) return;
    // A code above 0 means the melt was made, and 0 or less that it was refused. If the movie is
    // still running, the result is only noted and onMovieEnd() settles it later.
    reply_ = code > 0 ? Reply::Done : Reply::Refused;
    if (movieDone_) settle();
}

void Panel_Card_LianhuaWindow::onMovieEnd() {
    // The finished movie is let go first, so a later stopMovie() finds nothing to remove.
    movie_.reset();
    movieDone_ = true;
    if (reply_ != Reply::Waiting) settle();
}

// The melt ends once both the movie and the reply are in: the flight and the
// text only for a melt the server made.
void Panel_Card_LianhuaWindow::settle() {
    if (!meltCard_ || !_mc_dazao) return;
    // Taken into a local, so the panel holds no melt any more while the card's row is still needed
    // for the text below.
    const auto melted = std::move(meltCard_);
    meltCard_.reset();
    _mc_dazao->setVisible(false);
    _btn_lianhua->setIsEnabled(true);
    // After a refusal the card stays in its place and in card_, and the button works again, so the
    // player can simply retry.
    if (reply_ != Reply::Done) return;
    const auto row = melted->cardXml();
    auto soul = std::make_shared<ui::ImageBitmap>(SoulImage);
    Util::fly(soul, stageBounds(*_pos_card), stageBounds(*_mc_hun));
    global::Util::flow("炼化成功", row ? row->hun : 0);
    const auto* user = player();
    // The total is read from the player's record and not added up from the row's souls.
    setHunNum(user ? user->userHun() : 0);
    _pos_tunshi->fillWithObject(nullptr);
    // With no card chosen, the next press of the melt button leads back to the chooser.
    card_.reset();
}

// Does nothing when no movie runs, so melt() and destory() can call it without a check.
void Panel_Card_LianhuaWindow::stopMovie() {
    if (!movie_) return;
    // Off the runner without its completion: only this panel's movie.
    core::AnimateManager::remove(movie_.get(), true);
    movie_->destory();
    movie_.reset();
}

void Panel_Card_LianhuaWindow::onShop(rt::Event&) {
    ui::WindowManager::getWindowByClass<ShenmiShangdianWindow>()->open();
}

void Panel_Card_LianhuaWindow::onQiyuan(rt::Event&) {
    const double need = xmldata::ConstReader::value("qiyuan_lv");
    // A level equal to the required one is enough; below it the player gets only the hint with the
    // needed level.
    if (playerLevel() >= need)
        WindowLinks::open("QiyuanWindow");
    else
        global::Util::flow("祈愿功能等级提示", xmldata::ConstReader::intValue("qiyuan_lv"));
}

void Panel_Card_LianhuaWindow::onZhuanhuan(rt::Event&) {
    const int need = xmldata::ConstReader::intValue("shuxing_lv");
    if (playerLevel() >= need)
        WindowLinks::open("ShuxinZhuanhuanWindow");
    else
        global::Util::flow("属性转换等级提示", need);
}

void Panel_Card_LianhuaWindow::onRefreshWindow(rt::Event& event) {
    const auto* refresh = dynamic_cast<core::CoreViewEvent*>(&event);
    // The refresh event is shared between windows, and the window type it carries tells whether
    // the furnace is meant.
    if (!refresh || refresh->windowType != std::type_index(typeid(LianhuaWindow))) return;
    const auto* user = player();
    setHunNum(user ? user->userHun() : 0);
}

void Panel_Card_LianhuaWindow::destory() {
    // The signal is left before any part is released, so a late reply cannot reach a panel without
    // its art.
    net::S2CHanlder::instance().Opt_Message_SN.remove(this, &Panel_Card_LianhuaWindow::onOptMessage);
    // Must come before _mc_dazao is reset, since the movie drives that clip.
    stopMovie();
    meltCard_.reset();
    card_.reset();
    release(_pos_tunshi);
    release(_fnt_money);
    release(_fnt_num);
    release(_btn_lianhua);
    release(_btn_shenmishangdian);
    release(_btn_qiyuan);
    release(_btn_zhuanhuan);
    _pos_card.reset();
    _mc_hun.reset();
    _mc_dazao.reset();
    Base_Item::destory();
}

// ---- fragment tab

Panel_Suipian_LianhuaWindow::~Panel_Suipian_LianhuaWindow() = default;

std::string Panel_Suipian_LianhuaWindow::itemClassName() const {
    return "SceneSuipian";
}

void Panel_Suipian_LianhuaWindow::initModule() {
    _pos_scroll_suipian = ui::art::position(*m_mc, "pos_scroll_suipian");
    _scroll = ui::ScrollControllerMax::create(_pos_scroll_suipian);
    _scroll->initClass(ui::GridItemMaxClass::of<Item_Suipian_SuipianPanel>());
}

void Panel_Suipian_LianhuaWindow::registerEvent() {
    if (auto* items = lightmvc::Context::getInjectInstance<models::ItemModel>())
        items->modelUpdata_SN.add(this, &Panel_Suipian_LianhuaWindow::refill);
    if (auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>())
        cards->cardArrayChange_SN.add(this, &Panel_Suipian_LianhuaWindow::onCards);
    net::S2CHanlder::instance().Opt_Message_SN.add(this, &Panel_Suipian_LianhuaWindow::onOptMessage);
    // The signals report only later changes, so the list is filled once by hand.
    refill();
}

void Panel_Suipian_LianhuaWindow::refill() {
    if (!_scroll) return;
    std::vector<std::any> rows;
    if (auto* items = lightmvc::Context::getInjectInstance<models::ItemModel>())
        for (const auto& fragment : items->cardsuipianArray()) rows.emplace_back(fragment);
    // Set even when there are no rows, which clears fragments that have been used up. The hint
    // below then appears on each refill that ends empty.
    _scroll->setData(rows);
    if (rows.empty()) global::Util::flow(EmptyText);
}

void Panel_Suipian_LianhuaWindow::compose(const models::ItemData& fragment) {
    const auto effect = models::ItemModel::getEffectObj(fragment.xid);
    // The exact number is enough: if 10 are needed, 10 fragments go on and 9 give the hint. The
    // test repeats the one behind the row's button, because compose() is public to the row and
    // takes any fragment.
    if (fragment.num < effect.needSuipianNum) {
        global::Util::flow(ShortText);
        return;
    }
    auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    // The room for another card is checked before sending; if the card model is missing, this
    // check is skipped and the request still goes out.
    if (cards && !cards->couldAddMoreCard()) {
        // An alert whose buttons only close it.
        ui::WindowManager::getWindowByClass<ui::JinggaoWindow>(
            ui::JinggaoWindow::params({global::Util::getLanguage(FullText)}))
            ->open();
        return;
    }
    // Only the request is sent here. The rows change when the item model reports its update.
    net::C2SEmitter::ComposeCard(fragment.xid);
}

void Panel_Suipian_LianhuaWindow::onCards(std::string_view) {
    // Only notes that the list has changed; onOptMessage() decides whether the change belongs to a
    // compose.
    freshCards_ = true;
}

void Panel_Suipian_LianhuaWindow::onOptMessage(const std::string& handler, std::int32_t code) {
    // The card list merged by this very reply, never one of an earlier reply.
    const bool fresh = freshCards_;
    // Cleared on each reply, whatever its handler. If a change is followed by another request's
    // reply, the mark is gone, and a later compose reply without a change of its own opens
    // nothing.
    freshCards_ = false;
    // Only code 1 counts as success here, whereas the card tab takes any code above 0.
    if (handler != net::C2SEmitter::REQ_CardComposeHandler || code != 1 || !fresh) return;
    auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>();
    if (!cards || cards->cacheVoArray.empty()) return;
    // The first entry of cacheVoArray gives the id of the card to show; if the model has no card
    // under that id, no window opens.
    if (const auto card = cards->getCardDataById(cards->cacheVoArray.front()->id()))
        WindowLinks::open("HuodeKapaiWindow", ui::WindowParams::whole(card));
}

void Panel_Suipian_LianhuaWindow::destory() {
    // The panel stores no model pointers, so each model is looked up again and skipped if it is
    // gone.
    if (auto* items = lightmvc::Context::getInjectInstance<models::ItemModel>())
        items->modelUpdata_SN.remove(this, &Panel_Suipian_LianhuaWindow::refill);
    if (auto* cards = lightmvc::Context::getInjectInstance<models::CardModel>())
        cards->cardArrayChange_SN.remove(this, &Panel_Suipian_LianhuaWindow::onCards);
    net::S2CHanlder::instance().Opt_Message_SN.remove(this, &Panel_Suipian_LianhuaWindow::onOptMessage);
    // The scroll goes before the place it was created on.
    release(_scroll);
    release(_pos_scroll_suipian);
    Base_Item::destory();
}

// ---- fragment row

Item_Suipian_SuipianPanel::Item_Suipian_SuipianPanel() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _pos_item = ui::art::position(*art, "pos_item");
    _fnt_name = ui::art::field(*art, "fnt_name");
    _fnt_numText = ui::art::field(*art, "fnt_num");
    // The counter gets null for its first part and works on the text field alone.
    _fnt_num = std::make_shared<ui::ProgressManager>(nullptr, _fnt_numText);
    _btn_huoqu = ui::art::button(*art, "btn_huoqu");
    _mc_weijiqi = ui::artChild<rt::MovieClip>(*art, "mc_weijiqi");
    _btn_huoqu->addEventListener(core::QorEvent::BUTTON_CLICK, this, &Item_Suipian_SuipianPanel::onHuoqu);
}

Item_Suipian_SuipianPanel::~Item_Suipian_SuipianPanel() = default;

void Item_Suipian_SuipianPanel::loadData(const std::any& row) {
    data_ = row;
    const auto* held = std::any_cast<std::shared_ptr<models::ItemData>>(&row);
    // data_ already holds the row at this point, but a value of another type, a null fragment or a
    // missing place leaves the art untouched.
    if (!held || !*held || !_pos_item) return;
    const models::ItemData& fragment = **held;
    setName("item_suipian_" + std::to_string(fragment.xid));
    const auto effect = models::ItemModel::getEffectObj(fragment.xid);
    auto portrait = std::make_shared<KapaiTouxiangMC>();
    portrait->loadData(effect.cardId);
    _pos_item->fillWithObject(portrait, true, true);
    _fnt_name->setText(fragment.desc);
    _fnt_num->setDevider(effect.needSuipianNum);
    _fnt_num->setProgress(fragment.num);
    // The same limit as in compose(): of 10 needed, 10 show the button and 9 show the mc_weijiqi
    // clip, so exactly one of the two is visible.
    const bool full = fragment.num >= effect.needSuipianNum;
    _btn_huoqu->setVisible(full);
    _mc_weijiqi->setVisible(!full);
}

void Item_Suipian_SuipianPanel::onHuoqu(rt::Event&) {
    const auto* held = std::any_cast<std::shared_ptr<models::ItemData>>(&data_);
    if (!held || !*held) return;
    auto* mediator = lightmvc::Context::getInjectInstance<MDI_Lianhua>();
    // The panel is copied into a local pointer, which keeps it alive through compose() even if the
    // tab changes. On the card tab there is no such panel and the click does nothing.
    if (const auto panel = mediator ? mediator->suipianPanel() : nullptr) panel->compose(**held);
}

void Item_Suipian_SuipianPanel::destory() {
    release(_pos_item);
    release(_fnt_name);
    // The counter goes before the text field it writes to.
    release(_fnt_num);
    release(_fnt_numText);
    release(_btn_huoqu);
    _mc_weijiqi.reset();
    data_.reset();
    ui::_ItemBase::destory();
}

}  // namespace view
