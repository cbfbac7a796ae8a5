/*
 * Binds one side's numbers to the text fields and the bar of a ready-made panel clip. The defence,
 * attack and speed have no variables of their own: the getters read them back from the text on
 * screen, and tweens use those getters and setters by name. A card is shown at once with setData,
 * while showFinalAttr counts from whatever is displayed. The fade-in acts on the clip instead of
 * on this object, so the two kinds of tween have different targets.
 */
#include "battle/BTShuxingProxy.h"

#include <charconv>
#include <string>
#include <utility>

#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"
#include "ui/ArtError.h"
#include "ui/FontField.h"
#include "ui/ProgressManager.h"

namespace battle {

BTShuxingProxy::BTShuxingProxy(std::shared_ptr<rt::MovieClip> panel) : _mc(std::move(panel)) {
    // The panel must not be null: its children are looked up straight away.
    auto bar = ui::artChild<rt::MovieClip>(*_mc, "prg_blood");
    bar->stop();
    auto text = ui::FontField::create(ui::artChild<rt::TextField>(*_mc, "pro_xueliang_txt"));
    _progressBar = std::make_shared<ui::ProgressManager>(bar, text);
    _fnt_fangyu = ui::FontField::create(ui::artChild<rt::TextField>(*_mc, "fnt_fangyu"));
    _fnt_gongji = ui::FontField::create(ui::artChild<rt::TextField>(*_mc, "fnt_gongji"));
    _fnt_sudu = ui::FontField::create(ui::artChild<rt::TextField>(*_mc, "fnt_sudu"));
    _mc->setVisible(false);
    _mc->setMouseEnabled(false);
    _mc->setMouseChildren(false);
}

BTShuxingProxy::~BTShuxingProxy() = default;

std::int32_t BTShuxingProxy::parse(const std::shared_ptr<ui::FontField>& field) {
    if (!field) return 0;
    const std::string t = field->text();
    std::int32_t v = 0;
    // Reads the leading digits and an optional minus sign. Text that does not start with a number,
    // or one too large for 32 bits, leaves v at 0.
    std::from_chars(t.data(), t.data() + t.size(), v);
    return v;
}

void BTShuxingProxy::show(const std::shared_ptr<ui::FontField>& field, std::int32_t value) {
    if (field) field->setText(std::to_string(value));
}

void BTShuxingProxy::setData(const KapaiAttr& attr) {
    _cardData = attr;
    setFangyu(attr.fangyu);
    setGongji(attr.gongji);
    setSudu(attr.sudu);
    // The total is set before the hp, so that the hp is measured against the new card's total.
    if (_progressBar) _progressBar->setDevider(attr.totalXueliang);
    setProgress(attr.xueliang);
}

std::int32_t BTShuxingProxy::fangyu() const {
    return parse(_fnt_fangyu);
}
void BTShuxingProxy::setFangyu(std::int32_t value) {
    show(_fnt_fangyu, value);
}
std::int32_t BTShuxingProxy::gongji() const {
    return parse(_fnt_gongji);
}
void BTShuxingProxy::setGongji(std::int32_t value) {
    show(_fnt_gongji, value);
}
std::int32_t BTShuxingProxy::sudu() const {
    return parse(_fnt_sudu);
}
void BTShuxingProxy::setSudu(std::int32_t value) {
    show(_fnt_sudu, value);
}

void BTShuxingProxy::setProgress(std::int32_t value) {
    // The raw value is kept apart from the bar: after setProgress(-30) the bar gets 0 but
    // progress() returns -30, so a tween reads back the value it wrote.
    _tempProgress = value;
    if (_progressBar) _progressBar->setProgress(value > 0 ? value : 0);
}

std::shared_ptr<rt::Tween> BTShuxingProxy::showFinalAttr(const KapaiAttr& attr, double timeScale) {
    // shared_from_this needs a shared_ptr to own the panel object already. The tween changes
    // neither _cardData nor the bar's total; both stay as setData left them.
    return rt::Tween::to(std::static_pointer_cast<rt::Tweenable>(shared_from_this()), 1 * timeScale,
                         {{"fangyu", static_cast<double>(attr.fangyu)},
                          {"gongji", static_cast<double>(attr.gongji)},
                          {"sudu", static_cast<double>(attr.sudu)},
                          {"progress", static_cast<double>(attr.xueliang)}});
}

std::shared_ptr<rt::Tween> BTShuxingProxy::enterWorld(double timeScale) {
    _mc->setVisible(true);
    _mc->setAlpha(0);
    return rt::Tween::to(_mc, 2 * timeScale, {{"alpha", 1}});
}

rt::TweenProperty BTShuxingProxy::tweenProperty(std::string_view name) {
    if (name == "fangyu")
        return rt::TweenProperty::of(this, &BTShuxingProxy::fangyu, &BTShuxingProxy::setFangyu);
    if (name == "gongji")
        return rt::TweenProperty::of(this, &BTShuxingProxy::gongji, &BTShuxingProxy::setGongji);
    if (name == "sudu") return rt::TweenProperty::of(this, &BTShuxingProxy::sudu, &BTShuxingProxy::setSudu);
    if (name == "progress")
        return rt::TweenProperty::of(this, &BTShuxingProxy::progress, &BTShuxingProxy::setProgress);
    return {};
}

void BTShuxingProxy::destory() {
    rt::Tween::killTweensOf(this);
    // The fade from enterWorld targets the clip, so killing the tweens of this object alone would
    // leave it running.
    if (_mc) rt::Tween::killTweensOf(_mc.get());
    for (auto* f : {&_fnt_fangyu, &_fnt_gongji, &_fnt_sudu})
        if (*f) (*f)->destory();
    if (_progressBar) {
        // The bar's text was made in the constructor and is released here, fetched while the bar
        // still exists.
        if (auto text = std::dynamic_pointer_cast<ui::FontField>(_progressBar->text())) text->destory();
        _progressBar->destory();
    }
    _fnt_fangyu.reset();
    _fnt_gongji.reset();
    _fnt_sudu.reset();
    _progressBar.reset();
}

}  // namespace battle
