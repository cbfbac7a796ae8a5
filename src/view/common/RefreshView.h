// The progress screen that covers a refresh: a bar and its percentage that
// run to 100 over 3 s. It goes once both that run and the init reply have
// come, so it stays at least 3 s and until the game is back.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "ui/_McBase.h"

namespace rt {
class MovieClip;
class Tween;
}  // namespace rt

namespace ui {
class FontField;
class ProgressManager;
}  // namespace ui

namespace view {

class RefreshView : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "McShuaxinLoading";
    static constexpr double WAIT_SECONDS = 3;

    // Whether the channel asks for its own logo ("showDelloraLogo"); the
    // shell installs it, and without it the game's logo shows.
    static inline std::function<bool()> showDelloraLogo;

    RefreshView();
    ~RefreshView() override;

    std::int32_t progress() const { return _progress; }
    // Sets the bar and the text ("37%").
    void setProgress(std::int32_t value);

    // The bar's full value becomes 100 and the progress runs from 0 to 100
    // over 3 s in whole numbers.
    void showWait();
    // The init reply has been applied.
    void setMeassageComplete();

    bool waitComplete() const { return _waitComplete; }
    bool messageComplete() const { return _messageComplete; }
    const std::shared_ptr<rt::MovieClip>& logo() const { return _logo; }
    const std::shared_ptr<ui::FontField>& text() const { return _fnt_prg_loading; }

    // Off its parent, the wrappers destroyed and the tween stopped; a second
    // call does nothing.
    void destory() override;
    bool destroyed() const { return _destroyed; }

private:
    void checkBoth();

    std::shared_ptr<rt::MovieClip> _clip;
    std::shared_ptr<rt::MovieClip> _logo;
    std::shared_ptr<ui::FontField> _fnt_prg_loading;
    std::shared_ptr<ui::ProgressManager> _prg_loading;
    std::shared_ptr<rt::Tween> _tween;
    std::int32_t _progress = 0;
    bool _waitComplete = false;
    bool _messageComplete = false;
    bool _destroyed = false;
};

}  // namespace view
