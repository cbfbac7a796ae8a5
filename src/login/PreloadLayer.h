// The one screen of the preload module: the title movie, the login button,
// the chosen server's panel with the enter button and the loading panel with
// its bar, tips and logo, in the art SceneLoading on the wait layer. One
// panel shows at a time; each choice is announced on changState_SN before
// anything becomes visible. The login driver is its mediator.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "runtime/Signal.h"

namespace rt {
class MovieClip;
}
namespace ui {
class Button;
class FontField;
class ProgressManager;
}  // namespace ui

namespace login {

class PreloadLayer {
public:
    static inline const std::string ART_CLASS = "SceneLoading";
    static inline const std::string MCName_PreLogin = "login";
    static inline const std::string McName_Account = "account";
    static inline const std::string McName_Server = "server";
    static inline const std::string McName_Loading = "loading";

    // The screen of the running road: the start command puts it here, and
    // removeCurrent (the game's start, once the player's data are in) ends it.
    static std::shared_ptr<PreloadLayer>& current();
    static void removeCurrent();

    PreloadLayer();
    virtual ~PreloadLayer();
    PreloadLayer(const PreloadLayer&) = delete;
    PreloadLayer& operator=(const PreloadLayer&) = delete;

    // Builds the art on top of the wait layer, wraps its children, opens the
    // panel "login" and binds the driver (whose initialize has run on return).
    void show();
    void showMC(const std::string& name);
    void hideAll();
    void showCur();
    // Off the wait layer (when there), the driver unbound, then destory.
    void remove();
    void destory();

    const std::string& curMc() const { return cur_mc; }
    const std::shared_ptr<rt::MovieClip>& scLoader() const { return _scLoader; }
    std::shared_ptr<rt::MovieClip> panel(const std::string& name) const;

    rt::Signal<const std::string&>* changState_SN = nullptr;

    std::shared_ptr<ui::Button> _btn_login_denglu;
    std::shared_ptr<ui::Button> _btn_jinru_jinru;
    std::shared_ptr<ui::Button> _btn_jinru_xuanqu;
    std::shared_ptr<ui::Button> _btn_jinru_zhanghao;
    std::shared_ptr<ui::FontField> _fnt_jinru_xuanqu;
    std::shared_ptr<ui::FontField> _fnt_jinru_zhanghao;
    std::shared_ptr<ui::Button> _btn_denglu_denglu;
    std::shared_ptr<ui::Button> _btn_denglu_jinru;
    std::shared_ptr<ui::Button> _btn_denglu_xuanqu;
    std::shared_ptr<ui::Button> _btn_denglu_zhuce;
    std::shared_ptr<ui::FontField> _fnt_denglu_xuanqu;
    std::shared_ptr<ui::ProgressManager> _prg_loading;
    std::shared_ptr<ui::FontField> _fnt_prg_loading;
    std::shared_ptr<ui::FontField> _fnt_loading_tips;
    std::shared_ptr<ui::FontField> _fnt_version;
    std::shared_ptr<rt::MovieClip> _mc_log;
    std::shared_ptr<rt::MovieClip> _mc_donghua;
    std::shared_ptr<rt::MovieClip> _mc_anim;

private:
    std::shared_ptr<rt::MovieClip> _scLoader;
    std::map<std::string, std::shared_ptr<rt::MovieClip>> mcDic;
    std::string cur_mc;
    bool showFlag = true;
    bool bound_ = false;
    std::unique_ptr<rt::Signal<const std::string&>> signal_;
};

// The tips of the loading panel, collected once per process from the
// loading-tip table.
class LoadingTips {
public:
    LoadingTips() = delete;
    static void initTips();
    static std::string getRandomTip();
    static void reset();
};

}  // namespace login
