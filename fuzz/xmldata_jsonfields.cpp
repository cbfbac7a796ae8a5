// Table columns that hold JSON (id lists, count objects, effect objects) read
// from arbitrary text: no reader may crash, hang or throw on any of it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzTarget.h"
#include "xmldata/JsonText.h"
#include "xmldata/tables/AllTables.h"

using namespace xmldata;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);

    auto ints = jsonIntList(text);
    jsonIntArray(text);
    jsonTextList(text);
    jsonIdCounts(text);
    jsonIntMember(text, "exp");
    pairLists(ints, jsonIntList(text));

    Node_item item;
    item.tag = "card_suipian";
    item.effect = text;
    cardFragmentOf(item);

    Node_jinkuangrukou area;
    area.rank = text;
    mineAreaOpen(area, 5);

    auto heroine = std::make_shared<Node_teshumeiren>();
    heroine->card_id_back = text;
    RowIndex<Node_teshumeiren, int> heroines;
    for (int id : ints) heroines[id] = heroine;
    teshuSlots(heroines, text);

    Node_huodong_shenmibaoxiang chest;
    chest.drop_type_list = chest.drop_id_list = chest.drop_num_list = text;
    baoxiangPrizes(chest, ints);

    Node_boss boss;
    boss.start_time = boss.end_time = text;
    bossWindowHolds(boss, 12 * 3600000);
    return 0;
}
