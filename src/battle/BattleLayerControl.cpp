/*
 * Keeps the battle's layers as static state shared by whatever draws into them. createLayer
 * overwrites the stored pointers, and destory works on whatever they hold at that moment, so one
 * battle's teardown belongs before the next createLayer. The stage and host records have a longer
 * life: only reset clears them.
 */
#include "battle/BattleLayerControl.h"

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Sprite.h"
#include "ui/CommonControlFun.h"

namespace battle {

void BattleLayerControl::createLayer(const std::shared_ptr<rt::DisplayObjectContainer>& root) {
    battleRoot = root;
    backLayer = std::make_shared<rt::Sprite>();
    cardLayer = std::make_shared<rt::Sprite>();
    effectLayer = std::make_shared<rt::Sprite>();
    buttonLayer = std::make_shared<rt::Sprite>();
    backLayer->setName("backLayer");
    cardLayer->setName("cardLayer");
    effectLayer->setName("effectLayer");
    buttonLayer->setName("buttonLayer");
    root->addChild(backLayer);
    root->addChild(cardLayer);
    root->addChild(effectLayer);
    root->addChild(buttonLayer);
}

void BattleLayerControl::setFlashLayer(rt::Stage* stage,
                                       const std::shared_ptr<rt::DisplayObjectContainer>& host) {
    flashStage = stage;
    flashLayer = host;
}

void BattleLayerControl::destory() {
    std::shared_ptr<rt::Sprite>* layers[] = {&backLayer, &buttonLayer, &cardLayer, &effectLayer};
    // Materials are cleared in a pass of their own, while the children still hang in every layer;
    // the next loop detaches them.
    for (auto* layer : layers)
        if (*layer) ui::CommonControlFun::clearMaterial(**layer);
    for (auto* layer : layers) {
        if (!*layer) continue;
        (*layer)->removeChildren();
        layer->reset();
    }
    if (battleRoot) {
        auto root = battleRoot;  // the root may hold the last reference to itself through its parent
        // The member is emptied before the root is detached, so a nested call of destory finds no
        // layers and no root and does nothing.
        battleRoot.reset();
        root->removeChildren();
        if (auto* parent = root->parent()) parent->removeChild(*root);
    }
}

void BattleLayerControl::reset() {
    destory();
    flashLayer.reset();
    flashStage = nullptr;
}

}  // namespace battle
