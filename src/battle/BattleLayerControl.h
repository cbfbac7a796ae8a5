// The four display layers of one battle (background, cards, effects,
// buttons) under the battle root, and the stage and game root the battle
// root is put into. Static: one set of layers per battle.
#pragma once

#include <memory>

namespace rt {
class DisplayObjectContainer;
class Sprite;
class Stage;
}  // namespace rt

namespace battle {

class BattleLayerControl {
public:
    BattleLayerControl() = delete;

    // Creates the four layers and adds them to `root`, bottom first: back,
    // card, effect, button; `root` becomes the battle root.
    static void createLayer(const std::shared_ptr<rt::DisplayObjectContainer>& root);
    // Records the stage and the game root that holds the battle root.
    static void setFlashLayer(rt::Stage* stage, const std::shared_ptr<rt::DisplayObjectContainer>& host);
    // Clears every layer (stopping clips, releasing bitmaps), drops the
    // layers, empties the battle root and takes it off its parent. The stage
    // and game root records stay for the next battle.
    static void destory();
    // No layers and no records: each test starts clean.
    static void reset();

    static inline std::shared_ptr<rt::Sprite> backLayer;
    static inline std::shared_ptr<rt::Sprite> cardLayer;
    static inline std::shared_ptr<rt::Sprite> effectLayer;
    static inline std::shared_ptr<rt::Sprite> buttonLayer;
    static inline std::shared_ptr<rt::DisplayObjectContainer> battleRoot;
    static inline std::weak_ptr<rt::DisplayObjectContainer> flashLayer;
    static inline rt::Stage* flashStage = nullptr;
};

}  // namespace battle
