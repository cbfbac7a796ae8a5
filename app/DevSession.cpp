#include "DevSession.h"

#include <cstdint>

#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "global/GlobalRef.h"
#include "global/KWBaseData.h"
#include "global/UrlConfig.h"
#include "lightmvc/Context.h"
#include "login/PreloadEvent.h"
#include "net/Communication.h"
#include "net/ErrorCode.h"
#include "net/S2CHanlder.h"
#include "runtime/Event.h"
#include "runtime/UrlLoader.h"
#include "runtime/UrlLoaderEvents.h"
#include "runtime/UrlRequest.h"
#include "ui/ExitGameControl.h"
#include "ui/LayerController.h"
#include "ui/WebWaitLayer.h"
#include "view/common/NetDisplay.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLLoader_MD.h"

DevSession::DevSession(std::string server, std::function<void(const std::string&)> say)
    : server_(std::move(server)), say_(std::move(say)) {
    if (!server_.empty() && server_.back() != '/') server_ += '/';
}

DevSession::~DevSession() {
    if (!failureListener_.isNull()) net::Communication::failures().remove(failureListener_);
    if (tables_) tables_->destory();
    // The context's models (the server clock among them) are ticked by the
    // frame-tick service: take them down while that service still exists,
    // not in whatever order the process's statics happen to go.
    lightmvc::Context::reset();
}

void DevSession::start() {
    // The union login that announces the archives and the image address is
    // not part of this client yet: the stand-in's CDN holds each archive's
    // version beside it, and its pictures below img/.
    fetchVersion("xml.zip", [this](std::string mainVersion) {
        fetchVersion("huodongxml.zip", [this, mainVersion](std::string eventVersion) {
            global::UrlConfig::xmlZipUrl = server_ + "cdn/xml.zip";
            global::UrlConfig::xmlVersion = mainVersion;
            global::UrlConfig::huodongXmlUrl = server_ + "cdn/huodongxml.zip";
            global::UrlConfig::huodongXmlVersion = eventVersion;
            global::UrlConfig::cdnCaheImg_PreUrl = server_ + "cdn/img/";
            loadTables();
        });
    });
}

void DevSession::fetchVersion(const std::string& archive, std::function<void(std::string)> then) {
    // Each fetch keeps its own loader until the session ends: the next fetch
    // starts inside this one's completion, where it may not be destroyed.
    auto loader = std::make_shared<rt::UrlLoader>();
    loader->setMaxBytes(kMaxVersionBytes);
    versionLoaders_.push_back(loader);
    rt::UrlLoader* self = loader.get();
    loader->addEventListener(rt::Event::COMPLETE, [self, then](rt::Event&) {
        std::string version = self->text();
        while (!version.empty() && (version.back() == '\n' || version.back() == '\r')) version.pop_back();
        then(version);
    });
    loader->addEventListener(rt::Event::IO_ERROR, [this, archive](rt::Event& e) {
        finish(1, "cannot read the version of " + archive + " from " + server_ + ": " +
                      e.as<rt::IOErrorEvent>()->text());
    });
    loader->load(rt::UrlRequest(server_ + "cdn/" + archive + ".version"));
}

void DevSession::loadTables() {
    tables_ = std::make_unique<xmldata::XMLLoader_MD>();
    tables_->log = &lightmvc::Context::getInsance().logger();
    tables_->mainXmlCom_SN.addOnce(
        [this] { say_("data archives ready: " + std::to_string(tables_->totalXmls) + " tables"); });
    tables_->allXmlCom_SN.addOnce([this] {
        setBusy(false);
        reportTables();
    });
    tables_->xmlLoadFail_SN.addOnce([this] {
        setBusy(false);
        finish(1, "the data archives could not be loaded");
    });
    say_("loading the data archives from " + server_ + "cdn/");
    // The busy mask covers the screen while the archives download and parse;
    // the init request then raises and lowers it through the transport.
    setBusy(true);
    tables_->startLoadMainXml();
}

void DevSession::setBusy(bool busy) {
    loadingTables_ = busy;
    const auto& layer = ui::LayerController::instance().webWaiterLayer();
    if (!layer) return;
    if (busy)
        layer->showWait();
    else
        layer->hideWait();
}

void DevSession::reportTables() {
    const auto& skipped = tables_->skippedTables;
    say_("tables parsed: " + std::to_string(tables_->hasLoadXmls - static_cast<int>(skipped.size())) +
         " of " + std::to_string(tables_->totalXmls));
    std::string missing;
    for (const auto& table : skipped) {
        say_("table skipped: " + table.name + ": " + table.reason);
        const std::string name = table.name.size() > 4 ? table.name.substr(0, table.name.size() - 4) : "";
        if (!xmldata::XMLDataManager::hasTable(name)) continue;
        if (!missing.empty()) missing += ", ";
        missing += name;
    }
    if (!missing.empty()) {
        finish(1, "data tables the game reads are missing: " + missing);
        return;
    }
    enterGame();
}

void DevSession::enterGame() {
    // From here on the back key asks before it quits.
    ui::ExitGameControl::setExitQuite(false);
    global::GlobalRef::setFrameRate(30);
    global::KWBaseData::author = "devserver-key";
    global::KWBaseData::userId = "10001";
    global::KWBaseData::accountId = "dev-account";
    global::KWBaseData::userName = "云游仙客";
    global::UrlConfig::WebAddress address;
    address.serverUrl = server_ + "zone/GameServer";
    global::UrlConfig::storeWebAddress(address);

    net::S2CHanlder& replies = net::S2CHanlder::instance();
    replies.initCom_SN.addOnce([this] {
        auto& store = gamevo::GameVOManager::getInstance();
        const auto& user = store.user();
        std::string player = "player: level " + std::to_string(static_cast<std::int64_t>(user->userLevel())) +
                             ", money " + std::to_string(static_cast<std::int64_t>(user->userMoney())) +
                             ", cash " + std::to_string(static_cast<std::int64_t>(user->userCash())) + ", " +
                             std::to_string(store.cards().size()) + " cards, " +
                             std::to_string(store.items().size()) + " item stacks";
        finish(0, player);
    });
    // A failed request finishes the job with the failure the transport logged:
    // its JSON code and description, or what made the reply unreadable.
    failureListener_ =
        net::Communication::failures().add([this](const std::string& req, const std::string& failure) {
            finish(1, "the game server request " + req + " failed: " + failure);
        });
    replies.serverDataError_SN.add([this](std::int32_t code) {
        if (code == net::ErrorCode::NET_ERROR)
            finish(1, "the game server's reply could not be read");
        else
            finish(1, "the game server answered with error " + std::to_string(code));
    });
    // The game's own start: the module "coremodule" loads and sends the init
    // request; its reply binds the main shell.
    say_("sending GetUserInitHandler to " + address.serverUrl.value());
    login::PreloadEvent start(login::PreloadEvent::GameStartup);
    lightmvc::Context::getInsance().coreDispatcher().dispatchEvent(start);
}

void DevSession::finish(int code, const std::string& message) {
    if (finished_) return;
    say_(message);
    finished_ = true;
    exitCode_ = code;
}
