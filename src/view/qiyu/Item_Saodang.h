// A battle entry of the stage sweep (art clip "ItemSaodang"): its number,
// the waiting dots while the fight is out, then the result with experience,
// copper and, for a victory, the drops of that fight. The row objects are
// reused for other entries as the list scrolls, so each load sets every part.
#pragma once

#include <any>
#include <cstdint>
#include <memory>

#include "ui/Base_Item.h"
#include "ui/GridItemMaxDefaults.h"

namespace rt {
class MovieClip;
class Tween;
}  // namespace rt
namespace ui {
class FontField;
class Position;
class ScrollControllerMax;
}  // namespace ui
namespace models {
class CopyData;
}

namespace view {

// One battle of a sweep.
struct SaodangEntry {
    // True while the battle's result has not arrived.
    bool wait = true;
    // Number of the battle, from 1.
    std::int32_t changci = 1;
    // True for a victory; false while waiting.
    bool result = false;
    // The stage as the result left it (its record holds the fight's drop
    // flags); null while waiting.
    std::shared_ptr<models::CopyData> copyData;
};

class Item_Saodang : public ui::Base_Item, public ui::GridItemMaxDefaults {
public:
    Item_Saodang();
    ~Item_Saodang() override;

    std::string itemClassName() const override { return "ItemSaodang"; }

    // A shared_ptr<SaodangEntry>.
    void loadData(const std::any& row) override;
    const std::any& data() const override { return m_data; }
    void destory() override;

    // Drives the waiting text: "正在战斗中" and num mod 6 dots.
    double num() const { return num_; }
    void setNum(double value);

    const std::shared_ptr<ui::FontField>& changciText() const { return _fnt_changci; }
    const std::shared_ptr<ui::FontField>& waitingText() const { return _fnt_zhandouzhong; }
    const std::shared_ptr<rt::MovieClip>& resultPanel() const { return _mc_shengli_jiangli; }
    const std::shared_ptr<ui::FontField>& resultText() const { return _fnt_jieguo; }
    const std::shared_ptr<ui::FontField>& expText() const { return _fnt_exp; }
    const std::shared_ptr<ui::FontField>& moneyText() const { return _fnt_money; }
    const std::shared_ptr<ui::ScrollControllerMax>& dropList() const { return _scr_wupin; }

protected:
    void initModule() override;
    void setShow() override;

private:
    void stopWaiting();

    std::shared_ptr<ui::FontField> _fnt_changci;
    std::shared_ptr<ui::FontField> _fnt_zhandouzhong;
    std::shared_ptr<rt::MovieClip> _mc_shengli_jiangli;
    std::shared_ptr<ui::FontField> _fnt_jieguo;
    std::shared_ptr<ui::FontField> _fnt_money;
    std::shared_ptr<ui::FontField> _fnt_exp;
    std::shared_ptr<ui::Position> _pos_wupin;
    std::shared_ptr<ui::ScrollControllerMax> _scr_wupin;
    std::shared_ptr<rt::Tween> waitTween_;
    double num_ = 0;
};

}  // namespace view
