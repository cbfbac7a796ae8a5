/*
 * Builds a widget's art, with an optional dimmer beneath it, and takes both apart again, relying
 * on the order in which children are added to decide which lies on top.
 */
#include "ui/Base_Mc.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/CommonControlFun.h"
#include "ui/ModalMask.h"
#include "ui/ViewBuild.h"

namespace ui {

Base_Mc::Base_Mc() = default;
Base_Mc::~Base_Mc() = default;

void Base_Mc::build() {
    if (built_) return;
    built_ = true;
    // Later children are drawn over earlier ones, so a blocker added after the art would cover it.
    if (isNeedBlock()) m_blocker = addChild(newModalMask());
    m_mc = rt::ClipLibrary::create(mcClassName());
    addChild(m_mc);
    initModule();
    registerEvent();
}

void Base_Mc::destory() {
    // Removed from whichever parent it has now, since removeChildren() below reaches it only while
    // it is still a child of this object.
    if (m_blocker && m_blocker->parent()) m_blocker->parent()->removeChild(*m_blocker);
    m_blocker.reset();
    removeRecordedListeners();
    m_data.reset();
    removeChildren();
    if (m_mc) CommonControlFun::clearMaterial(*m_mc);
    m_mc.reset();
}

std::string Base_Mc::mcClassName() const {
    throw MustOverrideError();
}

bool Base_Mc::isNeedBlock() const {
    return false;
}

void Base_Mc::initModule() {}
void Base_Mc::registerEvent() {}
void Base_Mc::setShow() {}

}  // namespace ui
