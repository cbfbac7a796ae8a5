/*
 * Builds a page from an art class and hands the web view, the button and the wait mask to a
 * WebContent. The order is build, setShow, then close: build needs the subclass's overrides,
 * setShow adds the page to a parent and starts the load, and close releases the content before
 * leaving the parent. Before build and after destory there is no content, and setShow does
 * nothing.
 */
#include "ui/WebPage.h"

#include <limits>

#include "global/GlobalRef.h"
#include "runtime/ClipLibrary.h"
#include "runtime/Graphics.h"
#include "runtime/MovieClip.h"
#include "runtime/Random.h"
#include "runtime/Runtime.h"
#include "runtime/TextField.h"
#include "ui/ExitGameControl.h"
#include "ui/FontField.h"
#include "ui/ViewBuild.h"
#include "ui/WebContent.h"

namespace ui {

WebPage::WebPage(bool noButton, bool dimmed) : _noButton(noButton), _dimmed(dimmed) {}

WebPage::~WebPage() = default;

std::string WebPage::getMaterialClass() const {
    throw MustOverrideError();
}

std::optional<std::string> WebPage::getPageUrl() {
    return std::nullopt;
}

void WebPage::build() {
    _art = rt::ClipLibrary::create(getMaterialClass());
    addChild(_art);
    _content = std::make_unique<WebContent>(*_art, [this] { close(); });
    if (auto title = _art->getChildByName<rt::TextField>("fnt_title")) _fnt_title = FontField::create(title);
    _content->showWait();
    if (_noButton)
        _content->hideOkButton();
    else
        _content->hideWaitIn(WebContent::WAIT_TIMEOUT);
    if (_dimmed) {
        graphics().beginFill(0x000000, 0.5);
        graphics().drawRect(0, 0, global::GlobalRef::width, global::GlobalRef::height);
        graphics().endFill();
    }
}

void WebPage::setShow(rt::DisplayObjectContainer& parent, const std::optional<std::string>& title) {
    if (!_content) return;
    ExitGameControl::setCouldExit(false);
    if (title && _fnt_title) _fnt_title->setText(*title);
    parent.addChild(shared_from_this());
    _content->show(getPageUrl());
}

void WebPage::close() {
    // The container may hold the last other reference, so this one keeps the page alive until
    // removeChild has returned.
    const auto keep = shared_from_this();
    destory();
    if (rt::DisplayObjectContainer* container = parent()) container->removeChild(*this);
}

void WebPage::destory() {
    if (_fnt_title) {
        _fnt_title->destory();
        _fnt_title.reset();
    }
    if (_content) {
        _content->destory();
        // Emptying the pointer makes a second destory skip this step.
        _content.reset();
    }
}

const std::string& WebPage::getRandomPix() {
    if (!_randomPix) {
        const auto bound = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
        // Epoch milliseconds 1700000000000 and a random 42 give "170000000000042".
        _randomPix = std::to_string(rt::epochMillis()) + std::to_string(rt::Random::below(bound));
    }
    return *_randomPix;
}

}  // namespace ui
