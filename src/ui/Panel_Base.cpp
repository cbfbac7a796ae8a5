/*
 * Builds a tab page in a fixed order, once per object: a cleared page cannot be built again, as
 * built_ stays set.
 */
#include "ui/Panel_Base.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ViewBuild.h"

namespace ui {

Panel_Base::Panel_Base() = default;
Panel_Base::~Panel_Base() = default;

void Panel_Base::build() {
    if (built_) return;
    built_ = true;
    m_container = std::make_shared<rt::Sprite>();
    m_panelMaterial = rt::ClipLibrary::create(panelClassName());
    m_container->addChild(m_panelMaterial);
    // The hooks run after the art is in the container, so overrides can use both.
    initModule();
    registerEvent();
    setShow();
}

void Panel_Base::update() {}

void Panel_Base::clear() {
    removeRecordedListeners();
    // Null when the page was never built; the container itself is kept, so the host can still
    // reach it after clear.
    if (m_container) m_container->removeChildren();
    if (m_panelMaterial) m_panelMaterial->removeChildren();
    m_panelMaterial.reset();
}

std::string Panel_Base::panelClassName() const {
    throw MustOverrideError();
}

void Panel_Base::initModule() {}
void Panel_Base::registerEvent() {}
void Panel_Base::setShow() {}

}  // namespace ui
