/*
 * Reads friend-row values straight from the shared record at each call, so a row holds no copies
 * that could go stale; without a record the getters give 0 or empty.
 */
#include "models/FriendItemData.h"

#include <utility>

#include "gamevo/FriendVO.h"
#include "models/KapaisReader.h"

namespace models {

FriendItemData::FriendItemData(std::shared_ptr<gamevo::FriendVO> vo) : m_friendVo(std::move(vo)) {}

std::int32_t FriendItemData::uid() const {
    return m_friendVo ? m_friendVo->uid() : 0;
}

std::int32_t FriendItemData::level() const {
    return m_friendVo ? m_friendVo->userLevel() : 0;
}

std::string FriendItemData::userName() const {
    return m_friendVo ? m_friendVo->userName().value_or("") : std::string();
}

std::int32_t FriendItemData::userRank() const {
    return m_friendVo ? m_friendVo->userRank() : 0;
}

std::vector<std::int32_t> FriendItemData::cardXidArray() const {
    // An unset line-up goes to the reader as empty text, and the cap is passed along so the reader
    // itself limits the count.
    return m_friendVo ? readKapais(m_friendVo->kapais().value_or(""), MaxShowCardNum)
                      : std::vector<std::int32_t>{};
}

}  // namespace models
