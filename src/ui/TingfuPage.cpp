#include "ui/TingfuPage.h"

#include "global/UrlConfig.h"

namespace ui {

namespace {

std::shared_ptr<TingfuPage>& instance() {
    static std::shared_ptr<TingfuPage> page;
    return page;
}

}  // namespace

std::shared_ptr<TingfuPage> TingfuPage::getInstance() {
    if (!instance()) instance() = std::make_shared<TingfuPage>();
    return instance();
}

bool TingfuPage::exists() {
    return static_cast<bool>(instance());
}

void TingfuPage::reset() {
    instance().reset();
}

TingfuPage::TingfuPage() {
    build();
}

void TingfuPage::destory() {
    WebPage::destory();
    if (instance().get() == this) {
        // The slot may be the last owner; the caller's page lives to the end of the call.
        const std::shared_ptr<TingfuPage> keep = std::move(instance());
    }
}

std::string TingfuPage::getMaterialClass() const {
    return ART_CLASS;
}

std::optional<std::string> TingfuPage::getPageUrl() {
    if (!global::UrlConfig::weihuUrl) return std::nullopt;
    return *global::UrlConfig::weihuUrl + "?" + getRandomPix();
}

}  // namespace ui
