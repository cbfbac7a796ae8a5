/*
 * Takes a gift code from the window to the server and shows what comes back. Confirming sends the
 * code in normal form; the answer arrives on two shared signals, one leading to the reward window
 * and the other to a toast for a refusal. The rewards are read from the player's code record, not
 * from the message, and packOf turns their text into the pack the reward window takes. Both reply
 * handlers first check that the answer belongs to this request.
 */
#include "view/dongfu/Mdi_Cdkey.h"

#include <map>

#include "core/QorEvent.h"
#include "gamevo/CdkeyRewards.h"
#include "gamevo/CdkeyVO.h"
#include "gamevo/GameVOManager.h"
#include "global/Util.h"
#include "messages/VossaC2SProto.h"
#include "models/RewardsPackDataNew.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"
#include "net/S2CHanlder.h"
#include "runtime/Clipboard.h"
#include "ui/Button.h"
#include "ui/InputField.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/dongfu/CdKeyWindow.h"

namespace view {

void Mdi_Cdkey::declareInjections(lightmvc::InjectDecl<Mdi_Cdkey>& d) {
    d.field("view", &Mdi_Cdkey::view);
}

// The window must be injected before this runs, since its buttons are used without a check.
void Mdi_Cdkey::initialize(const std::any&) {
    addViewListener(*view->closeButton()->container(), core::QorEvent::BUTTON_CLICK, &Mdi_Cdkey::onClose);
    addViewListener(*view->pasteButton()->container(), core::QorEvent::BUTTON_CLICK, &Mdi_Cdkey::onPaste);
    addViewListener(*view->okButton()->container(), core::QorEvent::BUTTON_CLICK, &Mdi_Cdkey::onConfirm);
    auto& replies = net::S2CHanlder::instance();
    addSignalListener(replies.messageMax_SN, &Mdi_Cdkey::onSuccess);
    addSignalListener(replies.Opt_Message_SN, &Mdi_Cdkey::onReply);
}

void Mdi_Cdkey::onClose(core::QorEvent&) {
    if (view) view->close();
}

void Mdi_Cdkey::onPaste(core::QorEvent&) {
    const std::optional<std::string> pasted = rt::Clipboard::generalClipboard().text();
    // When the clipboard holds no text, what the player has already typed stays in place.
    if (pasted) view->input()->setText(*pasted);
}

void Mdi_Cdkey::onConfirm(core::QorEvent&) {
    // A field the player has not touched sends nothing and only prompts for a code.
    if (!view->touched()) {
        global::Util::flow("请输入CDKey");
        return;
    }
    net::C2SEmitter::getNewCdKeyReward(net::request_texts::giftCodeNormalForm(view->code()));
}

void Mdi_Cdkey::onSuccess(const std::string& handler, const msg::VossaC2SProto&) {
    if (handler != net::C2SEmitter::REQ_NEWCDKeyRewardHandler) return;
    // The record has to carry the new name and rewards by the time the signal fires. Without a
    // record, the name and the reward text are both passed on empty.
    const auto& record = gamevo::GameVOManager::getInstance().cdkey();
    const std::string name = record ? record->name().value_or("") : std::string();
    global::Util::flow("cdkey领取成功", name);
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(
        ui::WindowParams::whole(packOf(record ? record->rewards().value_or("") : std::string())))
        ->open();
    // Closing comes last, after the toast and the reward window have been dealt with.
    if (view) view->close();
}

// Codes without a text in refusalText bring no toast, so an unlisted code passes silently.
void Mdi_Cdkey::onReply(const std::string& handler, std::int32_t code) {
    if (handler != net::C2SEmitter::REQ_NEWCDKeyRewardHandler) return;
    const std::string text = refusalText(code);
    if (!text.empty()) global::Util::flow(text);
}

std::string Mdi_Cdkey::refusalText(std::int32_t code) {
    switch (code) {
        case CD_KEY_WRONG:
            return "cdkey错误";
        case ALREADY_LINGQU:
            return "用户领取过cdkey";
        case CDKEY_ALREADY_LINGQU:
            return "cdKey已经被使用";
        case LIBAO_NOT_EXISTS:
            return "礼包过期";
        default:
            return {};
    }
}

// Sorts the reward rows into the pack's fields. Rows of money 100, item 5 twice and item 7 once
// give a bonus_money of 100 and the item entries ("5", "2") and ("7", "1").
std::shared_ptr<models::RewardsPackDataNew> Mdi_Cdkey::packOf(const std::string& rewards) {
    auto pack = std::make_shared<models::RewardsPackDataNew>();
    // One reader of the text: amounts held to 32 bits, each kind an object or
    // the JSON text of one.
    std::map<std::string, models::RewardKindMap::Entries> kinds;
    for (const gamevo::CdkeyRewardRow& row : gamevo::cdkeyRewardRows(rewards)) {
        if (row.kind == "money") {
            // Money, like cash below, is a single amount and not a list: a later row of the same
            // kind replaces the earlier one.
            pack->bonus_money = row.count;
        } else if (row.kind == "cash") {
            pack->bouns_cash = row.count;
        } else {
            // Rows of one kind gather in the order read, with id and count as decimal text, the
            // form the kind map is built from.
            kinds[row.kind].emplace_back(std::to_string(row.id), std::to_string(row.count));
        }
    }
    // A kind with no rows gives an empty map, so each of the five fields below is always set.
    const auto kind = [&kinds](const char* key) {
        const auto it = kinds.find(key);
        return it == kinds.end() ? models::RewardKindMap() : models::RewardKindMap(it->second);
    };
    pack->bouns_itmes = kind("item");
    pack->bouns_kapais = kind("kapai");
    pack->bouns_pets = kind("pet");
    pack->bouns_skills = kind("skill");
    pack->bouns_equips = kind("equip");
    return pack;
}

}  // namespace view
