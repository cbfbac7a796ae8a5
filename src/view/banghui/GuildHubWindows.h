// The guild hub (BanghuiMainWindow) and the leader's five small windows:
// management (BanghuiGuanliWindow), disband (BangJiesanWindow), password
// change (MimaXiugaiWindow), the announcement editor (BanghuiGonggaoWindow)
// and the declaration editor (BanghuiXuanyanWindow). Their mediators
// (GuildHubMediators.h) fill them and send the requests.
#pragma once

#include <array>
#include <memory>

#include "ui/_WindowBase.h"

namespace rt {
// Forward declarations are enough for the std::shared_ptr members below. Code that calls into a
// member has to include the header of its class.
class MovieClip;
}
namespace ui {
class Button;
class FontField;
class InputField;
class Position;
}  // namespace ui

namespace view {

// Holds the parts of the hub and no guild data of its own; values live in the texts that outside
// code sets. The clip members are null after destory(), so code that may run later has to check
// them first.
class BanghuiMainWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBanghuiMain";

    explicit BanghuiMainWindow(ui::WindowParams params = {});
    ~BanghuiMainWindow() override;
    void destory() override;

    std::shared_ptr<ui::Position> _pos_banghui_icon;
    std::shared_ptr<ui::FontField> _fnt_banghuiming;
    std::shared_ptr<ui::FontField> _fnt_banghuidengji;
    std::shared_ptr<ui::FontField> _fnt_bangpairenshu;
    std::shared_ptr<ui::FontField> _fnt_gerengongxian;
    std::shared_ptr<ui::FontField> _fnt_bangpaijianshedu;
    std::shared_ptr<ui::FontField> _fnt_banghuixuanyan_value;
    std::shared_ptr<rt::MovieClip> _mc_tongqian_buff;
    // A child of _mc_tongqian_buff, so it moves and hides together with that clip.
    std::shared_ptr<ui::FontField> _fnt_buff_num;
    std::shared_ptr<ui::FontField> _fnt_juntuandating_lv;
    std::shared_ptr<ui::FontField> _fnt_juntuanshangcheng_lv;
    std::shared_ptr<ui::FontField> _fnt_guangongdian_lv;
    // The three buildings and the guild war: plain pictures that take taps.
    std::shared_ptr<rt::MovieClip> _btn_juntuandating;
    std::shared_ptr<rt::MovieClip> _btn_juntuanshangcheng;
    std::shared_ptr<rt::MovieClip> _btn_guangongdian;
    std::shared_ptr<rt::MovieClip> _btn_banghuizhan;
    // The three _lvup buttons are objects apart from the pictures with the same name stem, with
    // listeners of their own. _btn_banghuizhan has no such partner.
    std::shared_ptr<ui::Button> _btn_juntuandating_lvup;
    std::shared_ptr<ui::Button> _btn_juntuanshangcheng_lvup;
    std::shared_ptr<ui::Button> _btn_guangongdian_lvup;
    std::shared_ptr<ui::Button> _btn_chengyuan;
    std::shared_ptr<ui::Button> _btn_qita;
    std::shared_ptr<ui::Button> _btn_hongbao;
    std::shared_ptr<rt::MovieClip> _mc_tishi_num;
    // A child of _mc_tishi_num, which takes no mouse input, so neither of the two can serve as a
    // tap target.
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<ui::Button> _btn_liaotian;
    std::shared_ptr<ui::Button> _btn_guanli;
    std::shared_ptr<ui::Button> _btn_shenqing;
    std::shared_ptr<ui::Button> _btn_tuichu;
    std::shared_ptr<ui::Button> _btn_close;
};

// Offers buttons and nothing else: it keeps no record of the guild or of the player's rank, so
// whoever opens it or listens to it has to decide what is allowed.
class BanghuiGuanliWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowBanghuiGuanli";

    explicit BanghuiGuanliWindow(ui::WindowParams params = {});
    ~BanghuiGuanliWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_xuanyan;
    std::shared_ptr<ui::Button> _btn_mima;
    std::shared_ptr<ui::Button> _btn_shenhe;
    std::shared_ptr<ui::Button> _btn_jiesan;
    std::shared_ptr<ui::Button> _btn_tuichu;
    std::shared_ptr<ui::Button> _btn_close;
};

// The four editing windows: confirm, cancel and close.
class GuildEditWindow : public ui::_WindowBase {
public:
    // The art class comes in as an argument because the base constructor runs before the derived
    // object exists; a virtual call made here would not reach the derived class.
    explicit GuildEditWindow(ui::WindowParams params, const char* artClass);
    ~GuildEditWindow() override;
    // An override has to release its own members and then call this one. If it skips the call, the
    // common buttons and art_ stay held and _WindowBase::destory() is not reached.
    void destory() override;

    std::shared_ptr<ui::Button> _btn_chongzhi;
    std::shared_ptr<ui::Button> _btn_quxiao;
    std::shared_ptr<ui::Button> _btn_close;

protected:
    // Set before a derived constructor's body runs and null after destory(), so child lookups
    // belong in the constructors.
    std::shared_ptr<rt::MovieClip> art_;
};

class BangJiesanWindow : public GuildEditWindow {
public:
    static constexpr const char* ART_CLASS = "WindowBangJiesan";

    explicit BangJiesanWindow(ui::WindowParams params = {});
    ~BangJiesanWindow() override;
    void destory() override;

    std::shared_ptr<ui::InputField> _fnt_pswd_old;
};

class MimaXiugaiWindow : public GuildEditWindow {
public:
    static constexpr const char* ART_CLASS = "WindowBangMima";
    // Belongs to this class alone: BanghuiXuanyanWindow has a MaxNum of its own with the value 50,
    // so the name needs its class in front when read from outside.
    static constexpr int MaxNum = 6;

    explicit MimaXiugaiWindow(ui::WindowParams params = {});
    ~MimaXiugaiWindow() override;
    void destory() override;

    // The window compares none of the three entries. Whether the new password and its repeat agree
    // is for the code that reads the fields to check.
    std::shared_ptr<ui::InputField> _fnt_pswd_old;
    std::shared_ptr<ui::InputField> _fnt_pswd_new;
    std::shared_ptr<ui::InputField> _fnt_pswd_sure;
};

class BanghuiGonggaoWindow : public GuildEditWindow {
public:
    // This is the key for the clip library, and its small g differs from the spelling of the class
    // name, so one cannot be derived from the other.
    static constexpr const char* ART_CLASS = "WindowBanghuigonggao";
    static constexpr int MaxGonggaoNum = 50;

    explicit BanghuiGonggaoWindow(ui::WindowParams params = {});
    ~BanghuiGonggaoWindow() override;
    void destory() override;

    // The art names the announcement's field for the declaration.
    std::shared_ptr<ui::InputField> _fnt_shuru_xuanyan;
};

class BanghuiXuanyanWindow : public GuildEditWindow {
public:
    static constexpr const char* ART_CLASS = "WindowBanghuixuanyan";
    static constexpr int MaxNum = 50;

    explicit BanghuiXuanyanWindow(ui::WindowParams params = {});
    ~BanghuiXuanyanWindow() override;
    void destory() override;

    // The art names the declaration's field for the announcement.
    std::shared_ptr<ui::InputField> _fnt_shuru_gonggao;
};

}  // namespace view
