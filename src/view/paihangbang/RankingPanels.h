// The four board panels of the ranking window. Each asks for its board when
// it is made and lists the model's sorted rows in a vertical scroll list
// over its placeholder "pos_paihangbang": again when its board's list is
// merged and after each change of today's record; the recharge panel also
// after a successful hide or show reply. The list keeps its position.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "ui/IGridItem.h"
#include "ui/Panel_Base.h"

namespace ui {
class Position;
class ScrollController;
}  // namespace ui

namespace view {

class RankBoardPanel : public ui::Panel_Base {
public:
    ~RankBoardPanel() override;
    void update() override;
    void clear() override;

    const std::shared_ptr<ui::ScrollController>& list() const { return _scroll; }

protected:
    RankBoardPanel(std::type_index entryClass, ui::GridItemClass rowClass);
    // The board's list request.
    virtual void request() const = 0;
    // The model's rows of the board, in place order.
    virtual std::vector<std::any> rows() const = 0;
    // Whether a successful reply of that handler refills the list.
    virtual bool refillsOn(const std::string& handler) const;

    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void fill();
    void onArrayChange(std::type_index type);
    void onRankOpt();
    void onReply(const std::string& handler, std::int32_t code);
    void stopListening();

    std::type_index entryClass_;
    ui::GridItemClass rowClass_;
    bool listening_ = false;
    std::shared_ptr<ui::Position> _pos_paihangbang;
    std::shared_ptr<ui::ScrollController> _scroll;
};

class Panel_Dengji_RankingWindow : public RankBoardPanel {
public:
    Panel_Dengji_RankingWindow();
    std::string panelClassName() const override { return "SceneDengjibang"; }

protected:
    void request() const override;
    std::vector<std::any> rows() const override;
};

class Panel_Xiongba_RankingWindow : public RankBoardPanel {
public:
    Panel_Xiongba_RankingWindow();
    std::string panelClassName() const override { return "SceneXiongbaBang"; }

protected:
    void request() const override;
    std::vector<std::any> rows() const override;
};

class Panel_Liansheng_RankingWindow : public RankBoardPanel {
public:
    Panel_Liansheng_RankingWindow();
    std::string panelClassName() const override { return "SceneLianshengBang"; }

protected:
    void request() const override;
    std::vector<std::any> rows() const override;
};

class Panel_Tuhao_RankingWindow : public RankBoardPanel {
public:
    Panel_Tuhao_RankingWindow();
    std::string panelClassName() const override { return "SceneTuhaoBang"; }

protected:
    void request() const override;
    std::vector<std::any> rows() const override;
    bool refillsOn(const std::string& handler) const override;
};

}  // namespace view
