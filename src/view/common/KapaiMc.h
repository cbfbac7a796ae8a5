// The full card face: picture, frame, element icon, level, name and the four
// stats, on the art clip "McKapai". It shows an owned card (and follows its
// record until given another object or destroyed), a preview card, or a
// card table row at its base stats.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>

#include "ui/IGridItem.h"
#include "ui/_McBase.h"

namespace gamevo {
class CardVO;
}
namespace ui {
class FontField;
class Position;
}  // namespace ui

namespace view {

class KapaiMc : public ui::_McBase, public ui::IGridItem {
public:
    static constexpr const char* ART_CLASS = "McKapai";

    KapaiMc();
    ~KapaiMc() override;

    // An owned card, a preview card or a card table row (as a shared
    // pointer to the row); any other object shows nothing new.
    void loadData(const std::any& object) override;
    // Redraws level, name and stats of an owned card from its record and
    // the stat formula; nothing for any other object.
    void showWithCardData();
    // The element icon of that element only.
    void setWuxing(std::int32_t wuxing);
    const std::any& cardData() const { return cardData_; }

    void destory() override;

    const std::shared_ptr<ui::FontField>& levelField() const { return _fnt_lvnum; }
    const std::shared_ptr<ui::FontField>& nameField() const { return _fnt_name; }
    const std::shared_ptr<ui::FontField>& attackField() const { return _fnt_gongjinum; }
    const std::shared_ptr<ui::FontField>& defenceField() const { return _fnt_fangyunum; }
    const std::shared_ptr<ui::FontField>& speedField() const { return _fnt_sudunum; }
    const std::shared_ptr<ui::FontField>& hpField() const { return _fnt_xueliangnum; }
    const std::shared_ptr<ui::Position>& elementPosition() const { return _pos_shuxing; }
    const std::shared_ptr<ui::Position>& picturePosition() const { return _pos_kapai_image; }
    const std::shared_ptr<ui::Position>& framePosition() const { return _pos_kapai_dikuang; }

private:
    void onReply(const std::string& handler, std::int32_t code);
    void follow(std::shared_ptr<gamevo::CardVO> record);
    void stopListening();
    void setStats(std::int32_t attack, std::int32_t defense, std::int32_t speed, std::int32_t hp);

    std::shared_ptr<ui::FontField> _fnt_lvnum;
    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<ui::FontField> _fnt_gongjinum;
    std::shared_ptr<ui::FontField> _fnt_fangyunum;
    std::shared_ptr<ui::FontField> _fnt_sudunum;
    std::shared_ptr<ui::FontField> _fnt_xueliangnum;
    std::shared_ptr<ui::Position> _pos_kapai_image;
    std::shared_ptr<ui::Position> _pos_kapai_dikuang;
    std::shared_ptr<ui::Position> _pos_shuxing;
    std::any cardData_;
    std::shared_ptr<gamevo::CardVO> followed_;
    bool listening_ = false;
};

}  // namespace view
