// The skill windows: a card slot's skill ("WindowChangeSkill": change or
// upgrade it), the choice of a skill for the slot ("WindowSkillGenghuan"),
// the upgrade by devouring ("WindowSkillQianghua") with its fodder choice
// ("WindowSkillChoose"), and the list of spare skills ("WindowSkillShengji").
// Their mediators fill them and hear their buttons; the plain close buttons
// of the slot, choice and list windows only close.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "models/SkillData.h"
#include "runtime/DisplayFwd.h"
#include "ui/WidgetsFwd.h"
#include "ui/_WindowBase.h"

namespace view {

// A card slot's skill; opened with the skill's own id (std::int32_t).
class SkillGenghuanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowChangeSkill";
    explicit SkillGenghuanWindow(ui::WindowParams params = {});
    ~SkillGenghuanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_genghuan;
    std::shared_ptr<ui::Button> _btn_shengji;
    std::shared_ptr<ui::Position> _pos_skill;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv_desc;
    std::shared_ptr<rt::TextField> _fnt_desc;

private:
    void onClose(rt::Event& event);
};

// The skills to arm into the cached card's cached slot; the parameters are not read.
class SkillGenghuanChooseWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowSkillGenghuan";
    explicit SkillGenghuanChooseWindow(ui::WindowParams params = {});
    ~SkillGenghuanChooseWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_xiexia;
    std::shared_ptr<ui::Button> _btn_xianshi;
    std::shared_ptr<ui::Position> _pos_scroll_v_genghuan;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void onClose(rt::Event& event);
};

// The upgrade of one skill by devouring others; opened with the main
// skill's own id (std::int32_t). Its mediator hears the close button too,
// which waits while the upgrade plays.
class SkillQianghuaWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowSkillQianghua";
    static constexpr int Frames = 5;
    explicit SkillQianghuaWindow(ui::WindowParams params = {});
    ~SkillQianghuaWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_shengji;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_lv;
    std::shared_ptr<rt::TextField> _fnt_desc1;
    std::shared_ptr<rt::TextField> _fnt_desc2;
    std::shared_ptr<rt::TextField> _fnt_cost;
    std::shared_ptr<rt::TextField> _fnt_exp;
    std::shared_ptr<ui::Position> _pos_zhuangbei;
    // Fodder frame i + 1 with its icon place and "+" mark, and its flash.
    std::array<std::shared_ptr<rt::MovieClip>, Frames> _mc_tunshi;
    std::array<std::shared_ptr<ui::Position>, Frames> _pos_cost;
    std::array<std::shared_ptr<rt::DisplayObject>, Frames> _mc_add;
    std::array<std::shared_ptr<rt::MovieClip>, Frames> _mc_shanguang;
    std::shared_ptr<rt::DisplayObjectContainer> _mc_shengjixianshi;
    std::shared_ptr<rt::TextField> _fnt_lvnum;
    std::shared_ptr<ui::FontField> _fnt_prg_exp;
    std::shared_ptr<ui::ProgressManager> _prg_exp;
};

// What the fodder choice hands its confirmed set to, in the order of choice.
using SkillTunshiCallBack = std::function<void(const models::SkillData::Set&)>;

// The fodder choice; opened with {mainId, callBack, AreadyChoose}.
class ChooseSkillTunshiWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowSkillChoose";
    static inline const std::string MAIN_ID = "mainId";
    static inline const std::string CALL_BACK = "callBack";
    static inline const std::string AREADY_CHOOSE = "AreadyChoose";

    explicit ChooseSkillTunshiWindow(ui::WindowParams params = {});
    ~ChooseSkillTunshiWindow() override;
    // Opens a new choice for the main skill over a copy of the set.
    static void openFor(std::int32_t mainId, SkillTunshiCallBack callBack, models::SkillData::Set chosen);
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_queding;
    std::shared_ptr<rt::TextField> _fnt_exp;
    std::shared_ptr<rt::TextField> _fnt_cost;
    std::shared_ptr<ui::Position> _pos_scroll_v_choseitem;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void onClose(rt::Event& event);
};

// The spare skills with their sale and upgrade; no parameters.
class SkillChakanWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowSkillShengji";
    explicit SkillChakanWindow(ui::WindowParams params = {});
    ~SkillChakanWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Position> _pos_skill;
    std::shared_ptr<ui::ScrollController> _scroll;

private:
    void onClose(rt::Event& event);
};

// Adds the slot, choice, upgrade and list windows to the window links.
void installJinengWindows();

}  // namespace view
