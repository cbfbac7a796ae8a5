/*
 * Makes a scene's art once from the class name a subclass gives, and later takes it down.
 */
#include "ui/Material_Base.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/CommonControlFun.h"
#include "ui/ViewBuild.h"

namespace ui {

Material_Base::Material_Base() = default;
Material_Base::~Material_Base() = default;

void Material_Base::build() {
    if (built_) return;
    built_ = true;
    m_windowMaterial = rt::ClipLibrary::create(windowMaterialName());
    addChild(m_windowMaterial);
    // Last, so that an override finds the art made and already on the display list.
    initModule();
}

void Material_Base::destory() {
    // Art that has moved to another parent is not cleared here; only this reference is dropped.
    if (m_windowMaterial && m_windowMaterial->parent() == this) {
        removeChild(*m_windowMaterial);
        CommonControlFun::clearMaterial(*m_windowMaterial);
    }
    m_windowMaterial.reset();
}

std::string Material_Base::windowMaterialName() const {
    throw MustOverrideError();
}

void Material_Base::initModule() {}

}  // namespace ui
