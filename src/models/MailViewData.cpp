/*
 * Derives what the mail windows show from the live mail record at each call. The mail's kind
 * steers it: a player's text is escaped because it ends up among markup, while a system mail's
 * text passes through as sent. Previews are cut by cutUnits before escaping. For the kind with
 * rewards, createRewardpackData parses the attachment JSON into a bundle, with damaged parts
 * reading as nothing.
 */
#include "models/MailViewData.h"

#include "gamevo/MailVO.h"
#include "global/Util.h"
#include "models/RewardsPackDataNew.h"
#include "runtime/HtmlText.h"
#include "runtime/JsonValue.h"
#include "xmldata/XMLDataManager.h"

namespace models {

namespace {

// Reads a count leniently: a missing key, a value that is no number or one below 1 gives 0,
// fractions are dropped (2.9 gives 2), and large values stop at 2147483647.
std::int32_t amountOf(const rt::Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return 0;
    const std::optional<double> n = rt::looseNumber(*it);
    // Written as a negated comparison so that NaN is turned away too.
    if (!n || !(*n >= 1)) return 0;
    return *n >= 2147483647.0 ? 2147483647 : static_cast<std::int32_t>(*n);
}

// An attachment kind: an object of ids to counts, or the JSON text of one;
// anything else gives none.
RewardKindMap kindOf(const rt::Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end()) return {};
    // An object is dumped back to text, so both forms go through the same RewardKindMap::json.
    if (it->is_object()) return RewardKindMap::json(rt::dumpJson(*it));
    if (it->is_string()) return RewardKindMap::json(it->get<std::string>());
    return {};
}

// The length of the UTF-8 sequence that `lead` starts, 1 for a stray byte.
std::size_t sequenceLength(unsigned char lead) {
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

}  // namespace

double MailViewData::id() const {
    return vo->id();
}

std::shared_ptr<const xmldata::Node_mail> MailViewData::typeXml() const {
    return xmldata::XMLDataManager::getMailById(vo->type());
}

std::string MailViewData::mailTitle() const {
    if (checkIfSenderIsUser())
        return global::Util::getLanguage("来自玩家名字的邮件", rt::escapeHtmlText(vo->sender().value_or("")));
    return vo->title().value_or("");
}

std::string MailViewData::mailDate() const {
    return global::Util::timeToMRHM(vo->sendTime());
}

std::string MailViewData::cutUnits(const std::string& text, std::size_t units, bool& cut) {
    std::size_t counted = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t length = sequenceLength(static_cast<unsigned char>(text[at]));
        // A four-byte UTF-8 sequence is a surrogate pair in UTF-16 and so counts as two units;
        // shorter sequences count as one.
        const std::size_t weight = length == 4 ? 2 : 1;
        // With a limit of 36 and 35 units counted, a pair would make 37, so the text ends at 35
        // and counts as cut.
        if (counted + weight > units) {
            cut = true;
            return text.substr(0, at);
        }
        counted += weight;
        at += length;
    }
    cut = false;
    return text;
}

std::string MailViewData::mailItemShowDesc() const {
    bool cut = false;
    std::string shown = cutUnits(vo->cotent().value_or(""), ShowDescNum, cut);
    // Escaping follows the cut: the other way round, "&lt;" would count as four units and could be
    // split in the middle.
    if (checkIfSenderIsUser()) shown = rt::escapeHtmlText(shown);
    return cut ? shown + "..." : shown;
}

std::string MailViewData::mailChakanShowDesc() const {
    const std::string body = vo->cotent().value_or("");
    return checkIfSenderIsUser() ? rt::escapeHtmlText(body) : body;
}

bool MailViewData::checkIfSenderIsUser() const {
    return vo->type() == Type_User;
}

bool MailViewData::checkIfHasRewards() const {
    return vo->type() == Type_System_HasReward;
}

std::shared_ptr<RewardsPackDataNew> MailViewData::createRewardpackData() const {
    auto pack = std::make_shared<RewardsPackDataNew>();
    // The result is never null; a mail without rewards gives an untouched bundle.
    if (!checkIfHasRewards()) return pack;
    const rt::JsonParseResult parsed = rt::parseJson(vo->rewards().value_or(""));
    if (!parsed || !parsed.value->is_object()) return pack;
    const rt::Json& object = *parsed.value;
    pack->bonus_money = amountOf(object, "money");
    pack->bouns_cash = amountOf(object, "cash");
    pack->bouns_yongqi = amountOf(object, "yongqi");
    pack->bouns_shengwang = amountOf(object, "shengwang");
    pack->bouns_tili = amountOf(object, "tili");
    pack->bouns_itmes = kindOf(object, "item");
    pack->bouns_kapais = kindOf(object, "kapai");
    pack->bouns_pets = kindOf(object, "pet");
    pack->bouns_skills = kindOf(object, "skill");
    pack->bouns_equips = kindOf(object, "equip");
    return pack;
}

}  // namespace models
