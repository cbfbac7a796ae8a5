// A drawn card of the card draw: name, stars, picture, background, element
// icon and the picked mark, on the art clip "McKapaiChouqu". A tap opens the
// card details when the card is known.
#pragma once

#include <any>
#include <memory>

#include "ui/_McBase.h"

namespace rt {
class MouseEvent;
class MovieClip;
}  // namespace rt
namespace ui {
class FontField;
class Position;
}  // namespace ui
namespace xmldata {
struct Node_kapai;
}

namespace view {

class KapaiChouquMc : public ui::_McBase {
public:
    static constexpr const char* ART_CLASS = "McKapaiChouqu";

    // The picked mark shows that frame (the card flip passes 2).
    explicit KapaiChouquMc(int pickedFrame = 1);
    ~KapaiChouquMc() override;

    KapaiChouquMc& loadData(std::shared_ptr<const xmldata::Node_kapai> row);
    // An owned card: the element icon of its record's element.
    void setCardData(const std::any& card);
    void setPicked(bool picked);

    void destory() override;

    const std::shared_ptr<ui::FontField>& nameField() const { return _fnt_name; }
    const std::shared_ptr<rt::MovieClip>& starClip() const { return _mc_star; }
    const std::shared_ptr<rt::MovieClip>& pickedMark() const { return _mc_chouzhong; }
    const std::shared_ptr<ui::Position>& elementPosition() const { return _pos_wuxing; }

private:
    void onTap(rt::MouseEvent& e);
    void showElement(std::int32_t wuxing);

    std::shared_ptr<ui::FontField> _fnt_name;
    std::shared_ptr<rt::MovieClip> _mc_star;
    std::shared_ptr<rt::MovieClip> _mc_chouzhong;
    std::shared_ptr<ui::Position> _pos_kapai_image;
    std::shared_ptr<ui::Position> _pos_kapai_bg;
    std::shared_ptr<ui::Position> _pos_wuxing;
    std::shared_ptr<const xmldata::Node_kapai> row_;
    std::any card_;
    bool listening_ = false;
};

}  // namespace view
