/*
 * Decides on the client whether a points-shop row can be bought and supplies the hint on how
 * points are earned. The check reads the card and user models through the injection context and
 * answers with a JudgeResult.
 */
#include "models/JifenModel.h"

#include "global/Util.h"
#include "lightmvc/Context.h"
#include "models/CardModel.h"
#include "models/UserModel.h"
#include "xmldata/ConstReader.h"
#include "xmldata/tables/EventTables.h"

namespace models {

void JifenModel::destory() {
    cacheBuyXid = 0;
    BaseModel::destory();
}

std::string JifenModel::jifenRewardDesc() {
    return global::Util::getLanguage("消耗元宝获得积分提示",
                                     xmldata::ConstReader::value("yuanbao_exchange_jifen"));
}

JudgeResult JifenModel::couldGoumai(const xmldata::Node_huodong_jifenshangcheng& row) {
    JudgeResult result;
    auto* users = lightmvc::Context::getInjectInstance<UserModel>();
    if (row.item_type == "card") {
        auto* cards = lightmvc::Context::getInjectInstance<CardModel>();
        // A missing card or user model skips this capacity test; a missing user model is then
        // refused below as points short.
        if (cards && users && cards->cardsNum() >= users->chikashu()) {
            result.code = JudgeResult::CD_HasCardsToMuch;
            return result;
        }
    }
    if (!users || !users->couldUseJifenBuy(row.price)) {
        result.code = JudgeResult::CD_OtherHanlder;
        result.desc = std::string(JifenShortText);
        return result;
    }
    result.success = true;
    return result;
}

}  // namespace models
