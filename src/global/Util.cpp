#include "global/Util.h"

#include "global/FlowTextService.h"
#include "global/TableReader.h"

namespace global {

std::string Util::languageText(std::string_view key) {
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
    for (std::size_t i = 0; i < params.size(); ++i) {
        if (i) url += '&';
        url += params[i].first;
        url += '=';
        url += params[i].second;
    }
    return url;
}

}  // namespace global
