/*
 * Builds the login screen from one art clip and shows one of its four panels at a time. show()
 * finds the parts, fills the widgets and binds the mediator last; showMC then switches panels and
 * announces each choice on changState_SN, while hideAll and showCur cover and uncover the chosen
 * panel. remove() undoes this in order: off the display, mediator unbound, widgets released. The
 * loading tips at the end are a separate cache, filled from the tip table on first use.
 */
#include "login/PreloadLayer.h"

#include <cmath>
#include <optional>
#include <vector>

#include "global/SwitchConfig.h"
#include "lightmvc/ViewAssemble.h"
#include "login/PlatformManager.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "runtime/TextField.h"
#include "ui/Button.h"
#include "ui/CommonControlFun.h"
#include "ui/FontField.h"
#include "ui/LayerController.h"
#include "ui/ProgressManager.h"
#include "ui/WaitLayer.h"
#include "xmldata/XMLDataManager.h"

namespace login {

namespace {

// The optional tells "not read yet" from "read, but the table was empty", so an empty table is not
// read again at each request.
std::optional<std::vector<std::string>>& tipList() {
    static std::optional<std::vector<std::string>> tips;
    return tips;
}

// Throws with the path when the art lacks a part or it has another type, so a mismatch stops
// show() at once instead of leaving a null widget for later.
template <class T>
std::shared_ptr<T> child(const rt::MovieClip& art, const std::string& path) {
    auto found = art.getChildByName<T>(path);
    if (!found) throw std::runtime_error(PreloadLayer::ART_CLASS + " has no " + path);
    return found;
}

std::shared_ptr<ui::Button> button(const rt::MovieClip& art, const std::string& path) {
    return ui::Button::create(child<rt::MovieClip>(art, path));
}

std::shared_ptr<ui::FontField> text(const rt::MovieClip& art, const std::string& path) {
    return ui::FontField::create(child<rt::TextField>(art, path));
}

}  // namespace

std::shared_ptr<PreloadLayer>& PreloadLayer::current() {
    static std::shared_ptr<PreloadLayer> screen;
    return screen;
}

void PreloadLayer::removeCurrent() {
    // The slot lets go first: the removal may run while the screen's own
    // handlers are on the stack, which keep it alive through this call.
    std::shared_ptr<PreloadLayer> screen = std::move(current());
    if (screen) screen->remove();
}

// changState_SN is a plain pointer to the signal owned here. It is valid from construction until
// destory(), which sets it to null.
PreloadLayer::PreloadLayer() : signal_(std::make_unique<rt::Signal<const std::string&>>()) {
    changState_SN = signal_.get();
}

PreloadLayer::~PreloadLayer() = default;

// Null for an unknown name, before show() and after destory(), since the table is empty then.
std::shared_ptr<rt::MovieClip> PreloadLayer::panel(const std::string& name) const {
    const auto it = mcDic.find(name);
    return it == mcDic.end() ? nullptr : it->second;
}

void PreloadLayer::show() {
    _scLoader = rt::ClipLibrary::create(ART_CLASS);
    if (const auto& layer = ui::LayerController::instance().waitLayer()) layer->addChild(_scLoader);
    const rt::MovieClip& art = *_scLoader;
    _mc_donghua = child<rt::MovieClip>(art, "mc_donghua");
    _mc_log = child<rt::MovieClip>(art, "mc_loading.mc_logo");
    _mc_log->gotoAndStop(1);
    mcDic = {{McName_Account, child<rt::MovieClip>(art, "mc_jinru")},
             {McName_Server, child<rt::MovieClip>(art, "mc_btn")},
             {McName_Loading, child<rt::MovieClip>(art, "mc_loading")},
             {MCName_PreLogin, child<rt::MovieClip>(art, "btn_denglu")}};
    // Needs mcDic filled. The account text and button are still null here, which is why showMC
    // tests them, and the signal sent by this call precedes the mediator's binding, so the
    // mediator has to read the first panel from cur_mc.
    showMC(global::SwitchConfig::ST_UserUnionAccount ? MCName_PreLogin : McName_Loading);

    _fnt_prg_loading = text(art, "mc_loading.fnt_prg_loading");
    _prg_loading = std::make_shared<ui::ProgressManager>(child<rt::MovieClip>(art, "mc_loading.prg_loading"),
                                                         _fnt_prg_loading, ui::ProgressManager::NORMAL,
                                                         &ui::ProgressManager::percentText);
    _btn_login_denglu = button(art, "btn_denglu");
    _btn_denglu_denglu = button(art, "mc_btn.btn_denglu");
    _btn_denglu_jinru = button(art, "mc_btn.btn_jinru");
    _btn_denglu_xuanqu = button(art, "mc_btn.btn_xuanqu");
    _btn_denglu_zhuce = button(art, "mc_btn.btn_zhuce");
    _fnt_denglu_xuanqu = text(art, "mc_btn.fnt_xuanqu");
    _btn_jinru_jinru = button(art, "mc_jinru.btn_jinru");
    _btn_jinru_xuanqu = button(art, "mc_jinru.btn_xuanqu");
    _btn_jinru_zhanghao = button(art, "mc_jinru.btn_zhanghao");
    _fnt_jinru_xuanqu = text(art, "mc_jinru.fnt_xuanqu");
    _fnt_jinru_zhanghao = text(art, "mc_jinru.fnt_zhanghao");
    _fnt_version = text(art, "fnt_version");
    _fnt_loading_tips = text(art, "mc_loading.fnt_tips");
    _mc_anim = child<rt::MovieClip>(art, "mc_anim");

    // Set before binding, so a remove() called while the mediator starts up still unbinds it.
    // Binding comes last because the mediator may use any widget filled above.
    bound_ = true;
    lightmvc::ViewAssemble::bindMediator(*this);
}

// Listeners are told before the clips change: they see the new cur_mc while the old panel is still
// visible. A name that is not in mcDic hides all panels. Must not be called after destory(), when
// the signal is gone.
void PreloadLayer::showMC(const std::string& name) {
    cur_mc = name;
    changState_SN->dispatch(name);
    for (const auto& [key, clip] : mcDic) clip->setVisible(key == name);
    if (name == McName_Account && _fnt_jinru_zhanghao && _btn_jinru_zhanghao) {
        const bool own = PlatformManager::getInstance().supportPlatAccount();
        _fnt_jinru_zhanghao->setVisible(!own);
        _btn_jinru_zhanghao->setVisible(!own);
    }
    // While the screen is covered the choice is only remembered: after hideAll(),
    // showMC(McName_Server) leaves every panel hidden, and showCur() then brings up the server
    // panel.
    if (!showFlag) hideAll();
}

void PreloadLayer::hideAll() {
    for (const auto& [key, clip] : mcDic) clip->setVisible(false);
    showFlag = false;
}

void PreloadLayer::showCur() {
    for (const auto& [key, clip] : mcDic) clip->setVisible(key == cur_mc);
    showFlag = true;
}

void PreloadLayer::remove() {
    if (_scLoader && _scLoader->parent()) _scLoader->parent()->removeChild(*_scLoader);
    if (bound_) {
        // Cleared first, so a nested remove() does not unbind twice. Unbinding comes before
        // destory(), while the widgets and the signal still exist for the mediator to let go of.
        bound_ = false;
        lightmvc::ViewAssemble::unBindMediator(*this);
    }
    destory();
}

void PreloadLayer::destory() {
    for (auto* widget : {&_btn_login_denglu, &_btn_jinru_jinru, &_btn_jinru_xuanqu, &_btn_jinru_zhanghao,
                         &_btn_denglu_denglu, &_btn_denglu_jinru, &_btn_denglu_xuanqu, &_btn_denglu_zhuce})
        if (*widget) (*widget)->destory();
    for (auto* field : {&_fnt_jinru_xuanqu, &_fnt_jinru_zhanghao, &_fnt_denglu_xuanqu, &_fnt_prg_loading,
                        &_fnt_loading_tips, &_fnt_version})
        if (*field) (*field)->destory();
    if (_prg_loading) _prg_loading->destory();
    // The clip's material is cleared while the clip is still held; the references to it and its
    // parts are dropped afterwards.
    if (_scLoader) {
        ui::CommonControlFun::clearMaterial(*_scLoader);
        _scLoader->stop();
    }
    _scLoader.reset();
    mcDic.clear();
    _mc_log.reset();
    _mc_donghua.reset();
    _mc_anim.reset();
    if (signal_) signal_->removeAll();
    signal_.reset();
    changState_SN = nullptr;
}

// Copies the texts once, so later changes to the table are not seen until reset(). The table must
// be loaded before the first call, as its pointer is read without a test.
void LoadingTips::initTips() {
    if (tipList()) return;
    tipList().emplace();
    for (const auto& row : *xmldata::XMLDataManager::Node_loadingtipArray) tipList()->push_back(row->tips);
}

std::string LoadingTips::getRandomTip() {
    initTips();
    if (tipList()->empty()) return "";
    // Scales the random number to a large whole draw and takes the remainder: a draw of 10 with 4
    // tips picks index 2. The empty list has to be ruled out above, since a remainder by 0 is
    // undefined.
    const auto draw = static_cast<std::uint64_t>(std::floor(rt::Random::real() * 2147483647.0));
    return (*tipList())[draw % tipList()->size()];
}

// Back to "not read yet", so the next request reads the table again.
void LoadingTips::reset() {
    tipList().reset();
}

}  // namespace login
