// The common part of the adventure's chapter and middle stage rows: the art
// held centred in a container so that the shared press effect shrinks it
// around its middle, its background `mc_diban` on frame 1 (enabled), 3
// (selected) or 5 (disabled), and the floating text of a tap on a closed row.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "ui/GridItemMaxDefaults.h"
#include "ui/_ItemBase.h"

namespace rt {
class Event;
class MovieClip;
class Sprite;
}  // namespace rt

namespace view {

class MaoxianListItem : public ui::_ItemBase, public ui::GridItemMaxDefaults {
public:
    static constexpr int FRAME_ENABLED = 1;
    static constexpr int FRAME_SELECTED = 3;
    static constexpr int FRAME_DISABLED = 5;
    // What a tap on a closed row shows.
    static inline const std::string LOCKED_TEXT = "请先完成前面的试炼";

    ~MaoxianListItem() override;

    const std::any& data() const override { return data_; }
    bool enable() const override { return enable_; }
    // Disabling also unselects.
    void setEnable(bool enable) override;
    bool selected() const override { return selected_; }
    void setSelected(bool selected) override;
    // Takes the press effect off, then releases the texts of the subclass
    // (through releaseTexts) and the base's parts.
    void destory() override;

    const std::shared_ptr<rt::MovieClip>& art() const { return art_; }
    const std::shared_ptr<rt::MovieClip>& diban() const { return _mc_diban; }
    const std::shared_ptr<rt::Sprite>& holder() const { return holder_; }

protected:
    explicit MaoxianListItem(const std::string& artClass);

    void setRow(const std::any& row) { data_ = row; }
    virtual void releaseTexts() = 0;

    std::shared_ptr<rt::MovieClip> art_;
    std::shared_ptr<rt::Sprite> holder_;
    std::shared_ptr<rt::MovieClip> _mc_diban;

private:
    void showFrame();
    void onTap(rt::Event& event);

    std::any data_;
    bool enable_ = true;
    bool selected_ = false;
};

}  // namespace view
