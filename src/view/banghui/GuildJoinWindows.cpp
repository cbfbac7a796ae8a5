/*
 * Builds the guild list with its rows, the founding window and the details window, and registers
 * the windows by name. The constructors only create the art and wrap its children; contents come
 * later, through showList(), markIcon() or code that sets the members. A list row works on its
 * own: it takes its guild from the scroll, asks the guild model what the player may do, and sends
 * apply and withdraw requests itself. Replies are not handled here, so a row changes when
 * showList() hands the scroll new data.
 */
#include "view/banghui/GuildJoinWindows.h"

#include <utility>

#include "core/QorEvent.h"
#include "gamevo/BanghuiliebiaoVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/BarStatus.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/Position.h"
#include "ui/ProgressManager.h"
#include "ui/ScrollController.h"
#include "ui/WindowManager.h"
#include "view/common/WindowLinks.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/GuildTables.h"

namespace view {

namespace {

using ui::art::namedButton;

std::shared_ptr<ui::FontField> font(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::FontField::create(ui::artChild<rt::TextField>(art, name));
}

models::GonghuiModel* guildModel() {
    return lightmvc::Context::getInjectInstance<models::GonghuiModel>();
}

using ui::art::release;

}  // namespace

// A type without an emblem row clears the place, so one that is filled again for another guild
// does not keep the former picture.
void showGuildEmblem(ui::Position& place, std::int32_t type) {
    if (const auto row = models::GonghuiModel::getIconXMl(type))
        place.fillWithBitmapByClassName(row->img_name);
    else
        place.destoryChild();
}

// The count goes in as the progress and the limit for the guild's level as the divider. With 12
// members and a limit of 30 the manager gets 12 and 30. The limit depends on the level alone, so
// the two values have to come from the same guild.
void showGuildMembers(ui::ProgressManager& text, std::int32_t members, std::int32_t level) {
    text.setProgress(members);
    text.setDevider(xmldata::guildMemberCap(*xmldata::XMLDataManager::Node_banghui_jianzhulvupDic, level));
}

// ---- a guild's row

GuildListRow::GuildListRow() {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    addChild(art);
    _fnt_name = font(*art, "fnt_name");
    _fnt_lv = font(*art, "fnt_lv");
    _fnt_bangzhu = font(*art, "fnt_bangzhu");
    _fnt_renshuText = font(*art, "fnt_renshu");
    // The manager is given the text field alone, with null as its first argument. The field is
    // also kept in _fnt_renshuText, since destory() has to release both.
    _fnt_renshu = std::make_shared<ui::ProgressManager>(nullptr, _fnt_renshuText);
    _pos_zhuangbei = ui::Position::wrap(*ui::artChild(*art, "pos_zhuangbei"));
    _btn_chakan = namedButton(*art, "btn_chakan");
    _btn_shenqing = namedButton(*art, "btn_shenqing");
    _btn_quxiao = namedButton(*art, "btn_quxiao");
}

GuildListRow::~GuildListRow() = default;

void GuildListRow::showGuild(std::int32_t bid, const std::string& name, std::int32_t level,
                             const std::string& leader, std::int32_t members, std::int32_t emblem) {
    // Gives the row a name that can be found in the display tree: guild 17 becomes "guild_17".
    setName("guild_" + std::to_string(bid));
    _fnt_name->setText(name);
    _fnt_lv->setText(global::Util::getLanguage("帮会等级显示", level));
    _fnt_bangzhu->setText(leader);
    showGuildMembers(*_fnt_renshu, members, level);
    showGuildEmblem(*_pos_zhuangbei, emblem);
}

void GuildListRow::destory() {
    for (auto* button : {&_btn_chakan, &_btn_shenqing, &_btn_quxiao}) release(*button);
    // The manager works on _fnt_renshuText, so it goes before the text in the next loop.
    release(_fnt_renshu);
    for (auto* text : {&_fnt_name, &_fnt_lv, &_fnt_bangzhu, &_fnt_renshuText}) release(*text);
    release(_pos_zhuangbei);
    ui::_ItemBase::destory();
}

// ---- a guild of the list

Item_LiebiaoPanel::Item_LiebiaoPanel() {
    addViewListener(*_btn_chakan->container(), core::QorEvent::BUTTON_CLICK, &Item_LiebiaoPanel::onChakan);
    addViewListener(*_btn_shenqing->container(), core::QorEvent::BUTTON_CLICK,
                    &Item_LiebiaoPanel::onShenqing);
    // Enabled or greyed, the button leads to the same check, so a player who may not apply is told
    // why.
    addViewListener(*_btn_shenqing->container(), core::QorEvent::BUTTON_CLICK_DISABLE,
                    &Item_LiebiaoPanel::onShenqing);
    addViewListener(*_btn_quxiao->container(), core::QorEvent::BUTTON_CLICK, &Item_LiebiaoPanel::onQuxiao);
}

Item_LiebiaoPanel::~Item_LiebiaoPanel() = default;

void Item_LiebiaoPanel::loadData(const std::any& row) {
    // The pointer form of any_cast gives null for a wrong type where the other form would throw.
    // The type has to match exactly: a row packed as a pointer to a const or base type would be
    // skipped. Data is also ignored once the row's texts are gone.
    const auto* held = std::any_cast<std::shared_ptr<gamevo::BanghuiliebiaoVO>>(&row);
    if (!held || !*held || !_fnt_name) return;
    data_ = *held;
    showGuild(data_->bid(), data_->banghuiName().value_or(""), data_->banghuiLevel(),
              data_->huizhangName().value_or(""), data_->personNum(), data_->banghuiIcon());
    auto* model = guildModel();
    // Withdraw and apply share the decision, so exactly one of them is visible. A guild member who
    // has not applied here sees the apply button, but disabled. Without a model the row shows an
    // enabled apply button.
    const bool applied = model && model->checkIfAreadyShenqing(data_->bid());
    _btn_quxiao->setVisible(applied);
    _btn_shenqing->setVisible(!applied);
    _btn_shenqing->setIsEnabled(!(model && model->areadyHaveBanghui()));
}

void Item_LiebiaoPanel::onChakan(rt::Event&) {
    // Passes on only the id; the details window has the full record requested for itself.
    if (data_) BanghuiChakanWindow::openFor(data_->bid());
}

void Item_LiebiaoPanel::onShenqing(rt::Event&) {
    auto* model = guildModel();
    if (!data_ || !model) return;
    // The button's state dates from the last loadData(), so the model judges again at the tap,
    // before anything is sent.
    const models::JudgeResult check = model->judgeShenqing(data_->bid());
    if (check.success) {
        models::GonghuiModel::shenqingGonghui(data_->bid());
    } else if (check.code == models::JudgeResult::CD_HasOverLimit) {
        global::Util::flow("最多同时申请帮会数量", models::GonghuiModel::MaxShenqingGonghuiNum());
    } else if (check.desc) {
        global::Util::flow(*check.desc);
    }
}

void Item_LiebiaoPanel::onQuxiao(rt::Event&) {
    auto* model = guildModel();
    if (!data_ || !model) return;
    // The application may have ended since the row was drawn, so it is looked up again and no
    // request goes out for one that no longer exists.
    if (!model->checkIfAreadyShenqing(data_->bid())) {
        global::Util::flow("没有申请过该工会，不必取消");
        return;
    }
    models::GonghuiModel::quxiaoShenqing(data_->bid());
}

void Item_LiebiaoPanel::destory() {
    // The click handlers return at once when data_ is empty, so clearing it first keeps a late
    // click from acting on a row that is being taken apart.
    data_.reset();
    GuildListRow::destory();
}

// ---- the list

BanghuiShenqingWindow::BanghuiShenqingWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _uiStatus = ui::BarStatus::make(true, false, true);
    // The width in which showList() centres the search strip.
    width_ = 640;
    _btn_close = namedButton(*art, "btn_close");
    _btn_chuangjianbanghui = namedButton(*art, "btn_chuangjianbanghui");
    _mc_liaotian = ui::artChild<rt::MovieClip>(*art, "mc_liaotian");
    // Remembered before the strip is ever moved, so that showList() can put it back for a player
    // without a guild.
    stripX_ = _mc_liaotian->x();
    _btn_fasong = namedButton(*_mc_liaotian, "btn_fasong");
    auto field = ui::artChild<rt::TextField>(*_mc_liaotian, "fnt_shuru");
    // Set before the InputField is made, so the wrapper finds the prompt as the field's starting
    // text.
    field->setText(global::Util::getLanguage("请输入需要搜索的工会名字"));
    _fnt_shuru = std::make_shared<ui::InputField>(field);
    _pos_TabLiebiaoMask = ui::Position::wrap(*ui::artChild(*art, "pos_TabLiebiaoMask"));
    _scroll = std::make_shared<ui::ScrollController>(*_pos_TabLiebiaoMask, ui::ScrollController::VERTICAL);
    _pos_TabLiebiaoMask->addChild(_scroll);
    // The scroll makes its rows from this class, and rowOf() casts them back to it, so the two
    // have to change together.
    _scroll->initItemClass(ui::GridItemClass::of<Item_LiebiaoPanel>());
}

BanghuiShenqingWindow::~BanghuiShenqingWindow() = default;

// Gives nothing when the window was opened without parameters or with some other type, which the
// mediator takes as a reason to request the list.
std::optional<std::string> BanghuiShenqingWindow::entry() const {
    if (const auto* mark = _params.as<std::string>()) return *mark;
    return std::nullopt;
}

void BanghuiShenqingWindow::showList(const std::vector<std::shared_ptr<gamevo::BanghuiliebiaoVO>>& guilds,
                                     bool member) {
    if (!_scroll) return;
    // Wraps each shared pointer in its own std::any, with exactly the type that
    // Item_LiebiaoPanel::loadData() casts to. The rows share the guild records and do not copy
    // them.
    std::vector<std::any> rows(guilds.begin(), guilds.end());
    _scroll->setData(rows);
    _btn_chuangjianbanghui->setVisible(!member);
    // With the create button hidden, the strip moves to the middle: a strip 400 wide goes to (640
    // - 400) / 2 = 120. For a player without a guild it returns to its place in the art.
    _mc_liaotian->setX(member ? (width_ - _mc_liaotian->width()) / 2 : stripX_);
}

// Searches by guild id, since a row's index changes with the filter. An index that yields no row
// of this class, or a row without a guild, is passed over; null means that no present row shows
// the guild.
std::shared_ptr<Item_LiebiaoPanel> BanghuiShenqingWindow::rowOf(std::int32_t bid) const {
    const std::vector<std::any>* rows = _scroll ? _scroll->getDataArray() : nullptr;
    if (!rows) return nullptr;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        auto row =
            std::dynamic_pointer_cast<Item_LiebiaoPanel>(_scroll->getRealyItemByIndex(static_cast<int>(i)));
        if (row && row->guild() && row->guild()->bid() == bid) return row;
    }
    return nullptr;
}

void BanghuiShenqingWindow::destory() {
    // The scroll was built on the mask position and added to it as a child, so it is released
    // before that position. The search field and its button likewise go before the strip that
    // contains them.
    release(_scroll);
    release(_pos_TabLiebiaoMask);
    release(_fnt_shuru);
    for (auto* button : {&_btn_close, &_btn_chuangjianbanghui, &_btn_fasong}) release(*button);
    _mc_liaotian.reset();
    _WindowBase::destory();
}

// ---- founding

BanghuiChuangjianWindow::BanghuiChuangjianWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _fnt_iconxuanze = font(*art, "fnt_iconxuanze");
    _fnt_banghuiqiming = font(*art, "fnt_banghuiqiming");
    _fnt_tiaojianxuqiu = font(*art, "fnt_tiaojianxuqiu");
    _fnt_shuru_banghuiming = std::make_shared<ui::InputField>(
        ui::artChild<rt::TextField>(*art, "fnt_shuru_banghuiming"), MaxNameNum);
    // Array indexes start at 0 and the art's names at 1, so _fnt_xuqiu[0] is "fnt_xuqiu1". The
    // slots below follow the same rule, and markIcon() depends on it.
    for (std::size_t i = 0; i < _fnt_xuqiu.size(); ++i) {
        _fnt_xuqiu[i] = font(*art, "fnt_xuqiu" + std::to_string(i + 1));
        _mc_queren[i] = ui::artChild<rt::MovieClip>(*art, "mc_queren" + std::to_string(i + 1));
    }
    for (std::size_t i = 0; i < _mc_icon.size(); ++i) {
        _mc_icon[i] = ui::artChild<rt::MovieClip>(*art, "mc_icon_" + std::to_string(i + 1));
        _mc_icon[i]->setMouseChildren(false);
        _pos_banghui[i] = ui::Position::wrap(*ui::artChild(*art, "pos_banghui" + std::to_string(i + 1)));
        // The emblem's place lets taps through, so that they reach the mc_icon_ clip, which
        // carries the listener.
        _pos_banghui[i]->setMouseEnabled(false);
        _pos_banghui[i]->setMouseChildren(false);
    }
    _btn_chuangjian = namedButton(*art, "btn_chuangjian");
    _btn_close = namedButton(*art, "btn_close");
}

BanghuiChuangjianWindow::~BanghuiChuangjianWindow() = default;

// Types count from 1, so type 3 puts _mc_icon[2] on frame 2 and the other slots on frame 1. A type
// without a slot leaves none marked. Slots that destory() has reset are skipped.
void BanghuiChuangjianWindow::markIcon(int type) {
    for (std::size_t i = 0; i < _mc_icon.size(); ++i)
        if (_mc_icon[i]) _mc_icon[i]->gotoAndStop(static_cast<int>(i) + 1 == type ? 2 : 1);
}

void BanghuiChuangjianWindow::destory() {
    for (auto* text : {&_fnt_iconxuanze, &_fnt_banghuiqiming, &_fnt_tiaojianxuqiu}) release(*text);
    // The loop variable has to be a reference: a copy would be released while the array kept its
    // own pointer.
    for (auto& text : _fnt_xuqiu) release(text);
    for (auto& place : _pos_banghui) release(place);
    for (auto& mark : _mc_queren) mark.reset();
    for (auto& slot : _mc_icon) slot.reset();
    release(_fnt_shuru_banghuiming);
    release(_btn_chuangjian);
    release(_btn_close);
    _WindowBase::destory();
}

// ---- details

BanghuiChakanWindow::BanghuiChakanWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // If the parameters hold no 32-bit integer, bid_ keeps its initial value. openFor() supplies
    // the right type.
    if (const auto* id = _params.as<std::int32_t>()) bid_ = *id;
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _fnt_BanghuiName = font(*art, "fnt_BanghuiName");
    _fnt_banghuidengji = font(*art, "fnt_banghuidengji");
    _fnt_bangzhu = font(*art, "fnt_bangzhu");
    _fnt_bangpairenshuText = font(*art, "fnt_bangpairenshu");
    _fnt_bangpairenshu = std::make_shared<ui::ProgressManager>(nullptr, _fnt_bangpairenshuText);
    // A starting value until the details reply comes in and showGuildMembers() sets the limit for
    // the guild's level.
    _fnt_bangpairenshu->setDevider(0);
    _pos_banghui_icon = ui::Position::wrap(*ui::artChild(*art, "pos_banghui_icon"));
    _fnt_banghuixuanyan_value = font(*art, "fnt_banghuixuanyan_value");
    _fnt_chuangjiantime = font(*art, "fnt_chuangjiantime");
    _btn_queding = namedButton(*art, "btn_queding");
    _btn_close = namedButton(*art, "btn_close");
}

BanghuiChakanWindow::~BanghuiChakanWindow() = default;

void BanghuiChakanWindow::openFor(std::int32_t bid) {
    // The id travels as the whole parameter value, and the constructor reads it back as
    // std::int32_t, so both ends have to keep that type.
    ui::WindowManager::getWindowByClass<BanghuiChakanWindow>(ui::WindowParams::whole(bid))->open();
}

void BanghuiChakanWindow::destory() {
    // Released before the text it writes into, which follows in the loop.
    release(_fnt_bangpairenshu);
    for (auto* text : {&_fnt_BanghuiName, &_fnt_banghuidengji, &_fnt_bangzhu, &_fnt_bangpairenshuText,
                       &_fnt_banghuixuanyan_value, &_fnt_chuangjiantime})
        release(*text);
    release(_pos_banghui_icon);
    release(_btn_queding);
    release(_btn_close);
    _WindowBase::destory();
}

// Until this has run, WindowLinks has no entry from here for the three names. The strings are
// lookup keys, so renaming a class does not change them by itself.
void installGuildJoinWindows() {
    WindowLinks::add<BanghuiShenqingWindow>("BanghuiShenqingWindow");
    WindowLinks::add<BanghuiChuangjianWindow>("BanghuiChuangjianWindow");
    WindowLinks::add<BanghuiChakanWindow>("BanghuiChakanWindow");
}

}  // namespace view
