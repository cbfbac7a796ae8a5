/*
 * Sets and empties the static session fields.
 */
#include "global/KWBaseData.h"

namespace global {

void KWBaseData::setLastServerId(const std::string& zoneId) {
    LastServerId = zoneId;
    // Fired after the store, so listeners can read the new id; clear() empties LastServerId
    // without firing.
    LastServerChange_SN.dispatch();
}

void KWBaseData::clear() {
    accountId.reset();
    userName.reset();
    userId.reset();
    serverId.reset();
    LastServerId.reset();
    serverList.clear();
    author.reset();
    hasBindAccount = false;
}

void KWBaseData::reset() {
    clear();
    gameConfig.clear();
    LastServerChange_SN.removeAll();
}

}  // namespace global
