// The one modal confirm dialog of the top layer, above every game layer: a
// text, an OK and a cancel callback, and a cancel button that may be
// disabled, in which case both buttons do OK. The shell and the login road
// ask with it what must be answered before anything else (quit, retry,
// update). One dialog, made on the first show and reused; it lives outside
// the popup-window registry.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rt {
class DisplayObjectContainer;
class Event;
class MovieClip;
class Sprite;
}  // namespace rt

namespace ui {

class Button;
class FontField;

class TopTip {
public:
    using Callback = std::function<void()>;

    static constexpr const char* ART_CLASS = "WindowJinggao";
    static constexpr double MASK_WIDTH = 640;
    static constexpr double MASK_HEIGHT = 960;
    static constexpr double MASK_ALPHA = 0.5;

    static TopTip& getInstance();
    // Takes the dialog off its layer and forgets it, the layer and the
    // callbacks: the state of a fresh process.
    static void reset();

    // The layer the dialog shows on (the top layer); held weakly.
    void setLayer(const std::shared_ptr<rt::DisplayObjectContainer>& layer);

    // Shows the dialog with the text unchanged, the callbacks and the cancel
    // button's state, replacing those of a dialog on show; the mask and the
    // dialog go on top of the layer. Throws rt::ClipNotFoundError on the
    // first show when the art is missing; nothing is shown without a layer.
    void showExitTip(const std::string& text, Callback okFn = {}, Callback cancelFn = {},
                     bool cancelEnabled = true);
    // Takes the mask and the dialog off the layer and forgets the callbacks.
    void hideExitTip();
    // True from a show to the next hide.
    bool hasShow() const { return _hasShow; }

    // The dialog's parts, null before the first show.
    const std::shared_ptr<rt::MovieClip>& dialog() const { return _dialog; }
    const std::shared_ptr<rt::Sprite>& mask() const { return _mask; }
    const std::shared_ptr<Button>& okButton() const { return _btn_queding; }
    const std::shared_ptr<Button>& cancelButton() const { return _btn_quxiao; }
    const std::shared_ptr<FontField>& descField() const { return _fnt_desc; }

    TopTip(const TopTip&) = delete;
    TopTip& operator=(const TopTip&) = delete;
    ~TopTip();

private:
    TopTip();
    void make();
    void onOk(rt::Event& e);
    void onCancel(rt::Event& e);
    void onCancelDisabled(rt::Event& e);
    // Forgets both callbacks and hides, then runs the one taken: a dialog
    // shown again from the callback stays.
    void answer(Callback taken);

    std::weak_ptr<rt::DisplayObjectContainer> _layer;
    std::shared_ptr<rt::MovieClip> _dialog;
    std::shared_ptr<rt::Sprite> _mask;
    std::shared_ptr<Button> _btn_queding;
    std::shared_ptr<Button> _btn_quxiao;
    std::shared_ptr<FontField> _fnt_desc;
    Callback _okFn;
    Callback _cancleFn;
    bool _hasShow = false;
};

}  // namespace ui
