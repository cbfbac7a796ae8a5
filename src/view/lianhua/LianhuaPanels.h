// The furnace's two tab panels and the fragment row. The card panel
// ("SceneLianhua") holds the chosen card, its fee, the souls, the melt with
// its movie and the three doors; the fragment panel ("SceneSuipian") lists
// the card fragments and composes a card from them ("ItemSuipian" rows).
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "runtime/DisplayFwd.h"
#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"
#include "ui/WidgetsFwd.h"
#include "ui/_ItemBase.h"

namespace core {
class McAnimate;
}
namespace models {
class CardData;
struct ItemData;
}  // namespace models

namespace view {

class Panel_Card_LianhuaWindow : public ui::Base_Item {
public:
    // The melting movie plays through its frames in this long.
    static constexpr int MovieMs = 1000;
    static constexpr const char* SoulImage = "icon_hun";

    ~Panel_Card_LianhuaWindow() override;
    std::string itemClassName() const override;
    void destory() override;

    // Whether the player's level reaches `lainhualu_lv`, as it was when the panel was built.
    bool enabled() const { return enabled_; }
    const std::shared_ptr<models::CardData>& chosenCard() const { return card_; }
    std::int32_t hunNum() const { return hunNum_; }
    void setHunNum(std::int32_t value);
    // The chooser's callback: the card replaces any earlier choice.
    void choose(const std::shared_ptr<models::CardData>& card);
    // Between the melt's tap and its settling (the movie's end and the reply).
    bool melting() const { return static_cast<bool>(meltCard_); }
    bool moviePlaying() const { return static_cast<bool>(movie_); }

    std::shared_ptr<rt::MovieClip> _pos_card;
    std::shared_ptr<ui::Position> _pos_tunshi;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_num;
    std::shared_ptr<rt::MovieClip> _mc_hun;
    std::shared_ptr<rt::MovieClip> _mc_dazao;
    std::shared_ptr<ui::Button> _btn_lianhua;
    std::shared_ptr<ui::Button> _btn_shenmishangdian;
    std::shared_ptr<ui::Button> _btn_qiyuan;
    std::shared_ptr<ui::Button> _btn_zhuanhuan;

protected:
    void initModule() override;
    void registerEvent() override;

private:
    enum class Reply { Waiting, Done, Refused };

    void openChooser();
    void melt();
    void onCard(rt::MouseEvent& event);
    void onLianhua(rt::Event& event);
    void onShop(rt::Event& event);
    void onQiyuan(rt::Event& event);
    void onZhuanhuan(rt::Event& event);
    void onRefreshWindow(rt::Event& event);
    void onOptMessage(const std::string& handler, std::int32_t code);
    void onMovieEnd();
    void settle();
    void stopMovie();

    bool enabled_ = false;
    std::int32_t hunNum_ = 0;
    std::shared_ptr<models::CardData> card_;
    std::shared_ptr<models::CardData> meltCard_;
    Reply reply_ = Reply::Waiting;
    bool movieDone_ = false;
    std::shared_ptr<core::McAnimate> movie_;
};

class Panel_Suipian_LianhuaWindow : public ui::Base_Item {
public:
    static constexpr const char* EmptyText = "没有收集到卡片碎片";
    static constexpr const char* ShortText = "卡牌碎片数量不足";
    static constexpr const char* FullText = "持卡数已达上限";

    ~Panel_Suipian_LianhuaWindow() override;
    std::string itemClassName() const override;
    void destory() override;

    // Refills the list from the bag's card fragments.
    void refill();
    // A row's compose button: the count, then the card capacity, then the request.
    void compose(const models::ItemData& fragment);

    std::shared_ptr<ui::Position> _pos_scroll_suipian;
    std::shared_ptr<ui::ScrollControllerMax> _scroll;

protected:
    void initModule() override;
    void registerEvent() override;

private:
    void onCards(std::string_view change);
    void onOptMessage(const std::string& handler, std::int32_t code);

    // Whether the reply being handled merged card records.
    bool freshCards_ = false;
};

class Item_Suipian_SuipianPanel : public ui::_ItemBase, public ui::GridItemMaxDefaults {
public:
    static constexpr const char* ART_CLASS = "ItemSuipian";

    Item_Suipian_SuipianPanel();
    ~Item_Suipian_SuipianPanel() override;

    // A std::shared_ptr<models::ItemData> of the bag.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return data_; }
    void destory() override;

    std::shared_ptr<ui::Position> _pos_item;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_numText;
    std::shared_ptr<ui::ProgressManager> _fnt_num;
    std::shared_ptr<ui::Button> _btn_huoqu;
    std::shared_ptr<rt::MovieClip> _mc_weijiqi;

private:
    void onHuoqu(rt::Event& event);

    std::any data_;
};

}  // namespace view
