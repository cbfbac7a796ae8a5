/*
 * Builds a popup window around a WebContent that works on the window's art and closes the window
 * through a callback. The content is made in build and goes away in destory, before the art it
 * refers to.
 */
#include "ui/Wnd_WebPage.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ViewBuild.h"
#include "ui/WebContent.h"

namespace ui {

Wnd_WebPage::Wnd_WebPage(WindowParams params, bool noButton)
    : _WindowBase(std::move(params)), _noButton(noButton) {}

// Defined here, where WebContent is a complete type, as the unique_ptr needs in order to delete
// it.
Wnd_WebPage::~Wnd_WebPage() = default;

std::string Wnd_WebPage::getMaterialClass() const {
    throw MustOverrideError();
}

std::optional<std::string> Wnd_WebPage::getPageUrl() const {
    return std::nullopt;
}

void Wnd_WebPage::build() {
    auto art = rt::ClipLibrary::create(getMaterialClass());
    // Replaces the empty sprite made by _WindowBase; the art joins the display list when the
    // window reaches the stage.
    _scene = art;
    _content = std::make_unique<WebContent>(*art, [this] { close(); });
    _content->show(getPageUrl());
    _content->showWait();
    if (_noButton)
        _content->hideOkButton();
    else
        _content->hideWaitIn(WebContent::WAIT_TIMEOUT);
}

void Wnd_WebPage::destory() {
    if (_content) {
        _content->destory();
        _content.reset();
    }
    _WindowBase::destory();
}

}  // namespace ui
