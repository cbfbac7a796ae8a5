// The mailbox model: the listed mails (records the server marks above 0),
// rebuilt on read after a reply merged mail, newest id first as the server's
// texts compare; and the count of new mails the reply extras carry.
#pragma once

#include <memory>
#include <typeindex>
#include <vector>

#include "models/BaseModel.h"
#include "runtime/Signal.h"

namespace gamevo {
class BaseVo;
}

namespace models {

class MailViewData;

class MailModel : public BaseModel {
public:
    using MailList = std::vector<std::shared_ptr<MailViewData>>;

    MailModel();
    ~MailModel() override;

    // Listens to the store's merged lists.
    void onGameInitComplete() override;
    void destory() override;

    // The list, the same object on every call; rebuilt first when it was never
    // built or a reply merged mail since: the records whose `modifyType` is
    // above 0, in store order, then ordered by id from the highest, the ids
    // compared as decimal texts (9 before 11 before 10).
    MailList& mailList();

    // `mailCount` of the store's reply extras; 0 before any reply carried it.
    static int checkIfHasNewMail();

    // Fires while a reply merges mail records, before the reply's signals.
    rt::Signal<> MailUpdate_SN;

private:
    void stopListening();
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);

    MailList list_;
    bool built_ = false;
    bool stale_ = false;
    bool listening_ = false;
};

}  // namespace models
