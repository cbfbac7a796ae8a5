/*
 * Helpers the guild windows share: some wrap named children of an art clip as buttons, texts,
 * places and inputs, the others tell how the user stands to the guild. Guild state is read from
 * the injected model on each call and nothing is kept here, so an answer may change between two
 * calls. Without a model the answers are null, false or 0.
 */
#include "view/banghui/GuildParts.h"

#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/GonghuiVO.h"
#include "lightmvc/Context.h"
#include "models/GonghuiModel.h"
#include "models/UserModel.h"
#include "runtime/FocusEvent.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/Position.h"
#include "util/ListenerAddProxy.h"

namespace view::guild {

std::shared_ptr<ui::Button> button(const rt::DisplayObjectContainer& art, const std::string& name) {
    auto made = ui::Button::create(ui::artChild<rt::MovieClip>(art, name));
    made->setName(name);
    return made;
}

std::shared_ptr<ui::FontField> font(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::FontField::create(ui::artChild<rt::TextField>(art, name));
}

std::shared_ptr<ui::Position> place(const rt::DisplayObjectContainer& art, const std::string& name) {
    return ui::Position::wrap(*ui::artChild(art, name));
}

namespace {

// A password input: what is typed shows masked while the placeholder stays
// readable. Its focus listeners run after the input's own, which put the
// placeholder back on leaving an empty field.
class MaskedInput : public ui::InputField {
public:
    MaskedInput(std::shared_ptr<rt::TextField> field, int limit)
        : InputField(std::move(field), limit), proxy_(std::make_unique<util::ListenerAddProxy>()) {
        proxy_->addListener(*textField(), rt::FocusEvent::FOCUS_IN, this, &MaskedInput::onFocus);
        proxy_->addListener(*textField(), rt::FocusEvent::FOCUS_OUT, this, &MaskedInput::onFocus);
    }
    // The focus listeners go before the base releases the input. The reset leaves proxy_ null, so
    // a second call skips the clearing.
    void destory() override {
        if (proxy_) proxy_->clear();
        proxy_.reset();
        InputField::destory();
    }

private:
    // Serves both events. Entering masks at once, before a key is pressed; leaving keeps the mask
    // if isInputed() holds, and otherwise turns it off.
    void onFocus(rt::FocusEvent& e) {
        if (textField())
            textField()->setDisplayAsPassword(e.type() == rt::FocusEvent::FOCUS_IN || isInputed());
    }
    std::unique_ptr<util::ListenerAddProxy> proxy_;
};

}  // namespace

std::shared_ptr<ui::InputField> input(const rt::DisplayObjectContainer& art, const std::string& name,
                                      int limit, bool password) {
    auto field = ui::artChild<rt::TextField>(art, name);
    if (password) return std::make_shared<MaskedInput>(field, limit);
    return std::make_shared<ui::InputField>(field, limit);
}

models::GonghuiModel* model() {
    return lightmvc::Context::getInjectInstance<models::GonghuiModel>();
}

models::UserModel* user() {
    return lightmvc::Context::getInjectInstance<models::UserModel>();
}

// A missing model counts as not leading, so leader-only buttons stay hidden.
bool leader() {
    const auto* m = model();
    return m && m->checkIfIamHuizhang();
}

// Read from myBanghuiData, while recordBid reads gonghuiVo; the two are separate records and
// either may be absent. 0 means no guild id is known.
std::int32_t ownBid() {
    const auto* m = model();
    return m && m->myBanghuiData ? m->myBanghuiData->bid() : 0;
}

std::int32_t recordBid() {
    const auto* m = model();
    return m && m->gonghuiVo ? m->gonghuiVo->bid() : 0;
}

// Plain digits without grouping: 1234567 gives "1234567".
std::string number(std::int64_t value) {
    return std::to_string(value);
}

}  // namespace view::guild
