// Every row class against one list of its table's fields, in class order,
// each with its type (i 32-bit integer, r 64-bit real, t text): a misspelt
// or misplaced field fails here instead of reading as empty.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <type_traits>

#include "xmldata/XMLDataManager.h"

namespace {

using namespace xmldata;

// The fields of each table as its documents name them.
const std::map<std::string, std::string>& expectedFields() {
    // Each text must equal what fieldsOf builds, character for character: name, colon, type
    // letter, and one space between fields. Neighbouring literals are joined with nothing added,
    // so a piece that continues on the next line has to end in a space. Case and spelling count
    // too, as with `Order:i` beside `type:i` in story, or `bouns_cash` beside `bonus_money` in
    // denglu. So does direction: copy runs from monster15 down to monster1, while copy_maoxian
    // runs upwards. If a table were entered twice, the map would keep one entry and ignore the
    // other without a message.
    static const std::map<std::string, std::string> fields = {
        {"banghui_chuangjian",
         "id:i lv:i money:i cash:i default_password:i default_xuanyan:t default_gonggao:t"},
        {"banghui_guangong_reward",
         "id:i guangong_lv:i title_desc:t reward_tili:i reward_shengwang:i reward_tongqian:i "
         "cost_gongxian:i"},
        {"banghui_icon", "id:i type:i img_name:t"},
        {"banghui_jianzhulvup",
         "id:i banghui_dating:i banghui_renshu:i banghui_shangcheng:i banghui_guangongmiao:i"},
        {"banghui_juanxian", "id:i title:t cost:i type:t get_banghuijianshe:i get_gerengongxian:i"},
        {"banghui_shangcheng",
         "id:i name:t item_type:t item_id:i item_num:i price_type:t price:i limit:i shangchen_lv:i"},
        {"banghui_shangchengzhenpin",
         "id:i name:t item_type:t item_id:i item_num:i price_type:t price:i limit:i shangchen_lv:i weight:i"},
        {"banghuizhan_reward",
         "id:i reward_shengwang:i reward_money:i reward_item:t reward_card:t banghuizhan_buff_percent:r "
         "desc:t reward_cash:i"},
        {"boss",
         "id:i name:t monster:i monster_list:t start_time:t end_time:t reward_shengwang:i reward_cash:i "
         "reward_money:i reward_exp:i reward_item:i reward_item_num:i desc:t"},
        {"canbai", "id:i day:i desc:t item:i skill:i pet:i equip:i reward_money:i"},
        {"chiyou", "id:i chouqu_canshu:r jinhua_canshu:r"},
        {"chongzhi",
         "id:i ios_id:t rmb:i cash:i desc:t name:t add_extra:i product_id:i tree:i add:t icon:t ids:t "
         "shenmilibao:i"},
        {"chongzhilibao",
         "id:i name:t bonus_money:i bouns_cash:i bouns_item_id:i bouns_item_num:i bouns_kapai_id:i "
         "bouns_pet_id:i desc:t image:t"},
        {"chouka", "id:i pro:r"},
        {"cloth", "id:i image_1:t image_2:t talk:t"},
        {"const", "id:t value:r desc:t"},
        {"const_backend", "id:t value:t desc:t"},
        {"copy",
         "id:i name:t reward_money:i reward_exp:i cost_tili:i drop_cash:i probability_cash:r drop_item:i "
         "probability_item:r drop_card:i probability_card:r story_id:i limit_num:i hard_lv:i monster15:i "
         "monster14:i monster13:i monster12:i monster11:i monster10:i monster9:i monster8:i monster7:i "
         "monster6:i monster5:i monster4:i monster3:i monster2:i monster1:i"},
        {"copy_box",
         "id:i tag:t probability:r reward_item:i reward_item_num:i reward_cash:i reward_money:i price_type:t "
         "price:i icon:t image:t image_name:t language:t"},
        {"copy_maoxian",
         "id:i tag:i name:t step:i cost_yongqi:i reward_exp:i reward_money:i reward_base_exp:i "
         "reward_base_money:i drop_cash:i weight_cash:i drop_card:i weight_card:i drop_item:i monster1:i "
         "weight_item:i monster2:i monster3:i monster4:i monster5:i monster6:i monster7:i monster8:i "
         "monster9:i monster10:i monster11:i monster12:i monster13:i monster14:i monster15:i"},
        {"daily_task", "id:i task_name:t desc:t target_num:i score:i guide_type:t"},
        {"daily_task_reward",
         "id:i target_score:i reward_desc:t bonus_money:i bouns_cash:i bouns_item_id:i bouns_item_num:i "
         "bouns_kapai_id:i bouns_kapai_num:i"},
        {"denglu",
         "id:i name:t bonus_money:i bouns_cash:i bouns_item_id:i bouns_item_num:i bouns_kapai_id:i "
         "bouns_pet_id:i desc:t image:t"},
        {"equip",
         "id:i name:t type:t icon:t star:i money_price:i cash_price:i atk:i atk_up:i def:i def_up:i hp:i "
         "hp_up:i speed:i speed_up:i baoji:r shanbi:r desc:t xilianshi_price:i"},
        {"equipDazao",
         "id:i name:t type:t cailiao1:i cailiao1_num:i cailiao2:i cailiao2_num:i cailiao3:i cailiao3_num:i "
         "price:i"},
        {"equipEnhance",
         "id:i desc:t money_price:i sell_price:i star1:r star2:r star3:r star4:r star5:i qianghua_baoji:r "
         "qianghua_success:r fail_money:i need_lv:i"},
        {"expression", "id:t expression:t desc:t"},
        {"gongneng_kaiguan", "id:i name:t status:i"},
        {"huodong", "id:i priority:i type:t name:t desc:t time:i kaifu:i icon:t"},
        {"huodong_caishenxiafan", "id:i cost_cash:i reward_min:i reward_max:i"},
        {"huodong_chongzhi",
         "id:i chongzhi_cash:i item_id:t item_num:t kapai_id:i kapai_num:i reward_desc:t cash:i money:i"},
        {"huodong_chouka", "id:i base_card:i name:t star:i weight:r"},
        {"huodong_guaguale",
         "id:i item_type:i reward_type:t item_id:i item_num:i cash:i money:i drop_weight:i"},
        {"huodong_jifenshangcheng",
         "id:i name:t desc:t item_type:t item_id:i item_num:i price_type:t price:i"},
        {"huodong_lv", "id:i lv:i item_id:t item_num:t cash:i money:i"},
        {"huodong_shenmibaoxiang",
         "id:i baoxiang_name:t drop_num_for_onece:i baoxiang_price:i drop_type_list:t drop_id_list:t "
         "drop_num_list:t drop_pro_list:t desc:t kaifang:i"},
        {"huodong_shouji_duihuan",
         "id:i shouji_id:i shouji_name:t shouji_num:i duihuan_id:i duihuan_type:t duihuan_name:t "
         "duihuan_num:i shouji_wupin:i active:i"},
        {"huodong_shouji_npc", "id:i desc:t"},
        {"huodong_zhuanpan",
         "id:i name:i reward_type:t item_id:i item_num:i cash:i money:i need_type:t need_num:i "
         "server_need_num:i"},
        {"huodongzongpeizhi", "id:i type:t plat:t server:t icon:t name:t desc:t args:i kaifang:i"},
        {"init", "id:i name:t card:i image:t wuxing:i skill:i"},
        {"item",
         "id:i name:t effect:t star:i icon:t desc:t type:t vip_limit:i buyable:i sellable:i sell_type:t "
         "sell_price:i price_type:t price:i tag:t"},
        {"jiban", "id:i name:t kapai_id:t atk:r def:r hp:r speed:r desc_shuxing:t desc:t"},
        {"jifenshangcheng", "id:i name:t desc:t item_type:t item_id:i item_num:i price_type:t price:i"},
        {"jihua", "id:i cash:i name:t lv_limit:i desc:t icon:t"},
        {"jinhua", "id:i card_id_1:i card_id_2:i card_id_3:i card_id_4:i"},
        {"jinkuang", "id:i name:t star:i chanliang:i image:t zhu:i vip_limit:i fushu:t type:i"},
        {"jinkuangrukou", "id:i name:t desc:t type:i image:t rank:t"},
        {"kapai",
         "id:i base_card:i jinhua_card:i promote_id:i promote_need_id:i kapai:t kapai_touxiang:t "
         "if_limited:i name:t hp:i atk:i def:i speed:i hp_up:i atk_up:i def_up:i speed_up:i tag:t star:i "
         "promote_need_num:i promote_zhuansheng_num:i lv_init:i lv_max:i exp_base:i hecheng_price:i "
         "sell_price:i jinhua_price:i weight:r need_suipian:i hun:i lianhua:i kapai_touxiangkuang:t "
         "kapai_dikuang:t fight_dikuang:t desc:t"},
        {"kapai_exp", "id:i star1:i star2:i star3:i star4:i star5:i"},
        {"language", "id:t value:t"},
        {"level",
         "id:i exp:i tili:i yongqi:i meili:i chikashu:i xuanxiu:i yaoqianshu:i friend:i chuzhen:i "
         "pet_count:i xilian_money:i"},
        {"libao",
         "id:i name:t bonus_money:i bouns_cash:i bouns_item_id:i bouns_item_num:i bouns_kapai_id:i "
         "bouns_kapai_num:i bouns_pet_id:i"},
        {"loadingtip", "id:i tips:t"},
        {"lveduo_pro", "id:i pro:r desc:t color:t"},
        {"mail", "id:i type_desc:t image:t"},
        {"map", "id:i name:t need_lv:i need_map:i"},
        {"map_maoxian", "id:i name2:t name1:t desc1:t desc2:t tag:i"},
        {"monster",
         "id:i name:t star:i atk:i def:i hp:i speed:i wuxing:i baoji:r shanbi:r skill1:i skill2:i skill3:i "
         "lv:i monster:t monster_touxiang:t fight_dikuang:t kapai_touxiangkuang:t"},
        {"monvta",
         "id:i name:t reward_money:i desc:t drop_item1:i drop_item1_num:i drop_item2:i drop_item2_num:i "
         "monster15:i monster14:i monster13:i monster12:i monster11:i monster10:i monster9:i monster8:i "
         "monster7:i monster6:i monster5:i monster4:i monster3:i monster2:i monster1:i monster_view:i"},
        {"name", "id:i name1:t name2:t name3:t"},
        {"nvpu",
         "id:i level:i need_level:i name:t money_num:i chanmian_cishu:i chanmian_huifu:i cost_lv_up:i "
         "cost_lv_up_cash:i"},
        {"pet",
         "id:i name:t image:t icon:t star:i desc:t wuxing:t atk:r atk_up:r def:r def_up:r hp:r hp_up:r "
         "speed:r speed_up:r cash_price:i probability_chushi:r fangsheng_num:i"},
        {"pet_upgrade", "id:i desc:t money_price:i item_id:i item_num:i pro:r base:i"},
        {"platinfo",
         "name:t monster:i monster_list:t id:i plat_name:t pingtai:t share_image:t download_url:t"},
        {"push", "id:i time:t language:t"},
        {"qiyuan", "id:i weight:i vip_limit:i kaiqi:i"},
        {"qiyuan_suipian", "id:i item_id:i weight:i"},
        {"qq", "id:i tag:t qq:t"},
        {"rank",
         "id:i name:t reward_shengwang:i reward_money:i reward_exp:i reward_item:i reward_item_num:i "
         "box_money:i box_item:i box_item_num:i box_font_color:r box_image:t desc:t"},
        {"reward_box", "id:i name:t type:t type_id:i jin_box:i yin_box:i tong_box:i"},
        {"robot", "id:i name:t lv:i monster1:i monster2:i monster3:i monster4:i monster5:i lveduo_pro:r"},
        {"server_type", "id:i name:t type:i desc:t"},
        {"serverlist", "id:i name:t serverUrl:t show_flag_ios:i show_flag_android:i"},
        {"shengji",
         "id:i name:t bonus_money:i bouns_cash:i bouns_item_id:i bouns_item_num:i bouns_kapai_id:i "
         "bouns_pet_id:i desc:t image:t"},
        {"shengwang", "id:i name:t desc:t item_type:t item_id:i item_num:i price_type:t price:i limit:i"},
        {"shenmishangdian",
         "id:i name:t desc:t item_type:t item_id:i item_num:i weight:i price_type:t price:i"},
        {"shilianmonv", "id:i item_id:i weight:i"},
        {"shoulan", "id:i level:i cash:i"},
        {"skill",
         "id:i name:t color:t desc:t pro:r pro_up:r effect_value:r effect_value_up:r view_effect:i "
         "view_effect_up:i cost_money:i swc:t type:t icon:t suipian1:i suipian2:i suipian3:i suipian4:i "
         "time_type:i effect_type:i base_pro:i star:i sell_type:t sell_price:i sound:t"},
        {"skill_upgrade", "id:i desc:t money_price:i need_pro:i"},
        {"sound", "id:i name:t sound:t desc:t"},
        {"story",
         "id:i copy_id:i type:i Order:i dialog:t Name:t emotion:t Position:i Pic:t Confirm:i GuideTalk:i "
         "SoundEffect:t"},
        {"teshumeiren", "id:i card_id:i card_id_back:t weight:i"},
        {"tili", "id:i item:i"},
        {"tuangou", "id:i item_type:t item_id:i weight:i price_type:t price:i"},
        {"tujian",
         "id:i name:t need_card_ids:t reward_cash:i reward_money:i reward_item_ids:i reward_item_nums:i "
         "reward_card_ids:i reward_pet_ids:i reward_skill_ids:i desc:t"},
        {"vip",
         "id:i name:t chikashu:i tili_item_limit:i desc1:t desc2:t monvt_cishu:i desc3:t desc4:t "
         "cash_limit:i lv_limit:i icon:t reward_money:i reward_item1:i reward_item_num1:i reward_item2:i "
         "reward_item_num2:i desc5:t"},
        {"wuxing", "id:i desc:t kezhi:i kezhi_var:r beike:i beike_var:r putong:i image:t"},
        {"xilian",
         "id:i shangxian:i shangxian_up:i cost_money:i cost_cash:i cost_shi:i xilian_shi:t xilian_money:t "
         "xilian_cash:t xilian_shi_desc:t xilian_money_desc:t xilian_cash_desc:t"},
        {"xinshouyindao", "id:i target:t desc:t"},
        {"xinshouyindao_lv", "id:i target:t desc:t"},
        {"xitonggonggao", "id:i name:t type:i param:t desc:t"},
        {"yingxiongbang",
         "id:i reward_shengwang:i reward_cash:i reward_money:i reward_exp:i reward_item:i reward_item_num:i "
         "reward_card:i rank:t"},
        {"yunshi", "id:i desc1:t desc2:t desc3:t weight:r probability_xishu:r"},
        {"zhaomuchongzhi_reward",
         "id:i chongzhi_cash:i item_id:t item_num:t kapai_id:i kapai_num:i reward_desc:t"},
        {"zhaomudengji_reward", "id:i lv:i item_id:t item_num:t cash:i money:i desc:t"},
    };
    // The map is built on the first call and lives until the program ends, so the reference stays
    // valid and the calls inside the loops below do not build it again.
    return fields;
}

// Writes a row class in the same form as the list above, so that the two can be compared as plain
// texts: Node_banghui_icon has to give "id:i type:i img_name:t". It reads only the schema and
// needs no row object. Row must offer a static schema() whose fields each carry a name and a
// variant of member pointers.
template <class Row>
std::string fieldsOf() {
    std::string out;
    // The fields come out in the order in which the schema holds them, and that order becomes part
    // of the text. Two fields that change places therefore make the comparison fail, even when
    // their names and types are right.
    for (const auto& field : Row::schema().fields()) {
        // The space goes before each field but the first. A trailing space would make each
        // comparison with the list fail.
        if (!out.empty()) out += ' ';
        out += field.name;
        out += ':';
        // The letter comes from the type of the member that the pointer refers to, so it follows
        // the declaration in the row class. std::declval is used only inside decltype, so no Row
        // is created there. The expression has a reference type, which is_same_v would not take as
        // equal to int or double, hence remove_cvref_t. The lambda is instantiated for each
        // alternative of the variant, and every instance has to return the same type, here char.
        out += std::visit(
            [](auto member) {
                using T = std::remove_cvref_t<decltype(std::declval<Row>().*member)>;
                // Only int and double are told apart by name. Any other member type falls through
                // to 't', so a field of a further numeric type would be written as text and would
                // fail against an 'i' or 'r' in the list.
                if constexpr (std::is_same_v<T, int>)
                    return 'i';
                else if constexpr (std::is_same_v<T, double>)
                    return 'r';
                else
                    return 't';
            },
            field.member);
    }
    // A schema without fields gives the empty text, which matches no entry in the list.
    return out;
}

// Compares in both directions: each listed table must have a row class with the same text, and
// each row class must be in the list. A table added on one side only is therefore reported by
// name. The expectations do not stop at the first failure, so one run shows every table that
// differs.
TEST(RowClassFields, EveryRowClassHasItsTablesFieldsInOrderWithTheirTypes) {
    std::map<std::string, std::string> actual;
// For equip this expands to actual["equip"] = fieldsOf<Node_equip>();. The parameters Cap and Key
// are not used here but have to be present, because XMLDATA_ALL_TABLES passes three arguments for
// each table. A name such as const works although it is a keyword, since the preprocessor only
// turns it into a string or pastes it onto Node_. The macro is undefined right after its use, so
// the name does not stay in force for the rest of the file.
#define XMLDATA_FIELDS_OF_(table, Cap, Key) actual[#table] = fieldsOf<Node_##table>();
    XMLDATA_ALL_TABLES(XMLDATA_FIELDS_OF_)
#undef XMLDATA_FIELDS_OF_
    for (const auto& [table, fields] : expectedFields()) {
        // find() is used rather than operator[], which would insert an empty entry for a missing
        // table. That entry would then be counted in the size check at the end and walked by the
        // second loop as if it were a row class.
        auto it = actual.find(table);
        if (it == actual.end()) {
            ADD_FAILURE() << table << " has no row class";
            // The iterator is at the end here and must not be dereferenced, so the loop moves on
            // to the next table once the failure has been recorded.
            continue;
        }
        // On a mismatch both texts are printed in full, so a renamed, moved or retyped field can
        // be found by laying one beside the other.
        EXPECT_EQ(it->second, fields) << "row class Node_" << table;
    }
    // The other direction: a row class that the macro names but the list lacks would go unnoticed
    // in the loop above, which visits only listed tables.
    for (const auto& [table, fields] : actual)
        EXPECT_TRUE(expectedFields().count(table)) << "Node_" << table << " is not in the list";
    // Once both loops pass, the two sides hold the same tables, but a table removed from both
    // would still get through them. The fixed number catches that, and it has to be changed
    // whenever a table is added or dropped. The u suffix keeps the comparison with size() between
    // unsigned values.
    EXPECT_EQ(actual.size(), 97u);
}

// The key is text in the four settings tables and an integer everywhere else.
TEST(RowClassFields, KeysAreTextOnlyInTheSettingsTables) {
// Two expectations for each table. The first compares two truth values, so it fails both when a
// settings table has a key that is not text and when another table has a text key: for language
// both sides are true, for equip both are false. It would accept any type other than text for the
// remaining tables, which is why the second ties the member to the exact Key type given in the
// macro list. The extra parentheses around is_same_v are needed, because its comma would otherwise
// split the argument of the gtest macro. Each line but the last must end in its backslash.
#define XMLDATA_KEY_OF_(table, Cap, Key)                                                   \
    EXPECT_EQ((std::is_same_v<decltype(Node_##table::id), std::string>),                   \
              (std::string(#table) == "const" || std::string(#table) == "const_backend" || \
               std::string(#table) == "expression" || std::string(#table) == "language"))  \
        << #table;                                                                         \
    EXPECT_TRUE((std::is_same_v<decltype(Node_##table::id), Key>)) << #table;
    // All the expansions land in this one test body. Each ends in its own semicolon, so they
    // follow one another as separate statements, and the table name streamed into each expectation
    // tells which one failed.
    XMLDATA_ALL_TABLES(XMLDATA_KEY_OF_)
#undef XMLDATA_KEY_OF_
}

}  // namespace
