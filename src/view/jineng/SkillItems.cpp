/*
 * Draws the rows of the skill lists and passes their clicks on. A row receives its skill as
 * std::any through loadData, setShow reads it back and fills the parts that initModule found in
 * the art, and a click hands the skill to the list's mediator, looked up in the injection context.
 * The slot choice and fodder choice rows build on one shared face and call its setShow before
 * adding their own texts. Selection is not stored in the rows: the fodder row asks its mediator on
 * each draw.
 */
#include "view/jineng/SkillItems.h"

#include "core/QorEvent.h"
#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/SkillVO.h"
#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/SkillData.h"
#include "models/SkillModel.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/ArtParts.h"
#include "ui/Button.h"
#include "ui/Position.h"
#include "ui/ViewBuild.h"
#include "view/common/ItemMc.h"
#include "view/jineng/MDI_SkillChakan.h"
#include "view/jineng/MDI_SkillGenghuan.h"
#include "view/jineng/MDI_SkillQianghua.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

// Pairs the class name with a factory, so a grid can create rows of T while handling them only as
// display objects.
template <class T>
ui::GridItemClass cellOf() {
    return {ui::gridClassName(typeid(T)),
            [] { return std::static_pointer_cast<rt::DisplayObject>(ui::newView<T>()); }};
}

// The pointer form of any_cast gives null for an empty value or another type instead of throwing.
// The held type must match exactly; a shared pointer to a const skill, for example, would read as
// no skill.
std::shared_ptr<models::SkillData> skillIn(const std::any& data) {
    const auto* held = std::any_cast<std::shared_ptr<models::SkillData>>(&data);
    return held ? *held : nullptr;
}

// Gives an empty text when no skill model is injected, so the row still draws its other parts.
std::string effectText(const models::SkillData& skill) {
    auto* skills = lightmvc::Context::getInjectInstance<models::SkillModel>();
    return skills ? skills->getSkillDescByXidAndLevel(skill.skillXml->id, skill.skillVo->level())
                  : std::string();
}

void showIcon(ui::Position& place, const models::SkillData& skill) {
    auto icon = std::make_shared<ItemMc>();
    icon->loadData(*skill.skillXml);
    place.fillWithObject(icon, false);
}

using ui::art::namedButton;

}  // namespace

// Goes from the skill's card id to the card record, and from the card's xid to the data row that
// has the name. An unarmed skill, a missing card or a missing row each give an empty string.
std::string armedCardName(const models::SkillData& skill) {
    if (!skill.isArmed()) return {};
    const auto card = gamevo::GameVOManager::getInstance().getCardVOByid(skill.skillVo->cardId());
    const auto row = card ? xmldata::XMLDataManager::getKapaiById(card->xid()) : nullptr;
    return row ? row->name : std::string();
}

// ---- the shared face

ItemSkillTunshiFace::~ItemSkillTunshiFace() = default;

std::string ItemSkillTunshiFace::itemClassName() const {
    return "ItemSkillTunshi";
}

// The child names tie the code to the art, so a rename has to be made in both.
void ItemSkillTunshiFace::initModule() {
    const auto& art = *m_mc;
    _btn_choose = namedButton(art, "btn_choose");
    _pos_image = ui::Position::wrap(*ui::artChild(art, "pos_image"));
    _fnt_name = ui::artChild<rt::TextField>(art, "fnt_name");
    _fnt_lv = ui::artChild<rt::TextField>(art, "fnt_lv");
    _fnt_desc = ui::artChild<rt::TextField>(art, "fnt_desc");
    _fnt_zhuangbeizhong = ui::artChild<rt::TextField>(art, "fnt_zhuangbeizhong");
    _fnt_exp = ui::artChild<rt::TextField>(art, "fnt_exp");
    _fnt_tigongjingyan = ui::artChild<rt::TextField>(art, "fnt_tigongjingyan");
}

// The lambda calls onChoose on this row, which leads to the handler of the concrete row type. The
// key identifies the listener, as a lambda cannot be compared with another.
void ItemSkillTunshiFace::registerEvent() {
    addTargetEvent(*_btn_choose->container(), core::QorEvent::BUTTON_CLICK, rt::ListenerKey(this, 1),
                   [this](rt::Event& e) { onChoose(e); });
}

void ItemSkillTunshiFace::loadData(const std::any& skill) {
    setData(skill);
}

// Read from m_data on each call, so after a refill the answer is the new skill.
std::shared_ptr<models::SkillData> ItemSkillTunshiFace::skill() const {
    return skillIn(m_data);
}

// Draws nothing without a skill, before initModule or after destory; the null text field covers
// the last two. Returning here does not stop an override that called this, so the overrides repeat
// the test.
void ItemSkillTunshiFace::setShow() {
    const auto held = skill();
    if (!held || !_fnt_name) return;
    // Named by its skill, so a player's road can find the row.
    setName("item_skill_" + std::to_string(held->skillVo->id()));
    _fnt_name->setText(held->skillXml->name);
    _fnt_desc->setText(effectText(*held));
    showIcon(*_pos_image, *held);
}

// Clearing the pointers makes a second call skip the parts and makes a later setShow return early.
// The base goes last, after the parts that belong to its art.
void ItemSkillTunshiFace::destory() {
    if (_btn_choose) _btn_choose->destory();
    _btn_choose.reset();
    if (_pos_image) _pos_image->destory();
    _pos_image.reset();
    _fnt_name.reset();
    _fnt_lv.reset();
    _fnt_desc.reset();
    _fnt_zhuangbeizhong.reset();
    _fnt_exp.reset();
    _fnt_tigongjingyan.reset();
    ui::Base_Item::destory();
}

// ---- slot choice row

ui::GridItemClass Item_Genghuan_GenghuanChoose::cellClass() {
    return cellOf<Item_Genghuan_GenghuanChoose>();
}

void Item_Genghuan_GenghuanChoose::initModule() {
    ItemSkillTunshiFace::initModule();
    // The shared face finds the experience texts for both choice rows. Hiding them once is enough,
    // since this row's setShow does not touch them.
    _fnt_exp->setVisible(false);
    _fnt_tigongjingyan->setVisible(false);
}

void Item_Genghuan_GenghuanChoose::setShow() {
    ItemSkillTunshiFace::setShow();
    const auto held = skill();
    if (!held || !_fnt_lv) return;
    _fnt_lv->setText(held->skillLevelXml->desc);
    // The empty text is written on purpose: a reused row would otherwise keep the card name of the
    // skill it showed before.
    _fnt_zhuangbeizhong->setText(held->isArmed() ? global::Util::getLanguage(ArmedText, armedCardName(*held))
                                                 : std::string());
}

// The mediator is looked up at the click and not stored, so a row left without one simply ignores
// the click.
void Item_Genghuan_GenghuanChoose::onChoose(rt::Event&) {
    const auto held = skill();
    if (auto* chooser = lightmvc::Context::getInjectInstance<MDI_SkillGenghuanChoose>(); chooser && held)
        chooser->onChoose(held);
}

// ---- fodder choice row

ui::GridItemClass Item_SkillTunshi::cellClass() {
    return cellOf<Item_SkillTunshi>();
}

void Item_SkillTunshi::setShow() {
    ItemSkillTunshiFace::setShow();
    const auto held = skill();
    if (!held || !_fnt_lv) return;
    _fnt_lv->setText(std::to_string(held->skillVo->level()));
    _fnt_exp->setText(std::to_string(held->tunshiExp));
    _fnt_zhuangbeizhong->setText(held->isArmed() ? global::Util::getLanguage(ArmedText, armedCardName(*held))
                                                 : std::string());
    const auto* chooser = lightmvc::Context::getInjectInstance<MDI_ChooseSkillTunshi>();
    // Without a mediator the row counts as not chosen, and the button below ends up disabled.
    const bool chosen = chooser && chooser->isChooseFun(*held);
    _btn_choose->setIsSelected(chosen);
    // With five skills chosen, those five rows stay enabled so they can be taken out again and the
    // others are disabled. With four chosen, every row can be tapped.
    _btn_choose->setIsEnabled(chosen || (chooser && chooser->couldSelect()));
}

void Item_SkillTunshi::onChoose(rt::Event&) {
    // The list refills after the change and may hand this row another skill;
    // the listener holds the row while it runs.
    const auto held = skill();
    if (auto* chooser = lightmvc::Context::getInjectInstance<MDI_ChooseSkillTunshi>(); chooser && held)
        chooser->onChooseFunc(held);
}

// ---- list row

ui::GridItemClass Item_Chakan_SkillChakan::cellClass() {
    return cellOf<Item_Chakan_SkillChakan>();
}

Item_Chakan_SkillChakan::~Item_Chakan_SkillChakan() = default;

std::string Item_Chakan_SkillChakan::itemClassName() const {
    return "ItemSkillShengji";
}

// This row has its own art and part names, so it does not use the shared face.
void Item_Chakan_SkillChakan::initModule() {
    const auto& art = *m_mc;
    _btn_chushou = namedButton(art, "btn_chushou");
    _btn_qianghua = namedButton(art, "btn_qianghua");
    _fnt_name = ui::artChild<rt::TextField>(art, "fnt_name");
    _fnt_lv = ui::artChild<rt::TextField>(art, "fnt_lv");
    _fnt_desc = ui::artChild<rt::TextField>(art, "fnt_desc");
    _fnt_kapai = ui::artChild<rt::TextField>(art, "fnt_kapai");
    _pos_zhuangbei = ui::Position::wrap(*ui::artChild(art, "pos_zhuangbei"));
}

void Item_Chakan_SkillChakan::registerEvent() {
    addTargetEvent(*_btn_chushou->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Chakan_SkillChakan::onSell);
    addTargetEvent(*_btn_qianghua->container(), core::QorEvent::BUTTON_CLICK,
                   &Item_Chakan_SkillChakan::onUpgrade);
}

void Item_Chakan_SkillChakan::loadData(const std::any& skill) {
    setData(skill);
}

std::shared_ptr<models::SkillData> Item_Chakan_SkillChakan::skill() const {
    return skillIn(m_data);
}

void Item_Chakan_SkillChakan::setShow() {
    const auto held = skill();
    if (!held || !_fnt_name) return;
    // Follows the same pattern as the choice rows: skill 7 is item_skill_7 in either kind of list.
    setName("item_skill_" + std::to_string(held->skillVo->id()));
    _fnt_name->setText(held->skillXml->name);
    _fnt_lv->setText(held->skillLevelXml->desc);
    _fnt_desc->setText(effectText(*held));
    _fnt_kapai->setText(held->isArmed() ? global::Util::getLanguage(ArmedText, armedCardName(*held))
                                        : std::string());
    showIcon(*_pos_zhuangbei, *held);
}

void Item_Chakan_SkillChakan::onSell(rt::Event&) {
    // The local shared pointer keeps the skill alive through the call, even if the list gives this
    // row other data meanwhile.
    const auto held = skill();
    if (auto* list = lightmvc::Context::getInjectInstance<MDI_SkillChakan>(); list && held)
        list->onSell(held);
}

void Item_Chakan_SkillChakan::onUpgrade(rt::Event&) {
    const auto held = skill();
    if (auto* list = lightmvc::Context::getInjectInstance<MDI_SkillChakan>(); list && held)
        list->onUpgrade(held);
}

void Item_Chakan_SkillChakan::destory() {
    // Loops over the addresses of the members, so that reset clears the members themselves and not
    // copies of them.
    for (auto* button : {&_btn_chushou, &_btn_qianghua}) {
        if (*button) (*button)->destory();
        button->reset();
    }
    if (_pos_zhuangbei) _pos_zhuangbei->destory();
    _pos_zhuangbei.reset();
    _fnt_name.reset();
    _fnt_lv.reset();
    _fnt_desc.reset();
    _fnt_kapai.reset();
    ui::Base_Item::destory();
}

}  // namespace view
