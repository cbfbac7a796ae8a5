// The register window of a channel without accounts of its own: account name,
// password and the password again (digits and Latin letters only, passwords
// shown masked), OK, cancel and close.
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

class MC_Zhuce : public ui::Base_Mc {
public:
    static inline const std::string NO_ACCOUNT = "请输入帐号";
    static inline const std::string NO_PASSWORD = "请输入密码";
    static inline const std::string NO_PASSWORD_AGAIN = "请再次输入密码";
    static inline const std::string PASSWORDS_DIFFER = "两次输入密码不一致";

    MC_Zhuce();
    ~MC_Zhuce() override;

    std::string mcClassName() const override { return "SceneZhuce"; }
    bool isNeedBlock() const override { return true; }
    void destory() override;

    const std::shared_ptr<ui::InputField>& account() const { return _fnt_shuru_zhanghao; }
    const std::shared_ptr<ui::InputField>& password1() const { return _fnt_shuru_mima1; }
    const std::shared_ptr<ui::InputField>& password2() const { return _fnt_shuru_mima2; }

protected:
    void initModule() override;
    void registerEvent() override;

private:
    void onClose(core::QorEvent& e);
    void onQueding(core::QorEvent& e);

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<ui::Button> _btn_quxiao;
    std::shared_ptr<ui::InputField> _fnt_shuru_zhanghao;
    std::shared_ptr<ui::InputField> _fnt_shuru_mima1;
    std::shared_ptr<ui::InputField> _fnt_shuru_mima2;
};

}  // namespace login
