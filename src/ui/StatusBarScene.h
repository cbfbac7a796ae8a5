// The status bar of the main shell (art StatusBar): coins, premium cash,
// stamina and war flags, shown over every main scene. Its art carries its
// own layout; the bar stands at (0, 0).
#pragma once

#include <memory>

#include "ui/_SceneBase.h"

namespace ui {

class FontField;
class ProgressManager;

class StatusBarScene : public _SceneBase {
public:
    StatusBarScene();
    ~StatusBarScene() override;

    // Destroys the six widgets, then the base's release.
    void destory() override;

    std::shared_ptr<FontField> _fnt_cash;
    std::shared_ptr<FontField> _fnt_money;
    std::shared_ptr<FontField> _fnt_prg_tili;
    // The stamina bar over prg_tili, with _fnt_prg_tili as its text.
    std::shared_ptr<ProgressManager> _prg_tili;
    // The war flags: the text fnt_zhanqi, and a count without a bar over it.
    std::shared_ptr<FontField> _fnt_flag;
    std::shared_ptr<ProgressManager> _prg_flag;
};

}  // namespace ui
