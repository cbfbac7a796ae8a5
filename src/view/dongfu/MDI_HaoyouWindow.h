// The friend windows' mediators. The list's builds the whole view from the
// friend model (rows, the count against the cap, the hint) when bound and
// again on every change of the friend or the player model, opens the add
// window, and floats the gift's success with the friend's name and courage.
// The add window's checks the typed name (typed at all, the cap, the own
// name, a friend already) before the request, fills in a random name, and
// answers the add reply's codes.
#pragma once

#include <any>
#include <cstdint>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"

namespace rt {
class Event;
}
namespace models {
class FriendModel;
class UserModel;
}  // namespace models

namespace view {

class HaoyouWindow;
class TianjiaHaoyouWindow;

class MDI_HaoyouWindow : public lightmvc::Mediator {
public:
    static constexpr const char* CountFormat = "{0}/{1}";
    static constexpr const char* GiftKey = "好友收取福利成功";

    static void declareInjections(lightmvc::InjectDecl<MDI_HaoyouWindow>& d);
    void initialize(const std::any& data) override;

    // Rows from the friend model, the count bar and the hint.
    void refresh();

    HaoyouWindow* haoyouWindow = nullptr;
    models::FriendModel* friendModel = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void onAdd(rt::Event& event);
    void onMessage(const std::string& handler);
};

class MDI_TianjiaHaoyouWindow : public lightmvc::Mediator {
public:
    static constexpr const char* EmptyKey = "用户名为空";
    static constexpr const char* CapKey = "好友已达上限";
    static constexpr const char* SelfKey = "不能添加自己为好友";
    static constexpr const char* AlreadyKey = "玩家已是好友";
    static constexpr const char* NotExistKey = "搜索玩家不存在";
    static constexpr const char* OtherServerKey = "玩家不在同一服区";
    static constexpr const char* AddedKey = "添加好友成功";
    static constexpr const char* NoRandomKey = "没有获得随机好友";

    static void declareInjections(lightmvc::InjectDecl<MDI_TianjiaHaoyouWindow>& d);
    void initialize(const std::any& data) override;

    TianjiaHaoyouWindow* tianjiaHaoyouWindow = nullptr;
    models::FriendModel* friendModel = nullptr;
    models::UserModel* userModel = nullptr;

private:
    void onRandom(rt::Event& event);
    void onConfirm(rt::Event& event);
    void onMessage(const std::string& handler);
    void onReply(const std::string& handler, std::int32_t code);
};

// Adds "HaoyouWindow" and "TianjiaHaoyouWindow" to view::WindowLinks.
void installHaoyouWindows();

}  // namespace view
