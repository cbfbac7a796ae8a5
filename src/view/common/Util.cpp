/*
 * Turns reward kinds and table ids into icons, texts and gift-pack bundles, and brings up the
 * level-up window. createIcon is the centre: it picks a helper by kind, and createJiangliIcon puts
 * its result into a placeholder. An id without a table row gives null, an empty text or an empty
 * bundle, so callers need not check the tables first. The level-up window is reached through the
 * hooks in FeatureLinks.
 */
#include "view/common/Util.h"

#include "lightmvc/Context.h"
#include "models/ItemModel.h"
#include "models/RewardsPackData.h"
#include "models/UserModel.h"
#include "ui/ImageBitmap.h"
#include "ui/Position.h"
#include "util/ResourceConst.h"
#include "view/common/FeatureLinks.h"
#include "view/common/ItemMc.h"
#include "view/common/KapaiTouxiangMC.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

using util::ResourceConst;
using xmldata::XMLDataManager;

std::shared_ptr<rt::DisplayObject> picture(const std::string& name) {
    return std::make_shared<ui::ImageBitmap>(name, ui::ImageBitmap::TopLeft);
}

// A template because equipment, pets, skills and items have row types of their own; a row type
// works here if ItemMc::loadData accepts it.
template <class Row>
std::shared_ptr<rt::DisplayObject> itemIcon(const std::shared_ptr<const Row>& row) {
    if (!row) return nullptr;
    auto icon = std::make_shared<ItemMc>();
    icon->loadData(*row);
    return icon;
}

std::shared_ptr<rt::DisplayObject> cardIcon(std::int32_t cardId) {
    // The row is checked first, so an unknown id gives null and not an empty head icon.
    if (!XMLDataManager::getKapaiById(cardId)) return nullptr;
    auto head = std::make_shared<KapaiTouxiangMC>();
    head->loadData(cardId);
    return head;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> Util::fragmentCardIcon(std::int32_t itemId) {
    const auto item = XMLDataManager::getItemById(itemId);
    // The tag is tested before the effect is read, so getEffectObj is asked only about fragments.
    if (!item || item->tag != models::ItemModel::Item_Tag_Cardsuipian) return nullptr;
    return cardIcon(models::ItemModel::getEffectObj(itemId).cardId);
}

// The five amount kinds ignore the id and use a fixed picture; the others look the id up in the
// table of their kind.
std::shared_ptr<rt::DisplayObject> Util::createIcon(const std::string& kind, std::int32_t id) {
    if (kind == ResourceConst::R_card) return cardIcon(id);
    if (kind == ResourceConst::R_cash) return picture("image_cash");
    if (kind == ResourceConst::R_money) return picture("image_money");
    if (kind == ResourceConst::R_shengwang) return picture("image_shengwang");
    if (kind == ResourceConst::R_tili) return picture("image_tili");
    if (kind == ResourceConst::R_yongqi) return picture("image_yongqi");
    if (kind == ResourceConst::R_equip) return itemIcon(XMLDataManager::getEquipById(id));
    if (kind == ResourceConst::R_pet) return itemIcon(XMLDataManager::getPetById(id));
    if (kind == ResourceConst::R_skill) return itemIcon(XMLDataManager::getSkillById(id));
    if (kind == ResourceConst::R_item) {
        // Null here has two meanings: the item is no fragment, or it is one whose card has no row.
        // The tag test below tells them apart, so a fragment without its card gets no icon and
        // does not fall back to the item icon.
        if (auto head = fragmentCardIcon(id)) return head;
        const auto item = XMLDataManager::getItemById(id);
        if (item && item->tag == models::ItemModel::Item_Tag_Cardsuipian) return nullptr;
        return itemIcon(item);
    }
    if (kind == ResourceConst::R_chongzhi) {
        const auto pack = XMLDataManager::getChongzhilibaoById(id);
        return pack ? picture(pack->image) : nullptr;
    }
    return nullptr;
}

void Util::createJiangliIcon(ui::Position& placeholder, const std::string& kind, std::int32_t id) {
    // createIcon does have a picture for gift packs, but a placeholder is never filled with it.
    if (kind == ResourceConst::R_chongzhi) return;
    auto icon = createIcon(kind, id);
    if (icon) placeholder.fillWithObject(std::move(icon));
}

// A thing named "Sword" with a count of 5 gives "Swordx5". The count is written even when it is 1
// or 0.
std::string Util::createJiangliDesc(const std::string& kind, std::int32_t count, std::int32_t id) {
    std::string name;
    bool known = true;
    // Generic, since each table returns its own row type. A missing row clears `known`, which
    // keeps a bare "x5" from being returned.
    const auto nameOf = [&](const auto& row) {
        if (row)
            name = row->name;
        else
            known = false;
    };
    if (kind == ResourceConst::R_card)
        nameOf(XMLDataManager::getKapaiById(id));
    else if (kind == ResourceConst::R_equip)
        nameOf(XMLDataManager::getEquipById(id));
    else if (kind == ResourceConst::R_item)
        nameOf(XMLDataManager::getItemById(id));
    else if (kind == ResourceConst::R_pet)
        nameOf(XMLDataManager::getPetById(id));
    else if (kind == ResourceConst::R_skill)
        nameOf(XMLDataManager::getSkillById(id));
    else if (kind == ResourceConst::R_cash || kind == ResourceConst::R_money ||
             kind == ResourceConst::R_shengwang || kind == ResourceConst::R_tili ||
             kind == ResourceConst::R_yongqi)
        name = getLanguage(kind);
    else
        known = false;
    if (!known) return {};
    return name + "x" + std::to_string(count);
}

std::shared_ptr<models::RewardsPackData> Util::createPackData(std::int32_t giftPackId) {
    // Made before the lookup so that the result is never null; an unknown id returns it as
    // constructed.
    auto bundle = std::make_shared<models::RewardsPackData>();
    const auto pack = XMLDataManager::getChongzhilibaoById(giftPackId);
    if (!pack) return bundle;
    bundle->bonus_money = pack->bonus_money;
    bundle->bouns_cash = pack->bouns_cash;
    bundle->bouns_item_id = pack->bouns_item_id;
    bundle->bouns_item_num = pack->bouns_item_num;
    bundle->bouns_kapai_id = pack->bouns_kapai_id;
    bundle->bouns_pet_id = pack->bouns_pet_id;
    return bundle;
}

void Util::showLevelUpWindow() {
    auto* user = lightmvc::Context::getInjectInstance<models::UserModel>();
    if (!user || !user->couldShowLevelUp()) return;
    FeatureLinks& links = FeatureLinks::instance();
    // An open window is never opened a second time: if it has no refresh hook, nothing happens.
    // Each hook is tested because it may not be installed.
    if (links.levelUpWindowOpen && links.levelUpWindowOpen()) {
        if (links.refreshLevelUpWindow) links.refreshLevelUpWindow();
    } else if (links.openLevelUpWindow) {
        links.openLevelUpWindow();
    }
}

}  // namespace view
