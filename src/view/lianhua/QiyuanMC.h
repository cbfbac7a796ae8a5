// One wish slot's widget over its slot clip: the light, the question mark of
// a closed slot, the lock and VIP badge of a VIP-closed one, the card head or
// plus sign of an open one. A tap on an open slot opens its fragment chooser;
// on a VIP-closed one it tells the VIP level that opens it.
#pragma once

#include <cstdint>
#include <memory>

namespace rt {
class MouseEvent;
class MovieClip;
}  // namespace rt
namespace ui {
class Position;
}
namespace models {
struct QiyuanData;
}

namespace view {

class QiyuanMC {
public:
    static constexpr const char* VipCloseTip = "祈愿vip关闭提示";

    ~QiyuanMC();
    // Wraps the slot clip's children, listens for its taps, turns the light off.
    void setMC(std::shared_ptr<rt::MovieClip> clip);
    // Shows the slot as the record has it.
    void loadData(const std::shared_ptr<models::QiyuanData>& data);
    void showLight();
    void hideLight();
    bool lightShown() const;
    void destory();

    const std::shared_ptr<models::QiyuanData>& data() const { return data_; }
    const std::shared_ptr<rt::MovieClip>& clip() const { return clip_; }
    const std::shared_ptr<ui::Position>& headPlace() const { return _pos_tunshi; }
    const std::shared_ptr<ui::Position>& vipPlace() const { return _pos_vip; }
    const std::shared_ptr<rt::MovieClip>& questionMark() const { return _mc_wenhao; }
    const std::shared_ptr<rt::MovieClip>& lock() const { return _mc_suo; }
    const std::shared_ptr<rt::MovieClip>& plus() const { return _mc_add; }

private:
    void onTap(rt::MouseEvent& event);

    std::shared_ptr<rt::MovieClip> clip_;
    std::shared_ptr<rt::MovieClip> _mc_paomadeng;
    std::shared_ptr<rt::MovieClip> _mc_wenhao;
    std::shared_ptr<rt::MovieClip> _mc_suo;
    std::shared_ptr<rt::MovieClip> _mc_add;
    std::shared_ptr<ui::Position> _pos_vip;
    std::shared_ptr<ui::Position> _pos_tunshi;
    std::shared_ptr<models::QiyuanData> data_;
};

}  // namespace view
