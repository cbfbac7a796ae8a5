// The ranking window ("WindowPaihangbang"): four tabs over one board panel
// at a time and the counter of today's ranking operations against the cap.
// Its mediator builds the chosen tab's panel anew on each switch (so the
// board is asked for again), refreshes the counter and opens the copper
// reward after a successful worship or despise.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "ui/_WindowBase.h"

namespace rt {
class Event;
}
namespace ui {
class Button;
class FontField;
class Position;
class ProgressManager;
class ToggleController;
}  // namespace ui
namespace models {
class RankModel;
}

namespace view {

class RankBoardPanel;

class RankingWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowPaihangbang";

    explicit RankingWindow(ui::WindowParams params = {});
    ~RankingWindow() override;
    void destory() override;

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<ui::Button> _btn_dengjibang;
    std::shared_ptr<ui::Button> _btn_xiongbabang;
    std::shared_ptr<ui::Button> _btn_lianshengbang;
    std::shared_ptr<ui::Button> _btn_tuhaobang;
    std::shared_ptr<ui::FontField> _fnt_desc;
    std::shared_ptr<ui::FontField> _fnt_cishu;
    std::shared_ptr<ui::ProgressManager> _prg_cishu;
    std::shared_ptr<ui::Position> _pos_scene_paihangbang;
};

class MDI_Ranking : public lightmvc::Mediator {
public:
    static constexpr int Label_Dengji = 0;
    static constexpr int Label_Xiongba = 1;
    static constexpr int Label_Liansheng = 3;
    static constexpr int Label_Tuhao = 4;

    static void declareInjections(lightmvc::InjectDecl<MDI_Ranking>& d);
    void initialize(const std::any& data) override;
    void destroy() override;

    int currentTab() const { return currentTab_; }
    const std::shared_ptr<RankBoardPanel>& panel() const { return panel_; }

    RankingWindow* view = nullptr;
    models::RankModel* rankModel = nullptr;

private:
    void showBoard(int tab);
    void refreshCounter();
    void onReply(const std::string& handler, std::int32_t code);
    void onClose(rt::Event& event);

    std::shared_ptr<ui::ToggleController> tabs_;
    std::shared_ptr<RankBoardPanel> panel_;
    int currentTab_ = Label_Dengji;
};

// Adds "RankingWindow" to the shared operations' window links.
void installPaihangbangWindows();

}  // namespace view
