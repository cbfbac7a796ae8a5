// The hub's page class per event type. A page feature appends its line.
#include "ui/ViewBuild.h"
#include "view/huodong/HuodongGames.h"
#include "view/huodong/HuodongPages.h"
#include "view/huodong/HuodongTierPages.h"
#include "view/huodong/MDI_HuodongNew.h"

namespace view {

namespace {

// Maps an event type's name to a function that builds its page, so the hub can create a page from
// the string alone. Instances of one template give the page classes a common function signature; a
// new type needs only its entry here.
template <class Page>
std::shared_ptr<ui::Base_Item> page() {
    return ui::newView<Page>();
}

}  // namespace

const std::map<std::string, MDI_HuodongNew::ItemClass, std::less<>>& MDI_HuodongNew::ItemClassDic() {
    // Built on the first call and shared afterwards, so the returned reference stays valid.
    static const std::map<std::string, ItemClass, std::less<>> classes = {
        {"canbai", &page<Item_New_Canbai>},         {"tili", &page<Item_New_Tili>},
        {"chongji", &page<Item_New_Chongji>},       {"chongzhi", &page<Item_New_Chongzhi>},
        {"canbai", &page<Item_New_Canbai>},         {"tili", &page<Item_New_Tili>},
        {"guaguale", &page<Item_Huodong_Guaguale>}, {"laba", &page<Item_Huodong_Laba_HuodongWindow>},
        {"fanpai", &page<Item_Huodong_Chouka>},     {"zhuanpan", &page<Item_Huodong_Zhuanpan>},
    };
    return classes;
}

}  // namespace view
