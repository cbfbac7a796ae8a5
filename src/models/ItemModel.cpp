/*
 * Turns the store's item records and the item, recipe and skill tables into cached lists, and
 * answers count and permission checks straight from the store. An item change only sets a flag and
 * signals the screens; the next list read rebuilds the bag, the forge recipes and the skills
 * together. The lists for the bag page and the card fragments are filtered from the cached bag on
 * every call. The static checks bypass the cache, so they do not depend on a rebuild having run.
 */
#include "models/ItemModel.h"

#include <algorithm>
#include <utility>

#include "gamevo/ItemVO.h"
#include "gamevo/UserVO.h"
#include "models/EquipModel.h"
#include "models/ModelSupport.h"
#include "models/SkillModel.h"
#include "net/C2SEmitter.h"
#include "xmldata/ConstReader.h"
#include "xmldata/JsonText.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

using xmldata::XMLDataManager;

gamevo::GameVOManager& store() {
    return gamevo::GameVOManager::getInstance();
}

std::int32_t heldCount(int itemId) {
    return ItemModel::getItemNumByItemId(itemId);
}

bool tagged(std::int32_t xid, std::string_view tag) {
    const auto row = XMLDataManager::getItemById(xid);
    return row && row->tag == tag;
}

}  // namespace

ItemModel::~ItemModel() {
    // Removed here as well as in destory(), so that a model destroyed without that call leaves no
    // handler bound to a dead object.
    store().arrayVoOP_SN.remove(this, &ItemModel::onArrayVoOP);
}

void ItemModel::onGameInitComplete() {
    store().arrayVoOP_SN.add(this, &ItemModel::onArrayVoOP);
}

void ItemModel::destory() {
    store().arrayVoOP_SN.remove(this, &ItemModel::onArrayVoOP);
    BaseModel::destory();
}

void ItemModel::onArrayVoOP(std::type_index type, const gamevo::GameVOManager::TouchedList&) {
    if (type != std::type_index(typeid(gamevo::ItemVO))) return;
    // The flag is set before the dispatch, so a screen that reads a list inside its handler
    // already gets the rebuilt one.
    dirty_ = true;
    modelUpdata_SN.dispatch();
}

// ---- static operations

std::int32_t ItemModel::getLianhuashiId() {
    return xmldata::ConstReader::intValue("xilianshi_id");
}

std::vector<std::shared_ptr<const xmldata::Node_item>> ItemModel::getQizhiXMlList() {
    std::vector<std::shared_ptr<const xmldata::Node_item>> rows;
    for (const auto& row : *XMLDataManager::Node_itemArray)
        if (row->tag == Item_Tag_Qizhi) rows.push_back(row);
    return rows;
}

ItemModel::EffectObj ItemModel::getEffectObj(std::int32_t itemId) {
    EffectObj effect;
    const auto row = XMLDataManager::getItemById(itemId);
    // An unknown item, or an effect that yields no pair, gives zeros for both fields.
    if (!row) return effect;
    const auto members = xmldata::jsonIdCounts(row->effect);
    if (members.empty()) return effect;
    // Only the first id and count pair of the effect is used: the id is the card, the count the
    // fragments needed.
    effect.cardId = members.front().id;
    effect.needSuipianNum = members.front().count;
    return effect;
}

// ---- lists

void ItemModel::rebuildIfNeeded() {
    // The first read builds because built_ is still false. After that, several item changes
    // between two reads cost a single rebuild.
    if (built_ && !dirty_) return;
    buildBag();
    buildDazao();
    buildSkills();
    dirty_ = false;
    built_ = true;
    ++rebuilds_;
}

void ItemModel::buildBag() {
    itemArrray_.clear();
    // Held records with their rows, in store order; an id the item table
    // does not know cannot be shown and is left out.
    std::vector<std::pair<std::shared_ptr<const xmldata::Node_item>, std::int32_t>> held;
    for (const auto& record : store().items()) {
        // Records with a count of 0 are dropped, so every entry of the bag list has num above 0.
        if (record->num() <= 0) continue;
        if (auto row = XMLDataManager::getItemById(record->xid()))
            held.emplace_back(std::move(row), record->num());
    }
    // Gift packs, props, materials, the rest; within a type the higher id first.
    std::stable_sort(held.begin(), held.end(), [](const auto& a, const auto& b) {
        return xmldata::bagOrderBefore(*a.first, *b.first);
    });
    itemArrray_.reserve(held.size());
    for (const auto& [row, count] : held) {
        // Each rebuild makes new display records; a pointer a screen kept from an earlier list
        // still shows the old count.
        auto data = std::make_shared<ItemData>();
        data->initFromHeld(count, *row);
        itemArrray_.push_back(std::move(data));
    }
}

void ItemModel::buildDazao() {
    shoushi_.clear();
    wuqi_.clear();
    yishan_.clear();
    for (const auto& recipe : *XMLDataManager::Node_equipDazaoArray) {
        // The held counter is passed in as a function, so the listing rule reads the store's
        // current counts and not the bag list.
        if (!xmldata::dazaoListed(*recipe, heldCount)) continue;
        if (recipe->type == EquipModel::TP_Shoushi)
            shoushi_.push_back(recipe);
        else if (recipe->type == EquipModel::TP_Wuqi)
            wuqi_.push_back(recipe);
        else if (recipe->type == EquipModel::TP_Yishan)
            yishan_.push_back(recipe);
        // A recipe of any other type is listed nowhere.
    }
}

void ItemModel::buildSkills() {
    skills_.clear();
    // The flag stores whether the skill can be composed now, worked out once per skill so that the
    // sort below does not repeat the check for every comparison.
    std::vector<std::pair<std::shared_ptr<const xmldata::Node_skill>, bool>> offered;
    for (const auto& skill : *XMLDataManager::Node_skillArray) {
        if (skill->id < ShowSkillId_MinLimit) continue;
        const auto fragments = xmldata::skillFragments(*skill);
        // One held fragment of any kind is enough for a skill to be offered, even if it cannot be
        // composed yet.
        const bool anyHeld =
            std::any_of(fragments.begin(), fragments.end(), [](int id) { return heldCount(id) > 0; });
        if (anyHeld) offered.emplace_back(skill, SkillModel::couldHecheng(*skill).success);
    }
    // Composable skills first, then the others, each by descending id.
    std::stable_sort(offered.begin(), offered.end(), [](const auto& a, const auto& b) {
        // For example, 1005 (not composable), 1002 and 1008 (both composable) come out as 1008,
        // 1002, 1005.
        if (a.second != b.second) return a.second;
        return a.first->id > b.first->id;
    });
    skills_.reserve(offered.size());
    for (auto& entry : offered) skills_.push_back(std::move(entry.first));
}

// Returns the model's own vector, which a later rebuild clears and refills; do not keep iterators
// or element references into it across another list read.
const ItemModel::ItemList& ItemModel::itemArrray() {
    rebuildIfNeeded();
    return itemArrray_;
}

ItemModel::ItemList ItemModel::baoguoShowItemArray() {
    ItemList shown;
    for (const auto& item : itemArrray()) {
        const auto row = XMLDataManager::getItemById(item->xid);
        if (row && xmldata::shownInBag(*row)) shown.push_back(item);
    }
    return shown;
}

ItemModel::ItemList ItemModel::cardsuipianArray() {
    ItemList fragments;
    for (const auto& item : itemArrray())
        if (tagged(item->xid, Item_Tag_Cardsuipian)) fragments.push_back(item);
    std::vector<std::pair<std::shared_ptr<ItemData>, bool>> ranked;
    ranked.reserve(fragments.size());
    for (auto& item : fragments) {
        // Tested before the item is moved into the pair, since the pointer is empty afterwards.
        // With 20 needed, 20 held is composable and 19 is not; an item without a readable effect
        // needs 0 and so ranks as composable.
        const bool composable = item->num >= getEffectObj(item->xid).needSuipianNum;
        ranked.emplace_back(std::move(item), composable);
    }
    // Composable first; within each group the bag order stays.
    std::stable_partition(ranked.begin(), ranked.end(), [](const auto& entry) { return entry.second; });
    ItemList out;
    out.reserve(ranked.size());
    for (auto& entry : ranked) out.push_back(std::move(entry.first));
    return out;
}

// Null when the item is not held or has no table row, because the bag list leaves out both.
std::shared_ptr<ItemData> ItemModel::getItemDataByXid(std::int32_t xid) {
    for (const auto& item : itemArrray())
        if (item->xid == xid) return item;
    return nullptr;
}

const ItemModel::SkillList& ItemModel::getShowSkillXmlArray() {
    rebuildIfNeeded();
    return skills_;
}

const ItemModel::DazaoList& ItemModel::getDazhaData(std::string_view type) {
    rebuildIfNeeded();
    if (type == EquipModel::TP_Shoushi) return shoushi_;
    if (type == EquipModel::TP_Wuqi) return wuqi_;
    if (type == EquipModel::TP_Yishan) return yishan_;
    // none_ is never filled; it gives the returned reference something lasting to point to.
    return none_;
}

// ---- counts and tests

std::int32_t ItemModel::getItemNumByItemId(std::int32_t xid) {
    // An item without a record counts as 0, so callers need no separate test for it.
    const auto record = store().getItemVOByxid(xid);
    return record ? record->num() : 0;
}

std::int32_t ItemModel::getLianhuashiNum() {
    return getItemNumByItemId(getLianhuashiId());
}

std::shared_ptr<gamevo::ItemVO> ItemModel::getJinhuadan() {
    return store().getItemVOByxid(xmldata::ConstReader::intValue("jinghuadan_id"));
}

bool ItemModel::zhuanShengdanCouldJinhua(std::int32_t n) {
    const auto pill = getJinhuadan();
    // Without a pill record the answer is false, even for n = 0.
    return pill && pill->num() >= n;
}

bool ItemModel::checkVipItemIsAreadyBuy(std::int32_t xid) {
    // Tests that a record exists, not its count: an item with a record whose count is 0 still
    // counts as bought.
    return store().getItemVOByxid(xid) != nullptr;
}

ItemModel::BoxState ItemModel::boxCanOpen(std::int32_t boxId, std::int32_t keyId) {
    BoxState state;
    state.box = getItemNumByItemId(boxId);
    state.key = getItemNumByItemId(keyId);
    state.could = state.box > 0 && state.key > 0;
    return state;
}

JudgeResult ItemModel::couldUseItem(std::int32_t xid) {
    const auto record = store().getItemVOByxid(xid);
    if (!record || record->num() <= 0) return refuse(JudgeResult::CD_HasntItem);
    const auto row = XMLDataManager::getItemById(xid);
    // The view points into the row's own string, which the row pointer keeps alive to the end of
    // the call. An item without a row has no tag to match and gets the second refusal.
    const std::string_view tag = row ? std::string_view(row->tag) : std::string_view();
    if (tag != Item_Tag_Libao && tag != Item_Tag_Exp && tag != Item_Tag_Qizhi)
        return refuse(JudgeResult::CD_OtherHanlder);
    return pass();
}

JudgeResult ItemModel::couldDazhao(const xmldata::Node_equipDazao& recipe) {
    // Materials are checked before money, so a player short of both is told about the materials.
    // The first shortage ends the check.
    for (const auto& material : xmldata::dazaoMaterials(recipe)) {
        const auto record = store().getItemVOByxid(material.itemId);
        if (!record || record->num() < material.num)
            return refuse(JudgeResult::CD_CailiaoNotEnough, "打造材料不足");
    }
    const auto user = store().user();
    // With no user record the recipe is refused as if the money were short.
    if (!user || user->userMoney() < recipe.price)
        return refuse(JudgeResult::CD_UserMoneyNotEnough, "打造铜币不足");
    return pass();
}

void ItemModel::openBox(std::int32_t boxId) {
    net::C2SEmitter::OpenBox(boxId);
}

}  // namespace models
