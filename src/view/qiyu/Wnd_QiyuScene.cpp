#include "view/qiyu/Wnd_QiyuScene.h"

#include <memory>

#include "core/AnimateManager.h"
#include "core/AnimateOptions.h"
#include "gamevo/UserVO.h"
#include "global/LevelGuideManager.h"
#include "lightmvc/Context.h"
#include "models/CopyBoxModel.h"
#include "models/CopyData.h"
#include "models/MapData.h"
#include "models/MapModel.h"
#include "models/ShoujiModel.h"
#include "models/UserModel.h"
#include "net/C2SEmitter.h"
#include "net/S2CHanlder.h"
#include "net/TimerModel.h"
#include "runtime/MouseEvent.h"
#include "runtime/MovieClip.h"
#include "ui/ScrollController.h"
#include "ui/ScrollControllerMax.h"
#include "ui/WindowManager_New.h"
#include "view/common/CommonControlFun.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/qiyu/Item_CopyBox_QiyuScene.h"
#include "view/qiyu/Item_Copy_QiyuScene.h"
#include "view/qiyu/Item_Map_QiyuScene.h"
#include "view/qiyu/Material_QiyuScene.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace view {

namespace {

template <class M>
M* model() {
    return lightmvc::Context::getInjectInstance<M>();
}

std::int32_t playerLevel() {
    const auto* user = model<models::UserModel>();
    return user && user->userVo ? user->userVo->userLevel() : 0;
}

}  // namespace

Wnd_QiyuScene::Wnd_QiyuScene() = default;

Wnd_QiyuScene::~Wnd_QiyuScene() {
    unsubscribe();
}

ui::ViewClass<ui::Material_Base> Wnd_QiyuScene::windowClassName() const {
    return ui::viewClass<Material_QiyuScene, ui::Material_Base>();
}

Wnd_QiyuScene* Wnd_QiyuScene::openScene() {
    auto open =
        ui::WindowManager_New::getInstance().getCurrentWindowOpened(ui::WindowManager_New::QiyuSceneWindow);
    return dynamic_cast<Wnd_QiyuScene*>(open.get());
}

Material_QiyuScene* Wnd_QiyuScene::qiyuMaterial() const {
    return dynamic_cast<Material_QiyuScene*>(material().get());
}

void Wnd_QiyuScene::excuteBeforeOpen() {
    auto* art = qiyuMaterial();
    auto* map = model<models::MapModel>();
    if (!art || !map) return;
    art->_mapScrollController->initClass(ui::GridItemMaxClass::of<Item_Map_QiyuScene>());
    art->_boxScrollController->initItemClass(ui::GridItemClass::of<Item_CopyBox_QiyuScene>());
    art->_boxScrollController->setBarVisible(false);

    net::S2CHanlder::instance().message_SN.add(this, &Wnd_QiyuScene::onReply);
    map->copyVoArrayChange_SN.add(this, &Wnd_QiyuScene::onMessage);
    if (auto* boxes = model<models::CopyBoxModel>())
        boxes->voArrayChange.add(this, &Wnd_QiyuScene::onBoxChange);
    if (auto* user = model<models::UserModel>())
        user->userLevelChangeSN.add(this, &Wnd_QiyuScene::onLevelChange);
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.add(this, &Wnd_QiyuScene::onSecond);
    subscribed_ = true;
    addTargetEvent(*art->_mc_maoxian, rt::MouseEvent::CLICK, &Wnd_QiyuScene::onClickMaoxian);
    addTargetEvent(*art->_mc_monvta, rt::MouseEvent::CLICK, &Wnd_QiyuScene::onClickMonvta);
    addTargetEvent(*art->_mc_xiyufushang, rt::MouseEvent::CLICK, &Wnd_QiyuScene::onClickSeller);
    checkSeller();

    fillMapList();
    std::int32_t shown = 0;
    if (map->cacheMapId > 0) {
        shown = map->cacheMapId;
        map->cacheMapId = 0;
    } else if (map->cacheCailiaoCopyId > 0) {
        shown = map->cacheCailiaoCopyId / models::MapModel::DealBaseMap;
    } else {
        shown = map->currentCouldJoinMapId();
    }
    selectMapId = shown;
    selectMap(shown, true, true);
    fillBoxList();
}

void Wnd_QiyuScene::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    if (net::S2CHanlder* dispatcher = net::S2CHanlder::existing())
        dispatcher->message_SN.remove(this, &Wnd_QiyuScene::onReply);
    if (auto* map = model<models::MapModel>())
        map->copyVoArrayChange_SN.remove(this, &Wnd_QiyuScene::onMessage);
    if (auto* boxes = model<models::CopyBoxModel>())
        boxes->voArrayChange.remove(this, &Wnd_QiyuScene::onBoxChange);
    if (auto* user = model<models::UserModel>())
        user->userLevelChangeSN.remove(this, &Wnd_QiyuScene::onLevelChange);
    if (net::TimerModel::instance)
        net::TimerModel::instance->secondTimer_SN.remove(this, &Wnd_QiyuScene::onSecond);
}

void Wnd_QiyuScene::excuteBeforeClose() {
    unsubscribe();
    destroyItems();
    if (material()) material()->destory();
}

void Wnd_QiyuScene::fillMapList() {
    auto* art = qiyuMaterial();
    auto* map = model<models::MapModel>();
    if (!art || !map) return;
    const std::int32_t level = playerLevel();
    std::vector<std::any> rows;
    for (const auto& data : map->mapDataArray())
        if (data->need_lv <= level + 10) rows.emplace_back(data);
    art->_mapScrollController->setData(rows);
    if (currentSelectMapId > 0) art->_mapScrollController->setSelectIndexOrData(currentSelectMapId - 1);
}

void Wnd_QiyuScene::fillBoxList() {
    auto* art = qiyuMaterial();
    auto* boxes = model<models::CopyBoxModel>();
    if (!art || !boxes) return;
    std::vector<std::any> rows;
    for (const auto& box : boxes->copyBoxDataArray()) rows.emplace_back(box);
    art->_boxScrollController->setData(rows);
}

void Wnd_QiyuScene::destroyItems() {
    for (const auto& item : items_) item->destory();
    items_.clear();
}

void Wnd_QiyuScene::selectMap(std::int32_t mapId, bool force, bool slide) {
    auto* art = qiyuMaterial();
    auto* map = model<models::MapModel>();
    if (!art || !map) return;
    if (mapId == currentSelectMapId && !force) return;
    destroyItems();
    currentSelectMapId = mapId;
    art->_mapScrollController->setSelectIndexOrData(mapId - 1);

    auto queue = std::make_shared<ui::ScrollController::ItemQueue>();
    for (const auto& data : map->getMapGuanqiaArray(mapId)) {
        auto item = ui::newView<Item_Copy_QiyuScene>();
        item->setData(data);
        items_.push_back(item);
        queue->push(item);
    }
    art->_guanQiaScrollController->initItems(queue);
    if (slide) {
        for (std::size_t k = 0; k < items_.size(); ++k) {
            const int i = static_cast<int>(k) + 1;
            const auto& item = items_[k];
            const double x = item->x();
            const int offset = i * SlideStep + SlideBase;
            item->setX(x + offset);
            core::AnimateOptions options;
            options.from = core::PropertyValues{{"x", x + offset}};
            options.to = core::PropertyValues{{"x", x}};
            core::AnimateManager::run(item, offset, options);
        }
    }

    const std::int32_t reachMap = map->currentCouldJoinMapId();
    bool toSixth = false;
    if (map->cacheCailiaoCopyId > 0) {
        const std::int32_t index = map->cacheCailiaoCopyId % models::MapModel::DealBaseMap;
        toSixth = index >= ScrollRowIndex + 1;
        if (index >= 1 && index <= static_cast<std::int32_t>(items_.size()))
            items_[static_cast<std::size_t>(index - 1)]->playEffect();
        map->cacheCailiaoCopyId = 0;
    } else if (mapId == reachMap) {
        const std::int32_t reach = map->currentReachGuanqiaXid();
        toSixth = reach % models::MapModel::DealBaseMap >= ScrollRowIndex + 1 ||
                  reach / models::MapModel::DealBaseMap > mapId;
    } else if (mapId < reachMap) {
        toSixth = true;
    }
    if (toSixth) art->_guanQiaScrollController->moveToIndex(ScrollRowIndex);
}

void Wnd_QiyuScene::onMapChoose(const models::MapData& map) {
    selectMap(map.id);
}

void Wnd_QiyuScene::gotoNewMap() {
    ++newMapMoves_;
    auto* map = model<models::MapModel>();
    if (!map) return;
    selectMapId = map->currentCouldJoinMapId();
    selectMap(selectMapId, true, true);
    if (selectMapId != map->cacheXid / models::MapModel::DealBaseMap) return;
    const auto& maps = *xmldata::XMLDataManager::Node_mapArray;
    if (selectMapId + 1 > static_cast<std::int32_t>(maps.size())) {
        Util::flow("已经通关所有副本");
        return;
    }
    const auto next = xmldata::XMLDataManager::getMapById(selectMapId + 1);
    Util::flow("副本等级限制", next ? next->need_lv : 0);
}

std::shared_ptr<Item_Copy_QiyuScene> Wnd_QiyuScene::getGuanqiaItem(int index) const {
    if (index < 0 || index >= static_cast<int>(items_.size())) return nullptr;
    return items_[static_cast<std::size_t>(index)];
}

std::shared_ptr<Item_Copy_QiyuScene> Wnd_QiyuScene::getGuanqiaItemByCopyId(std::int32_t xid) const {
    for (const auto& item : items_)
        if (const auto data = item->copyData(); data && data->xid() == xid) return item;
    return nullptr;
}

std::shared_ptr<rt::MovieClip> Wnd_QiyuScene::getShilianBtn() const {
    auto* art = qiyuMaterial();
    return art ? art->_mc_maoxian : nullptr;
}

void Wnd_QiyuScene::onMessage() {
    const auto* map = model<models::MapModel>();
    // A running sweep changes the records every few seconds: the rows stay.
    if (!map || map->isInSaodang) return;
    selectMap(selectMapId, true, false);
}

void Wnd_QiyuScene::onBoxChange() {
    fillBoxList();
}

void Wnd_QiyuScene::onLevelChange() {
    fillMapList();
}

void Wnd_QiyuScene::onSecond() {
    checkSeller();
}

void Wnd_QiyuScene::checkSeller() {
    auto* art = qiyuMaterial();
    auto* seller = model<models::ShoujiModel>();
    if (!art) return;
    if (seller) seller->initSeller();
    art->_mc_xiyufushang->setVisible(seller && seller->sellerIsActive());
}

void Wnd_QiyuScene::onReply(const std::string& handler) {
    if (handler != net::C2SEmitter::REQ_GetMaoxianInitHandler) return;
    WindowLinks::open("Maoxian1Window");
}

void Wnd_QiyuScene::onClickMaoxian(rt::MouseEvent&) {
    global::LevelGuideManager::createFadeButtonClick("mc_maoxian");
    const std::int32_t need = xmldata::ConstReader::intValue("shilian_unlock_level");
    if (playerLevel() < need) {
        Util::flow("冒险需要等级开始", need);
        return;
    }
    net::C2SEmitter::maoxianInit();
}

void Wnd_QiyuScene::onClickMonvta(rt::MouseEvent&) {
    const std::int32_t need = xmldata::ConstReader::intValue("monvta_lv");
    if (playerLevel() < need) {
        Util::flow("魔女塔开启提示", need);
        return;
    }
    CommonControlFun::openMonvWindow();
}

void Wnd_QiyuScene::onClickSeller(rt::MouseEvent&) {
    WindowLinks::open("ShoujiDuihuanWindow");
}

void installQiyuLinks() {
    FeatureLinks::instance().encounterSceneGotoNewMap = [] {
        if (auto* scene = Wnd_QiyuScene::openScene()) scene->gotoNewMap();
    };
}

}  // namespace view
