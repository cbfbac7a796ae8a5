// The mediators of the guild hub and the leader's windows. MDI_BanghuiMain
// renders the hub from the guild model on opening and on each guild signal,
// runs the level-ups and the quit, and handles the quit's reply whichever
// window sent it. MDI_BanghuiGuanli shows the leader's doors or the quit;
// the four editors check what is typed in order and send one request each.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
class MouseEvent;
}  // namespace rt

namespace view {

class BangJiesanWindow;
class BanghuiGonggaoWindow;
class BanghuiGuanliWindow;
class BanghuiMainWindow;
class BanghuiXuanyanWindow;
class MimaXiugaiWindow;

// The quit as the hub and the management window offer it: nothing for the
// leader, else the confirm whose OK sends the request.
void confirmQuitGuild();

class MDI_BanghuiMain : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiMain>& d);
    void initialize(const std::any& data) override;

    // Fills every text from the records and sets the leader's view.
    void render();

    BanghuiMainWindow* view = nullptr;

private:
    void onReply(const std::string& handler, std::int32_t code);
    void onHall(rt::MouseEvent& event);
    void onShop(rt::MouseEvent& event);
    void onTemple(rt::MouseEvent& event);
    void onWar(rt::MouseEvent& event);
    void onHallUp(rt::Event& event);
    void onShopUp(rt::Event& event);
    void onTempleUp(rt::Event& event);
    void onMembers(rt::Event& event);
    void onOthers(rt::Event& event);
    void onRedPackets(rt::Event& event);
    void onChat(rt::Event& event);
    void onManage(rt::Event& event);
    void onNotice(rt::Event& event);
    void onQuit(rt::Event& event);
    void onClose(rt::Event& event);
};

class MDI_BanghuiGuanli : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiGuanli>& d);
    void initialize(const std::any& data) override;

    BanghuiGuanliWindow* view = nullptr;

private:
    void onDeclaration(rt::Event& event);
    void onPassword(rt::Event& event);
    void onReview(rt::Event& event);
    void onDisband(rt::Event& event);
    void onQuit(rt::Event& event);
    void onClose(rt::Event& event);
};

class MDI_BangJiesan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BangJiesan>& d);
    void initialize(const std::any& data) override;

    BangJiesanWindow* view = nullptr;

private:
    void onConfirm(rt::Event& event);
    void onClose(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);
};

class MDI_MimaXiugai : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_MimaXiugai>& d);
    void initialize(const std::any& data) override;

    MimaXiugaiWindow* view = nullptr;

private:
    void onConfirm(rt::Event& event);
    void onClose(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);
};

class MDI_BanghuiGonggao : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiGonggao>& d);
    void initialize(const std::any& data) override;

    BanghuiGonggaoWindow* view = nullptr;

private:
    void onConfirm(rt::Event& event);
    void onClose(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);
};

class MDI_BanghuiXuanyan : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_BanghuiXuanyan>& d);
    void initialize(const std::any& data) override;

    BanghuiXuanyanWindow* view = nullptr;

private:
    void onConfirm(rt::Event& event);
    void onClose(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);
};

}  // namespace view
