/*
 * Answers whether this device may share and gathers what a share would carry: a text key, for a
 * recruitment also the player's code, and the channel's addresses from its table row. The three
 * share methods all end in share(), which discards its arguments.
 */
#include "login/ShareManager.h"

#include <memory>
#include <sstream>
#include <vector>

#include "global/ApplicationInfoDesc.h"
#include "global/DeviceType.h"
#include "lightmvc/Context.h"
#include "login/PlatformManager.h"
#include "models/ZhanyouModel.h"
#include "runtime/DeviceInfo.h"
#include "xmldata/XMLDataManager.h"

namespace login {

namespace {

std::unique_ptr<ShareManager>& slot() {
    static std::unique_ptr<ShareManager> manager;
    return manager;
}

// Looked up afresh on each call, so a changed table or platform name takes effect at once. The
// result may be null, which both callers turn into an empty string.
std::shared_ptr<const xmldata::Node_platinfo> channelRow() {
    return xmldata::XMLDataManager::getPlatinfoByTag("plat_name",
                                                     PlatformManager::getInstance().getOnlyPlatName());
}

}  // namespace

ShareManager& ShareManager::getInstance() {
    if (!slot()) slot().reset(new ShareManager());
    return *slot();
}

void ShareManager::reset() {
    slot().reset();
}

// The share service's set-up would go here; no service is connected.
ShareManager::ShareManager() = default;

bool ShareManager::checkMacVersionCould() {
    if (global::DeviceType::isOnAndroid()) return true;
    if (!global::DeviceType::isOnIOS()) return false;
    // Splits the OS description at white space: "iPhone OS 7.1.2" gives three words and parts[2]
    // is "7.1.2", whereas "iOS 7" gives only two and counts as too old to share.
    std::istringstream words(rt::DeviceInfo::instance().os());
    std::vector<std::string> parts;
    for (std::string word; words >> word;) parts.push_back(word);
    if (parts.size() < 3) return false;
    return global::ApplicationInfoDesc::handleVersionId(parts[2]) >= MinMacVersion;
}

void ShareManager::shareCopyFightSuc() {
    share(Qiyu_Share);
}

void ShareManager::shareLeitaiFightSuc() {
    share(Leitai_Share);
}

void ShareManager::zhanyouZhaomu() {
    const auto* comrades = lightmvc::Context::getInjectInstance<models::ZhanyouModel>();
    // Without a comrade model the code is left absent instead of being sent as an empty text.
    share(Xiaohuoban_Share, comrades ? std::optional<std::string>(comrades->getCdKey()) : std::nullopt);
}

void ShareManager::share(const std::string& textKey, const std::optional<std::string>& invitationCode) {
    // No share service is connected: the key and the code go nowhere.
    (void)textKey;
    (void)invitationCode;
}

std::string ShareManager::shareImageUrl() {
    const auto row = channelRow();
    return row ? row->share_image : std::string();
}

std::string ShareManager::downLoadUrl() {
    const auto row = channelRow();
    return row ? row->download_url : std::string();
}

}  // namespace login
