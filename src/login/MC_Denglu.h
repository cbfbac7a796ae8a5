// The game-account login window of a channel without accounts of its own:
// account name and password (shown masked), OK, register and close.
#pragma once

#include <memory>

#include "ui/Base_Mc.h"

namespace core {
class QorEvent;
}
namespace ui {
class Button;
class InputField;
}  // namespace ui

namespace login {

class MC_Denglu : public ui::Base_Mc {
public:
    static inline const std::string NO_ACCOUNT = "请输入帐号";
    static inline const std::string NO_PASSWORD = "请输入密码";

    MC_Denglu();
    ~MC_Denglu() override;

    std::string mcClassName() const override { return "SceneDenglu"; }
    bool isNeedBlock() const override { return true; }
    void destory() override;

    const std::shared_ptr<ui::InputField>& account() const { return _fnt_shuru_zhanghao; }
    const std::shared_ptr<ui::InputField>& password() const { return _fnt_shuru_mima; }

protected:
    void initModule() override;
    void registerEvent() override;

private:
    void onClose(core::QorEvent& e);
    void onZhuce(core::QorEvent& e);
    void onQueding(core::QorEvent& e);

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::Button> _btn_zhuce;
    std::shared_ptr<ui::InputField> _fnt_shuru_zhanghao;
    std::shared_ptr<ui::InputField> _fnt_shuru_mima;
};

}  // namespace login
