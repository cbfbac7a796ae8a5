// The attribute panel of one side: the hp bar with "hp/total", and the
// defence, attack and speed of the card on the field, whose numbers count
// to their new values while an action plays.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "battle/KapaiAttr.h"
#include "runtime/Tweenable.h"

namespace rt {
class MovieClip;
class Tween;
}  // namespace rt
namespace ui {
class FontField;
class ProgressManager;
}  // namespace ui

namespace battle {

class BTShuxingProxy : public rt::Tweenable, public std::enable_shared_from_this<BTShuxingProxy> {
public:
    // Wraps the panel's children and hides it.
    explicit BTShuxingProxy(std::shared_ptr<rt::MovieClip> panel);
    ~BTShuxingProxy() override;

    // Shows the snapshot at once.
    void setData(const KapaiAttr& attr);

    std::int32_t fangyu() const;
    void setFangyu(std::int32_t value);
    std::int32_t gongji() const;
    void setGongji(std::int32_t value);
    std::int32_t sudu() const;
    void setSudu(std::int32_t value);
    // The hp last set, below 0 included; the bar and its text stop at 0.
    std::int32_t progress() const { return _tempProgress; }
    void setProgress(std::int32_t value);

    // A tween over 1 x timeScale s from the shown values to the snapshot's,
    // each step cut to an integer.
    std::shared_ptr<rt::Tween> showFinalAttr(const KapaiAttr& attr, double timeScale);
    // Shows the panel at alpha 0 and returns its fade-in over 2 x timeScale s.
    std::shared_ptr<rt::Tween> enterWorld(double timeScale);

    const std::shared_ptr<rt::MovieClip>& panel() const { return _mc; }
    const std::shared_ptr<ui::ProgressManager>& progressBar() const { return _progressBar; }
    const KapaiAttr& cardData() const { return _cardData; }

    // "fangyu", "gongji", "sudu" and "progress".
    rt::TweenProperty tweenProperty(std::string_view name) override;

    // Releases the texts and the bar.
    void destory();

private:
    static std::int32_t parse(const std::shared_ptr<ui::FontField>& field);
    static void show(const std::shared_ptr<ui::FontField>& field, std::int32_t value);

    std::shared_ptr<rt::MovieClip> _mc;
    std::shared_ptr<ui::ProgressManager> _progressBar;
    std::shared_ptr<ui::FontField> _fnt_fangyu;
    std::shared_ptr<ui::FontField> _fnt_gongji;
    std::shared_ptr<ui::FontField> _fnt_sudu;
    KapaiAttr _cardData;
    std::int32_t _tempProgress = 0;
};

}  // namespace battle
