// The login driver: the mediator of the login screen. It runs the road from
// the title movie through the channel and union logins, the server list and
// the chosen server to the enter button; then the maintenance check, the web
// address, "newenter" (with the login queue while the server is full), the
// data tables behind the loading panel, naming and the first card for a new
// player, and "gamestartup". It opens and closes every login window.
//
// The login windows and the queue are joined in PreloadMediatorScreens.cpp:
// showing one builds it when needed and puts it on top of the wait layer,
// closing one takes it off, destroys it and forgets it.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
class Timer;
class DelayedCall;
class DisplayObject;
}  // namespace rt
namespace ui {
class GongaoPreloadPage;
}
namespace xmldata {
class XMLLoader_MD;
}

namespace login {

class PreloadLayer;
class MC_XuanquWindow;
class MC_Zhuce;
class MC_Denglu;
class MC_Name_Login;
class Mc_ChooseKapai_Login_New2;

class PreloadMediatorNew : public lightmvc::Mediator {
public:
    static constexpr double kLoginClickGap = 3000;
    static constexpr double kTipPeriod = 3000;
    static constexpr double kCompleteDelay = 0.5;
    // Unchanged texts (not through the language table).
    static inline const std::string SERVER_LIST_ERROR = "加载服务器列表错误，是否重新加载？";
    static inline const std::string WEB_ADDRESS_ERROR = "网络连接错误或服务器维护";
    static inline const std::string XML_LOAD_ERROR = "加载游戏数据失败，是否重新加载？";
    // Language keys.
    static inline const std::string CLICK_TOO_OFTEN = "请勿频繁点击";
    static inline const std::string ACCOUNT_INVALID = "您的账号信息出错，请与客服MM联系。";
    static inline const std::string NO_ACCOUNT = "请登录您的帐号";
    static inline const std::string NET_ERROR = "error_网络错误";
    static inline const std::string TINGFU_TITLE = "维护公告";
    // The enter codes: what follows the data loading.
    static constexpr int EnterCode_Naming = 1;
    static constexpr int EnterCode_FirstCard = 2;
    static constexpr int EnterCode_Game = 3;

    static void declareInjections(lightmvc::InjectDecl<PreloadMediatorNew>& d);

    // The live driver, or null (the queue's choose-server button finds it so).
    static PreloadMediatorNew* live();

    PreloadMediatorNew();
    ~PreloadMediatorNew() override;

    void initialize(const std::any& data) override;
    void destroy() override;

    // The login windows (PreloadMediatorScreens.cpp).
    void showXuanqu();
    void closeXuanqu();
    void showZhuceWindow();
    void closeZhuceWindow();
    void showDengluWindow();
    void dengluCloseFunc();
    void showYindao1Scene();
    void closeYindao1Scene();
    void showYindao2Scene();
    void closeYindao2Scene();
    // The login queue: a full server's answer, and its end.
    void enterQueue(const std::string& serverName, int waitSeconds, int waitCount);
    void destroyQueue();
    // Whether the player waits in the login queue.
    bool inQueue() const;

    void showWebTongzhi();
    void startEnterGame();
    void goEnterGame();

    int enterCode() const { return _enterCode; }
    bool entering() const { return isEntering; }
    // A web-address chain or "newenter" is under way: enter starts nothing.
    bool enterBusy() const { return chainRunning_ || isEntering; }
    bool hasWelcomePage() const { return static_cast<bool>(_gonggaoWeb); }
    const std::shared_ptr<ui::GongaoPreloadPage>& welcomePage() const { return _gonggaoWeb; }

    PreloadLayer* preloadLayer = nullptr;
    xmldata::XMLLoader_MD* xmlLoader = nullptr;

private:
    // The road to the enter button.
    void registerEvent();
    void showGameTitle();
    void onTitleFrame(rt::Event& event);
    void platInit();
    void showSwitchAccount();
    void onClickLogin(rt::Event& event);
    void onUnionLoginCom();
    void requestForServerList();
    void onServerListFail();
    void onServerListCom();
    void showWebGongaoPage();
    void onLastServerChange();
    void onServerChange();
    void onDataSet_Res(const std::string& message);
    void onUIControl(const std::string& message);
    void onLoginMessage(const std::string& step);
    void onStateChange(const std::string& name);
    void onEnterClick(rt::Event& event);
    void onXuanquClick(rt::Event& event);
    void onDengluClick(rt::Event& event);
    void onZhuceClick(rt::Event& event);

    // The enter road (PreloadMediatorEnter.cpp).
    void checkServerUsable();
    void requestWebAddress(bool result);
    void onRequsetBack(bool ok);
    void showAlert(bool flag, double start, double end);
    void onEnterReply(const std::string& body);
    void showLoadXmlPage();
    void startShowTip();
    void onTipTimer(rt::Event& event);
    void stopShowTip();
    void onMainXmlCom();
    void setProgress();
    void onXmlLoadFail();
    void progressComplete();
    void proccessEnterCode();

    void dispatchGameStartup();
    void closeTingfuPage();
    // The game's exit (the dialogs' "exit" answers).
    static void exitGame();
    static void setRefreshSwitchOff();

    // Puts a login window on top of the wait layer, or takes it off.
    static void raise(const std::shared_ptr<rt::DisplayObject>& window);
    static void takeOff(const std::shared_ptr<rt::DisplayObject>& window);

    std::unique_ptr<rt::Timer> tipTimer;
    double _lastClickTime = 0;
    std::shared_ptr<MC_XuanquWindow> xuanquWindow;
    std::shared_ptr<MC_Zhuce> zhuceWindow;
    std::shared_ptr<MC_Denglu> dengluWindow;
    std::shared_ptr<MC_Name_Login> yindao1Scene;
    std::shared_ptr<Mc_ChooseKapai_Login_New2> yindao2Scene;
    int _enterCode = 0;
    bool isEntering = false;
    std::shared_ptr<ui::GongaoPreloadPage> _gonggaoWeb;

    std::shared_ptr<rt::DelayedCall> completeCall_;
    std::optional<std::string> previousGameServer_;
    bool readingTitle_ = false;
    bool lastServerHeard_ = false;
    bool queueHeard_ = false;
    bool chainRunning_ = false;
    bool destroyed_ = false;
    // Replies of requests still under way find the driver through this.
    std::shared_ptr<PreloadMediatorNew*> self_;
};

}  // namespace login
