// A listener that writes what the value objects and the store fire into one
// list of lines, so a test can compare the whole sequence at once.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "gamevo/BaseVo.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/VoTable.h"

namespace gamevotest {

class VoLog {
public:
    // "<tag>.<attr>:<old>-><new>" per change, "<tag> update" per later fill.
    void watch(gamevo::BaseVo& vo, const std::string& tag) {
        vo.changAttr_SN.add([this, tag](std::string_view name, const gamevo::AttrValue& now,
                                        const gamevo::AttrValue& old, gamevo::BaseVo&) {
            lines.push_back(tag + "." + std::string(name) + ":" + gamevo::attrText(old) + "->" +
                            gamevo::attrText(now));
        });
        vo.update_SN.add([this, tag] { lines.push_back(tag + " update"); });
    }

    // "<class> [<key>,...]" per list signal, keys read through `keyOf`.
    template <class KeyOf>
    void watchLists(gamevo::GameVOManager& store, KeyOf keyOf) {
        store.arrayVoOP_SN.add(
            [this, keyOf](std::type_index, const gamevo::GameVOManager::TouchedList& touched) {
                std::string line = touched.empty() ? "?" : touched.front()->voTable().className();
                line += " [";
                for (std::size_t i = 0; i < touched.size(); ++i) line += (i ? "," : "") + keyOf(*touched[i]);
                lines.push_back(line + "]");
            });
    }

    std::vector<std::string> take() {
        std::vector<std::string> out;
        out.swap(lines);
        return out;
    }

    std::vector<std::string> lines;
};

// The key of a list element as text, whatever its class.
inline std::string keyText(const gamevo::BaseVo& vo) {
    const gamevo::VoTable& table = vo.voTable();
    for (const gamevo::AttrInfo& a : table.attrs())
        if (a.name == table.keyAttr()) return gamevo::attrText(a.get(vo));
    return "-";
}

}  // namespace gamevotest
