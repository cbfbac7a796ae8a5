/*
 * Carries a main scene from construction to removal. build assembles the container once,
 * openWindow stores the two arguments before its hooks run, and closeWindow takes everything apart
 * and reports to the manager last. Subclasses act through the hooks, which do nothing here.
 */
#include "ui/Wnd_Base.h"

#include "runtime/Sprite.h"
#include "ui/Material_Base.h"
#include "ui/ModalMask.h"
#include "ui/WindowManager_New.h"

namespace ui {

Wnd_Base::Wnd_Base() = default;
Wnd_Base::~Wnd_Base() = default;

// The blocker is added before the material so that it lies beneath it, and initOther comes last
// because it may use both.
void Wnd_Base::build() {
    if (built_) return;
    built_ = true;
    m_container = std::make_shared<rt::Sprite>();
    m_windowMaterial = windowClassName()();
    if (isNeedBlock()) m_blocker = m_container->addChild(newModalMask());
    m_container->addChild(m_windowMaterial);
    initOther();
}

ViewClass<Material_Base> Wnd_Base::windowClassName() const {
    throw MustOverrideError();
}

bool Wnd_Base::isNeedBlock() const {
    return false;
}

void Wnd_Base::openWindow(WindowManager_New&, const std::any& first, const std::any& second) {
    m_arg1 = first;
    m_arg2 = second;
    excuteBeforeOpen();
    excuteAfterOpen();
}

void Wnd_Base::closeWindow(rt::Event*) {
    if (closed_) return;
    // Set before the hooks run, so a hook that calls closeWindow again returns at once.
    closed_ = true;
    const std::shared_ptr<Wnd_Base> keep = weak_from_this().lock();
    removeRecordedListeners();
    // Both close hooks run while the arguments, the container and the material are still in place;
    // they are released only afterwards.
    excuteBeforeClose();
    excuteAfterClose();
    m_arg1.reset();
    m_arg2.reset();
    if (m_blocker && m_blocker->parent()) m_blocker->parent()->removeChild(*m_blocker);
    if (m_container) {
        m_container->removeChildren();
        if (auto* parent = m_container->parent()) parent->removeChild(*m_container);
    }
    m_windowMaterial.reset();
    WindowManager_New::getInstance().closeComplete(*this);
}

void Wnd_Base::initOther() {}
void Wnd_Base::excuteBeforeOpen() {}
void Wnd_Base::excuteAfterOpen() {}
void Wnd_Base::excuteBeforeClose() {}
void Wnd_Base::excuteAfterClose() {}

}  // namespace ui
