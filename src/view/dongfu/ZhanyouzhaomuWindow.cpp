/*
 * Builds the two windows from their art clips and takes them apart again. A constructor creates
 * the clip named by ART_CLASS, makes it the scene and stores its named parts in public members,
 * for outside code to fill and listen to. In both windows the close button is the one part that
 * gets a listener here, and it leads to close(). destory() lets go of the members first and then
 * runs the base teardown, so the members must not be used after it.
 */
#include "view/dongfu/ZhanyouzhaomuWindow.h"

#include <string>
#include <utility>

#include "core/QorEvent.h"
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

namespace view {

namespace {

using ui::art::namedButton;

}  // namespace

using ui::art::release;

// ---- recruitment

ZhanyouzhaomuWindow::ZhanyouzhaomuWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    // This clip has to be found first: the input field and the confirm button are looked up inside
    // it, not in the window's art.
    _Mc_Zhaomu_Zhiqian = ui::artChild<rt::MovieClip>(*art, "Mc_Zhaomu_Zhiqian");
    // Digits, Latin letters and the CJK ideographs as typed, no length limit.
    _fnt_shuru_cdkey =
        std::make_shared<ui::InputField>(ui::artChild<rt::TextField>(*_Mc_Zhaomu_Zhiqian, "fnt_shuru_cdkey"));
    _Btn_queding = namedButton(*_Mc_Zhaomu_Zhiqian, "Btn_queding");
    _Mc_Zhaomu_Zhihou = ui::artChild<rt::MovieClip>(*art, "Mc_Zhaomu_Zhihou");
    _fnt_zhaomuhou = ui::art::field(*_Mc_Zhaomu_Zhihou, "fnt_zhaomuhou");
    // From here on the parts hang on the window's art itself, so hiding either of the two clips
    // above leaves them in view.
    _fnt_cdkey = ui::art::field(*art, "fnt_cdkey");
    _Btn_cdkey_copy = namedButton(*art, "Btn_cdkey_copy");
    _Btn_cdkey_share = namedButton(*art, "Btn_cdkey_share");
    _fnt_zhaomu_desc = ui::art::field(*art, "fnt_zhaomu_desc");
    // The art name differs from the member name, so a search for one does not find the other.
    _btn_lingqu = namedButton(*art, "Btn_zhaomu_lingjiang");
    _btn_close = namedButton(*art, "btn_close");
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ZhanyouzhaomuWindow::onClose);
}

ZhanyouzhaomuWindow::~ZhanyouzhaomuWindow() = default;

void ZhanyouzhaomuWindow::onClose(rt::Event&) {
    close();
}

void ZhanyouzhaomuWindow::destory() {
    release(_fnt_shuru_cdkey);
    release(_Btn_queding);
    release(_fnt_zhaomuhou);
    release(_fnt_cdkey);
    release(_Btn_cdkey_copy);
    release(_Btn_cdkey_share);
    release(_fnt_zhaomu_desc);
    release(_btn_lingqu);
    release(_btn_close);
    // The two clips are plain display objects without a widget around them, so dropping the
    // reference is enough; the widgets found inside them have been released before.
    _Mc_Zhaomu_Zhiqian.reset();
    _Mc_Zhaomu_Zhihou.reset();
    ui::_WindowBase::destory();
}

// ---- rewards

ZhaomuRewardWindow::ZhaomuRewardWindow(ui::WindowParams params) : _WindowBase(std::move(params)) {
    // The status and user bars stay, the tab bar goes.
    _uiStatus = ui::BarStatus::make(true, false, true);
    auto art = rt::ClipLibrary::create(ART_CLASS);
    _scene = art;
    _Tab_btn_dengji_reward = namedButton(*art, "Tab_btn_dengji_reward");
    _Tab_btn_chongzhii_reward = namedButton(*art, "Tab_btn_chongzhii_reward");
    _pos_tab_jiangli = ui::art::position(*art, "pos_tab_jiangli");
    // The tab switch puts the tab into the placeholder as it is: the
    // placeholder stands where the art drew it.
    _pos_tab_jiangli->setX(_pos_tab_jiangli->rect().x);
    _pos_tab_jiangli->setY(_pos_tab_jiangli->rect().y);
    _fnt_reward_desc = ui::art::field(*art, "fnt_reward_desc");
    _btn_close = namedButton(*art, "btn_close");
    _btn_close->addEventListener(core::QorEvent::BUTTON_CLICK, this, &ZhaomuRewardWindow::onClose);
}

ZhaomuRewardWindow::~ZhaomuRewardWindow() = default;

void ZhaomuRewardWindow::onClose(rt::Event&) {
    close();
}

void ZhaomuRewardWindow::destory() {
    release(_Tab_btn_dengji_reward);
    release(_Tab_btn_chongzhii_reward);
    release(_pos_tab_jiangli);
    release(_fnt_reward_desc);
    release(_btn_close);
    ui::_WindowBase::destory();
}

}  // namespace view
