// The naming screen of a new player: a name typed (at most 7 characters) or
// drawn at random from the name table, refused when it holds a banned word,
// then sent to the account server.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "ui/Base_Mc.h"

namespace core {
class QorEvent;
}
namespace ui {
class Button;
class InputField;
}  // namespace ui

namespace login {

class MC_Name_Login : public ui::Base_Mc {
public:
    static constexpr int MAX_NAME_CHARS = 7;
    static inline const std::string BANNED = "包含敏感词汇，请重新输入";
    static inline const std::string NO_MIDDLE = "null";

    // Plays the effect "nvpu".
    MC_Name_Login();
    ~MC_Name_Login() override;

    std::string mcClassName() const override { return "SceneYindao1"; }
    void destory() override;

    // A new random name into the field, which then counts as typed.
    void genRandomName();
    // The name a draw makes: first, middle (left out when "null") and last part.
    std::string randomName();
    // The run length of name column 1 or 3: the rows before the first with an
    // empty entry there (all rows when none is). Kept once above 0.
    int getMaxRandomValueByNameIndex(int column);

    const std::shared_ptr<ui::InputField>& nameField() const { return _fnt_shuru; }

protected:
    void initModule() override;
    void registerEvent() override;

private:
    void onJinru(core::QorEvent& e);
    void onSuiji(core::QorEvent& e);

    std::shared_ptr<ui::Button> _btn_jinru;
    std::shared_ptr<ui::Button> _btn_suiji;
    std::shared_ptr<ui::InputField> _fnt_shuru;
    // Column number -> its run length, 0 until worked out.
    std::map<int, int> NameMaxNumDic;
};

}  // namespace login
