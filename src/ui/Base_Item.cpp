/*
 * Carries a row from build() through setData() to destory(); build() is kept out of the
 * constructor because its hooks are virtual and a constructor would reach only the base versions.
 */
#include "ui/Base_Item.h"

#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/CommonControlFun.h"
#include "ui/ViewBuild.h"

namespace ui {

Base_Item::Base_Item() = default;
Base_Item::~Base_Item() = default;

void Base_Item::build() {
    if (built_) return;
    // Set before the work starts, so a build() called from within one of the hooks returns at
    // once.
    built_ = true;
    m_mc = rt::ClipLibrary::create(itemClassName());
    addChild(m_mc);
    // The art must be in place first because initModule() wraps its children; registerEvent()
    // follows so that it can listen on the wrapped parts.
    initModule();
    registerEvent();
}

void Base_Item::setData(const std::any& data) {
    m_data = data;
    setShow();
}

void Base_Item::setParam(const std::any& param) {
    m_param = param;
}

void Base_Item::destory() {
    removeRecordedListeners();
    m_data.reset();
    m_param.reset();
    removeChildren();
    // m_mc still holds the art after removeChildren(), so it can be cleared before this reference
    // goes. The test covers a row that was never built.
    if (m_mc) CommonControlFun::clearMaterial(*m_mc);
    m_mc.reset();
}

std::string Base_Item::itemClassName() const {
    throw MustOverrideError();
}

void Base_Item::initModule() {}
void Base_Item::registerEvent() {}
void Base_Item::setShow() {}

}  // namespace ui
