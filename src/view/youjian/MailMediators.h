// The mail windows' mediators. The mailbox asks for the list on opening and
// shows the model's list on its reply and on every mail merge; a mail's view
// shows one mail, has it handled on confirm (the attachments shown as
// received) and answers a player's mail; the message window checks the ban,
// the text and its words before it sends. Each acts on code 1 of its own
// handler only.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "models/MailViewData.h"

namespace rt {
class Event;
}
namespace models {
class MailModel;
}

namespace view {

class YoujianWindow;
class YoujianChakanWindow;
class HaoyouLiuyanWindow;

class MDI_Youjian : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Youjian>& d);
    void initialize(const std::any& data) override;

    YoujianWindow* youjianWindow = nullptr;
    models::MailModel* mailModel = nullptr;

private:
    void refresh();
    void onReply(const std::string& handler, std::int32_t code);
};

class MDI_YoujianChakan : public lightmvc::Mediator {
public:
    static constexpr const char* NotUserTip = "不能回复系统邮件";
    // A mail whose id the handle request cannot carry (past 32 bits).
    static constexpr const char* CannotHandleTip = "邮件暂时无法处理";
    // Half the design width: where the confirm button stands when alone.
    static constexpr double CentreX = 320;

    static void declareInjections(lightmvc::InjectDecl<MDI_YoujianChakan>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    const std::shared_ptr<models::MailViewData>& mail() const { return mail_; }

    YoujianChakanWindow* youjianChakanWindow = nullptr;

private:
    void fill();
    void onReplyButton(rt::Event& event);
    void onConfirm(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);

    std::shared_ptr<models::MailViewData> mail_;
};

class MDI_HaoyouLiuyan : public lightmvc::Mediator {
public:
    static constexpr const char* ToPlayerText = "给玩家留言";
    static constexpr const char* EmptyTip = "您还没有输入邮件内容";
    static constexpr const char* BadWordTip = "包含敏感词汇，请重新输入";
    static constexpr const char* SentTip = "邮件发送成功";

    static void declareInjections(lightmvc::InjectDecl<MDI_HaoyouLiuyan>& d);
    void initialize(const std::any& data) override;

    const models::MailReceiverInfo& receiver() const { return receiver_; }

    HaoyouLiuyanWindow* haoyouLiuyanWindow = nullptr;

private:
    void onSend(rt::Event& event);
    void onReply(const std::string& handler, std::int32_t code);

    models::MailReceiverInfo receiver_;
};

}  // namespace view
