// The heroine scene's evolve tab ("SceneJinhua"): a main card at its level
// cap whose kind evolves, the preview of the card it becomes, the material
// cards the tab picks, the pills and copper it costs, the offers to take the
// main card or deployed materials off the line-up, the request, and the
// card-obtained window on success.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "runtime/DisplayFwd.h"
#include "ui/Panel_Base.h"
#include "ui/WidgetsFwd.h"

namespace gamevo {
class BaseVo;
}
namespace models {
class CardData;
}

namespace view {

class KapaiMc;

class Panel_Jinhua_MeirenScene : public ui::Panel_Base {
public:
    using Cards = std::vector<std::shared_ptr<models::CardData>>;

    static constexpr const char* Handler = "CardJinhuaHandler";
    static constexpr const char* XiexiaHandler = "CardXiexiaHandlerV2";
    static constexpr const char* ChooseMainTip = "选择进化主卡";
    static constexpr const char* SucaiShortTip = "进化素材不足";
    static constexpr const char* PillShortTip = "转生丹不足";
    static constexpr const char* MoneyShortTip = "铜币不足";
    static constexpr const char* MainDeployedAsk = "进化主卡牌正在出阵中，是否将其卸下？";
    static constexpr const char* MainLastTip = "进化主卡正在出阵中";
    static constexpr const char* SucaiDeployedAsk = "素材卡牌正在出阵中，是否将其卸下？";
    static constexpr const char* SucaiLastTip = "素材卡牌正在出阵中";
    static constexpr const char* XiexiaDoneTip = "卸下成功，现在你可以去进化了";
    static constexpr int SucaiSlots = 3;

    ~Panel_Jinhua_MeirenScene() override;

    std::string panelClassName() const override;
    // Forgets the main card and redraws the empty tab.
    void update() override;
    // The card as the main card when its kind evolves and it stands at its
    // level cap; otherwise the tab without a main card.
    void setMainCardData(std::shared_ptr<models::CardData> card);
    void clear() override;

    const std::shared_ptr<models::CardData>& mainCardData() const { return _mainCard; }
    // The materials taken, in their shown order.
    const Cards& sucaiCards() const { return _sucaiCards; }
    double jinhuahouCardId() const { return _jinhuahouCardId; }

    std::shared_ptr<ui::Button> _btn_jinhua;
    std::shared_ptr<ui::Button> _btn_chakan;
    std::shared_ptr<rt::TextField> _fnt_zhuanshengdan;
    std::shared_ptr<rt::TextField> _fnt_cost;
    std::shared_ptr<rt::TextField> _fnt_jinhuadan_num;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::MovieClip> _mc_xuanzekapai;
    std::shared_ptr<rt::MovieClip> _mc_jinhua1;
    std::shared_ptr<rt::MovieClip> _mc_jinhua2;
    std::shared_ptr<ui::Position> _pos_kapai1;
    std::shared_ptr<ui::Position> _pos_kapai2;
    std::shared_ptr<rt::MovieClip> _mc_jinhuaxianshi;
    std::vector<std::shared_ptr<ui::Position>> _pos_sucai;
    std::vector<std::shared_ptr<rt::TextField>> _fnt_cailiaobuzu;

protected:
    void initModule() override;
    void registerEvent() override;
    void setShow() override;

private:
    void redraw();
    void chooseSucai();
    void showPills();
    void openChoice();
    void onMainTap();
    void onJinhua(rt::Event& event);
    void xiexia(const std::vector<double>& ids);
    void onArrayVoOP(std::type_index type, const std::vector<std::shared_ptr<gamevo::BaseVo>>& touched);
    void onMessage(const std::string& handler);
    void onOptMessage(const std::string& handler, std::int32_t code);
    void stopListening();
    void ask(const char* text, std::function<void()> onOk);

    std::shared_ptr<models::CardData> _mainCard;
    Cards _sucaiCards;
    double _jinhuahouCardId = 0;
    std::shared_ptr<KapaiMc> mainKapai_;
    std::shared_ptr<KapaiMc> previewKapai_;
    bool listening_ = false;
};

}  // namespace view
