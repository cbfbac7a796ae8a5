// Row classes of the tables that serve the client's own machinery: server
// list, loading tips, names, sounds, reminders, switches, notices, tutorial.
#pragma once

#include <string>

#include "xmldata/RowClass.h"

namespace xmldata {

#define NODE_SERVERLIST_FIELDS(F) \
    F(int, id) F(std::string, name) F(std::string, serverUrl) F(int, show_flag_ios) F(int, show_flag_android)
XMLDATA_ROW(Node_serverlist, NODE_SERVERLIST_FIELDS)

#define NODE_LOADINGTIP_FIELDS(F) F(int, id) F(std::string, tips)
XMLDATA_ROW(Node_loadingtip, NODE_LOADINGTIP_FIELDS)

#define NODE_NAME_FIELDS(F) F(int, id) F(std::string, name1) F(std::string, name2) F(std::string, name3)
XMLDATA_ROW(Node_name, NODE_NAME_FIELDS)

#define NODE_SOUND_FIELDS(F) F(int, id) F(std::string, name) F(std::string, sound) F(std::string, desc)
XMLDATA_ROW(Node_sound, NODE_SOUND_FIELDS)

// `time` is a local time of day, "hh:mm:ss" with minutes and seconds optional.
#define NODE_PUSH_FIELDS(F) F(int, id) F(std::string, time) F(std::string, language)
XMLDATA_ROW(Node_push, NODE_PUSH_FIELDS)

#define NODE_INIT_FIELDS(F) \
    F(int, id) F(std::string, name) F(int, card) F(std::string, image) F(int, wuxing) F(int, skill)
XMLDATA_ROW(Node_init, NODE_INIT_FIELDS)

#define NODE_QQ_FIELDS(F) F(int, id) F(std::string, tag) F(std::string, qq)
XMLDATA_ROW(Node_qq, NODE_QQ_FIELDS)

#define NODE_GONGNENG_KAIGUAN_FIELDS(F) F(int, id) F(std::string, name) F(int, status)
XMLDATA_ROW(Node_gongneng_kaiguan, NODE_GONGNENG_KAIGUAN_FIELDS)

// `param` is a JSON array of argument kinds; `desc` holds the "#V<n>#" markers.
#define NODE_XITONGGONGGAO_FIELDS(F) \
    F(int, id) F(std::string, name) F(int, type) F(std::string, param) F(std::string, desc)
XMLDATA_ROW(Node_xitonggonggao, NODE_XITONGGONGGAO_FIELDS)

#define NODE_MAIL_FIELDS(F) F(int, id) F(std::string, type_desc) F(std::string, image)
XMLDATA_ROW(Node_mail, NODE_MAIL_FIELDS)

#define NODE_XINSHOUYINDAO_FIELDS(F) F(int, id) F(std::string, target) F(std::string, desc)
XMLDATA_ROW(Node_xinshouyindao, NODE_XINSHOUYINDAO_FIELDS)

#define NODE_XINSHOUYINDAO_LV_FIELDS(F) F(int, id) F(std::string, target) F(std::string, desc)
XMLDATA_ROW(Node_xinshouyindao_lv, NODE_XINSHOUYINDAO_LV_FIELDS)

// The one row class whose key is not its first field.
#define NODE_PLATINFO_FIELDS(F)  \
    F(std::string, name)         \
    F(int, monster)              \
    F(std::string, monster_list) \
    F(int, id)                   \
    F(std::string, plat_name)    \
    F(std::string, pingtai)      \
    F(std::string, share_image)  \
    F(std::string, download_url)
XMLDATA_ROW(Node_platinfo, NODE_PLATINFO_FIELDS)

#define NODE_SERVER_TYPE_FIELDS(F) F(int, id) F(std::string, name) F(int, type) F(std::string, desc)
XMLDATA_ROW(Node_server_type, NODE_SERVER_TYPE_FIELDS)

// (table, table name with a capital first letter, key type), in two lists
// whose storage two sources define, so that neither unit grows heavy.
#define XMLDATA_SYSTEM_TABLES_1(X)             \
    X(gongneng_kaiguan, Gongneng_kaiguan, int) \
    X(init, Init, int)                         \
    X(loadingtip, Loadingtip, int)             \
    X(mail, Mail, int)                         \
    X(name, Name, int)                         \
    X(platinfo, Platinfo, int)                 \
    X(push, Push, int)

#define XMLDATA_SYSTEM_TABLES_2(X)             \
    X(qq, Qq, int)                             \
    X(server_type, Server_type, int)           \
    X(serverlist, Serverlist, int)             \
    X(sound, Sound, int)                       \
    X(xinshouyindao, Xinshouyindao, int)       \
    X(xinshouyindao_lv, Xinshouyindao_lv, int) \
    X(xitonggonggao, Xitonggonggao, int)

#define XMLDATA_SYSTEM_TABLES(X) XMLDATA_SYSTEM_TABLES_1(X) XMLDATA_SYSTEM_TABLES_2(X)

}  // namespace xmldata
