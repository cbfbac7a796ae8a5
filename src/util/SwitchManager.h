// The feature switches that the switch table "gongneng_kaiguan" turns on and
// off, read once when the switches are first asked for.
#pragma once

namespace util {

class SwitchManager {
public:
    // The switches; the first call creates them with their defaults and
    // applies the switch table as loaded at that moment.
    static SwitchManager& getInstance();
    // Forgets the switches, so that the next getInstance reads the table again.
    static void reset();

    bool Switch_Gonghui = false;
    bool Switch_Kuafuzhan = false;
    bool Switch_LicaiJihua = false;
    bool Switch_CDKey = false;
    bool Switch_QQqun = false;
    bool Switch_Jinkuang = false;
    bool Switch_Qiyuan = false;
    bool Switch_VIP_Lingjiang = false;
    bool Switch_VIP_Tequan = false;
    bool Switch_Shouchong = false;
    bool Switch_VIP_Icon = false;
    bool Switch_Baoyifu = false;
    bool Switch_Gonggao = false;
    bool Switch_Liaotian = false;
    bool Switch_Gonglve = false;
    bool Switch_Paihangbang = false;
    bool Switch_VipLiwu = false;
    bool Switch_Fuliyuanbao = false;
    bool Switch_TietuGonggao = false;
    bool Switch_Xiaohuoban = true;
    bool Switch_Yuanbaoshu = true;
    bool Switch_Share = false;
    bool Switch_Xinshouyindao = false;
    bool Switch_LingquJiangli = false;

private:
    SwitchManager() = default;
    // For each row in table order: a row naming a switch sets it on unless
    // its status is 0; later rows win; other names are ignored.
    void applyTable();
};

}  // namespace util
