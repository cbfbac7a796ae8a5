/*
 * Turns the login road's signals into lines of text and one final exit code. The constructor
 * subscribes to the replies and failures for the object's whole life, while afterFrame looks for
 * the table loader and hooks its signals once it appears. Outcomes go through finish, which keeps
 * the first and ignores the rest, and every line reaches the caller through say.
 */
#include "LoginRoadReport.h"

#include <utility>

#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "lightmvc/Context.h"
#include "net/Communication.h"
#include "net/ErrorCode.h"
#include "net/S2CHanlder.h"
#include "ui/FontField.h"
#include "ui/TopTip.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/XMLLoader_MD.h"

LoginRoadReport::LoginRoadReport(Say say) : say_(std::move(say)) {
    net::S2CHanlder& replies = net::S2CHanlder::instance();
    // The run's one success: code 0 is passed to finish from here alone.
    initListener_ = replies.initCom_SN.add([this] {
        auto& store = gamevo::GameVOManager::getInstance();
        const auto& user = store.user();
        finish(0, "player: level " + std::to_string(static_cast<std::int64_t>(user->userLevel())) +
                      ", money " + std::to_string(static_cast<std::int64_t>(user->userMoney())) + ", cash " +
                      std::to_string(static_cast<std::int64_t>(user->userCash())) + ", " +
                      std::to_string(store.cards().size()) + " cards, " +
                      std::to_string(store.items().size()) + " item stacks");
    });
    // A failed request ends the run with the failure the transport logged:
    // its JSON code and description, or what made the reply unreadable.
    failureListener_ =
        net::Communication::failures().add([this](const std::string& req, const std::string& failure) {
            finish(1, "the game server request " + req + " failed: " + failure);
        });
    errorListener_ = replies.serverDataError_SN.add([this](std::int32_t code) {
        if (code == net::ErrorCode::NET_ERROR)
            finish(1, "the game server's reply could not be read");
        else
            finish(1, "the game server answered with error " + std::to_string(code));
    });
}

// The callbacks hold this and sit on signals shared by the whole program, so the three keys have
// to come off before the object goes.
LoginRoadReport::~LoginRoadReport() {
    net::Communication::failures().remove(failureListener_);
    net::S2CHanlder::instance().initCom_SN.remove(initListener_);
    net::S2CHanlder::instance().serverDataError_SN.remove(errorListener_);
}

void LoginRoadReport::afterFrame(bool stopAtDialogs) {
    if (finished_) return;
    auto& inject = lightmvc::Context::getInsance().inject();
    // Until a loader is mapped there is nothing to watch, and the next frame looks again.
    if (inject.hasMapping<xmldata::XMLLoader_MD>()) {
        auto* tables = lightmvc::Context::getInjectInstance<xmldata::XMLLoader_MD>();
        // Comparing pointers hooks a loader's signals once, though this runs after each frame; a
        // different instance is hooked in its turn.
        if (tables && tables != watched_) watch(*tables);
    }
    auto& dialog = ui::TopTip::getInstance();
    if (stopAtDialogs && dialog.hasShow())
        finish(1,
               "the road stopped at the dialog: " + (dialog.descField() ? dialog.descField()->text() : ""));
}

void LoginRoadReport::watch(xmldata::XMLLoader_MD& tables) {
    watched_ = &tables;
    xmldata::XMLLoader_MD* self = &tables;
    tables.mainXmlCom_SN.addOnce(
        [this, self] { say("data archives ready: " + std::to_string(self->totalXmls) + " tables"); });
    tables.allXmlCom_SN.addOnce([this, self] { reportTables(*self); });
    tables.xmlLoadFail_SN.addOnce([this] { finish(1, "the data archives could not be loaded"); });
}

void LoginRoadReport::reportTables(xmldata::XMLLoader_MD& tables) {
    const auto& skipped = tables.skippedTables;
    // hasLoadXmls includes the skipped tables, so they are taken off: 120 loaded with 2 skipped is
    // told as 118.
    say("tables parsed: " + std::to_string(tables.hasLoadXmls - static_cast<int>(skipped.size())) + " of " +
        std::to_string(tables.totalXmls));
    std::string missing;
    for (const auto& table : skipped) {
        say("table skipped: " + table.name + ": " + table.reason);
        // Drops a four-character ending, so "shop.xml" is looked up as "shop"; a name of four
        // characters or fewer becomes empty.
        const std::string name = table.name.size() > 4 ? table.name.substr(0, table.name.size() - 4) : "";
        if (!xmldata::XMLDataManager::hasTable(name)) continue;
        if (!missing.empty()) missing += ", ";
        missing += name;
    }
    // A skipped table that hasTable does not know is only logged; one it knows ends the run.
    if (!missing.empty()) finish(1, "data tables the game reads are missing: " + missing);
}

void LoginRoadReport::finish(int code, const std::string& message) {
    // The first outcome stands: a dialog or failure after the init reply cannot turn code 0 into
    // 1.
    if (finished_) return;
    say(message);
    finished_ = true;
    exitCode_ = code;
}

void LoginRoadReport::say(const std::string& message) {
    lastLine_ = message;
    if (say_) say_(message);
}
