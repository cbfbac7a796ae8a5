/*
 * Builds a notice by looking up its table row and handing noticeText a context of callbacks and
 * settings with which to fill the row's text.
 */
#include "models/TongzhiData.h"

#include "models/BroadMessageModel.h"
#include "runtime/HtmlText.h"
#include "util/SwitchManager.h"
#include "xmldata/XMLDataManager.h"
#include "xmldata/tables/SystemRules.h"

namespace models {

std::shared_ptr<TongzhiData> TongzhiData::make(int xid, double id, std::string_view args) {
    const auto row = xmldata::XMLDataManager::getXitonggonggaoById(xid);
    if (!row) return nullptr;
    xmldata::NoticeContext context;
    context.cardName = [](int cardId) -> std::optional<std::string> {
        const auto card = xmldata::XMLDataManager::getKapaiById(cardId);
        // An unknown card is reported as no value, leaving the outcome to noticeText.
        if (!card) return std::nullopt;
        return card->name;
    };
    // The hook may be unset, and calling an empty std::function would throw, so it is tested
    // first.
    if (xid == Type_QQ && BroadMessageModel::fuliQQ) context.contactNumber = BroadMessageModel::fuliQQ();
    context.contactGroupOn = util::SwitchManager::getInstance().Switch_QQqun;
    context.escape = [](const std::string& value) { return rt::escapeHtmlText(value); };

    auto data = std::make_shared<TongzhiData>();
    data->xid = xid;
    data->id = id;
    data->type = row->type;
    data->message = xmldata::noticeText(*row, args, context);
    return data;
}

}  // namespace models
