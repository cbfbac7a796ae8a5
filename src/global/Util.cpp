/*
 * Helpers shared by the globals: language texts, floating texts, query strings, and the swapping
 * and placing of display objects.
 */
#include "global/Util.h"

#include "global/FlowTextService.h"
#include "global/TableReader.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/UrlVariables.h"

namespace global {

std::string Util::languageText(std::string_view key) {
    // Without a reader or a matching row the key itself is returned, so a missing text shows up as
    // its key.
    if (const TableReader* tables = TableReader::installed())
        if (auto text = tables->getLanguageById(key)) return *text;
    return std::string(key);
}

void Util::showFlow(const std::string& text) {
    FlowTextService::current().showFlowText(text);
}

std::string Util::transArgToUrl(std::string_view address,
                                const std::vector<std::pair<std::string, std::string>>& params) {
    std::string url(address);
    if (params.empty()) return url;
    url += '?';
    // Names and values are escaped separately, so a "&" or "=" inside a value cannot split the
    // query. An empty value keeps its name: a=1 and an empty b on "page" give "page?a=1&b=".
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i) url += '&';
        url += rt::UrlVariables::escape(params[i].first);
        url += '=';
        url += rt::UrlVariables::escape(params[i].second);
    }
    return url;
}

void Util::replace(rt::DisplayObject& oldObject, const std::shared_ptr<rt::DisplayObject>& newObject) {
    rt::DisplayObjectContainer* parent = oldObject.parent();
    if (!parent || !newObject || newObject.get() == &oldObject) return;
    // Keep the old object alive while it is taken out.
    std::shared_ptr<rt::DisplayObject> keep = oldObject.shared_from_this();
    // The new object goes in at the old one's index before the old one is removed, so it takes
    // over the same place in the drawing order.
    parent->addChildAt(newObject, parent->getChildIndex(oldObject));
    parent->removeChild(oldObject);
}

void Util::reshapeAsRect(rt::DisplayObject& object, const rt::Rectangle& rect) {
    object.setX(rect.x);
    object.setY(rect.y);
    object.setWidth(rect.width);
    object.setHeight(rect.height);
}

}  // namespace global
