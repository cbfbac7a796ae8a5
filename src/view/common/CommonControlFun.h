// Shared view operations that read models and open feature windows: the
// guarded openers, the standard dialogs, the guide offers, the bond gift
// cards and a few small utilities. It derives from the UI framework's class
// of the same name, so feature code sees one class of the name.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "models/JudgeResult.h"
#include "ui/CommonControlFun.h"

namespace view {

class CommonControlFun : public ui::CommonControlFun {
public:
    CommonControlFun() = delete;

    // ---- guarded openers: a failed guard shows its floating text and opens nothing

    // The card-draw hub; when the draw model has no record yet, one pending
    // open waits for the model's next successful answer (however often this
    // is called) and each call sends the request.
    static void gotoXuanxiuWindow();
    // The forge, when the bag holds material for a recipe of one of the
    // three equipment types; else "没有材料".
    static void gotoDazaoWindow();
    // The equipment window, when the player owns a piece of the three types;
    // else "目前没有装备".
    static void gotoEquipQianghua();
    // The skill compose window, when a skill has a fragment in the bag; else
    // "没有可用于合成的碎片".
    static void gotoSkillHechengWindow();
    static void gotoSkillChakanWindow();
    // The mount list, when the player owns a mount; else "目前还没有坐骑".
    static void gotoZuoqiChakanWindow();
    // The codex; "图鉴功能尚未开启" while its build switch is off.
    static void gotoTujianScene();
    // When the chest model has a new chest to offer: clears the offer, opens
    // the chest window with the chest's view data when the chest is held,
    // and answers true (also when it is not held). False when there was
    // nothing to offer.
    static bool showCopyBoxWindow();
    // The world boss window with {openAtk, bossXid}.
    static void openBossWindow(bool openAtk = false, std::int32_t bossXid = -1);
    // The witch tower window with {fromBattle}.
    static void openMonvWindow(bool fromBattle = false);
    // The strategy guide page, unless one is open.
    static void showHelpWebpage();
    // Jumps to the encounter map in any case, then opens the merchant's
    // window (only when none is open) while he is in town, else
    // "西域富商已经打烊"; before the event list has arrived the open waits
    // for it, and the list is asked for with the busy mark.
    static void openXiyufushang();
    // Closes the guild list window, then opens the guild hub.
    static void banghuiChuangjianSucDo();
    // Closes the guild hub.
    static void banghuiJiesanSucDo();

    // ---- dialogs

    // "元宝数量不足，是否现在去充值"; OK opens the recharge window.
    static void cashNotEnoughDo();
    // The player's chat-ban notice, with no confirm function.
    static void JinyanDo();
    // When a level guide is due and none runs: the alert with the language
    // text of its first step; OK starts it.
    static void showLevelUpGuide();
    // When the card-upgrade guide may start, has a first step and no guide
    // runs: the alert with its text; OK clears the store's guideUpgrade,
    // then starts the guide.
    static void proccessCardUpgradeGuide();
    // The common reward window with one of each bond gift card (constants
    // "jiban_zhengsong_kapai1" and "jiban_zhengsong_kapai2"); its close
    // offers the level guide.
    static void showJibanSendCard();
    // When the map model asks for the map-cleared hint: clears the flag,
    // then shows the alert "通关提示". OK moves the open encounter map scene
    // to the new map and then shows a due level-up window; cancel shows only
    // the level-up window.
    static void showTongguanAlert();

    // ---- small utilities

    // The card ids of a line-up text (a JSON object keyed by slot number):
    // the values of slots 1 to 15 in order, at most five. Empty for a text
    // that is not a JSON object.
    static std::vector<std::int32_t> convertToCardIdArray(const std::string& text);
    // "好友已达上限" at the friend limit of the player's level; else the friend request.
    static void addFriend(const std::string& name);
    // With the server time now: before start CD_Time_Nonarrival, after end
    // CD_Time_Out, else (both ends included) success.
    static models::JudgeResult checkIfIsInTime(double start, double end);
    // The event data on the device are outdated: the top dialog says so
    // with its cancel button disabled, and either button leaves the game
    // for the login road (ViewControl::reEnterGame). Counted as the
    // framework's prompt is.
    static void reLoadGame();
};

}  // namespace view
