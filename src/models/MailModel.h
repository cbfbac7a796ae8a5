// The mail model, so far the count of new mails that the reply extras carry.
#pragma once

#include "models/BaseModel.h"

namespace models {

class MailModel : public BaseModel {
public:
    MailModel();
    ~MailModel() override;

    // `mailCount` of the store's reply extras; 0 before any reply carried it.
    int checkIfHasNewMail() const;
};

}  // namespace models
