// The single parts of the store's table: one value object each, filled in place.
#include <span>

#include "gamevo/BanghuiselfdataVO.h"
#include "gamevo/BanghuixiangqingVO.h"
#include "gamevo/BattleVO.h"
#include "gamevo/BonusVO.h"
#include "gamevo/CdkeyVO.h"
#include "gamevo/ChengzhangVO.h"
#include "gamevo/ChuzhenVO.h"
#include "gamevo/DailyquestVO.h"
#include "gamevo/ExtrdataVO.h"
#include "gamevo/GonghuiVO.h"
#include "gamevo/HuodongVO.h"
#include "gamevo/HuodongdetailVO.h"
#include "gamevo/JinkuangVO.h"
#include "gamevo/JinyanVO.h"
#include "gamevo/LeitaiVO.h"
#include "gamevo/LimitbuyVO.h"
#include "gamevo/MonvVO.h"
#include "gamevo/NewxuanxiuVO.h"
#include "gamevo/NvpuVO.h"
#include "gamevo/QiyuanVO.h"
#include "gamevo/RankoptVO.h"
#include "gamevo/RewardsVO.h"
#include "gamevo/ShenmishangdianVO.h"
#include "gamevo/StoreEntries.h"
#include "gamevo/TuangouVO.h"
#include "gamevo/UserVO.h"
#include "gamevo/UsertreeVO.h"
#include "gamevo/XitongkuangpersonVO.h"
#include "gamevo/XuanxiuVO.h"
#include "gamevo/YunshiVO.h"
#include "gamevo/ZhanyouVO.h"

namespace gamevo {

// Each entry fills one object that stays at the same address from reply to reply, so holders of
// the pointer see new values without asking again. The entry's create step must run before its
// apply step, which uses the member without a null test. Clearing an entry destroys the object and
// leaves the member null, so create has to run again before the next reply is applied.
std::span<const StoreEntry> EntryOps::singleParts() {
    using R = msg::VossaS2CProto;
    // Every entry can be offered every reply, since a part that is absent is skipped. A reply with
    // `monv` but no `nvpu` refills the tower record and leaves the maid's state as it was. The
    // array is built on the first call and then shared. A field paired with a member of another
    // message type fails to compile, but the number and the name are not checked against the
    // field, so copy them with care when adding an entry.
    static const StoreEntry entries[] = {
        EntryOps::single<&R::user, &GameVOManager::user_>(6, "user"),
        EntryOps::single<&R::nvpu, &GameVOManager::nvpu_>(7, "nvpu"),
        EntryOps::single<&R::usertree, &GameVOManager::usertree_>(9, "usertree"),
        EntryOps::single<&R::rewards, &GameVOManager::rewards_>(10, "rewards"),
        EntryOps::single<&R::xuanxiu, &GameVOManager::xuanxiu_>(12, "xuanxiu"),
        EntryOps::single<&R::chuzhen, &GameVOManager::chuzhen_>(14, "chuzhen"),
        EntryOps::single<&R::tuangou, &GameVOManager::tuangou_>(15, "tuangou"),
        EntryOps::single<&R::battle, &GameVOManager::battle_>(16, "battle"),
        EntryOps::single<&R::leitai, &GameVOManager::leitai_>(20, "leitai"),
        EntryOps::single<&R::bonus, &GameVOManager::bonus_>(24, "bonus"),
        EntryOps::single<&R::yunshi, &GameVOManager::yunshi_>(29, "yunshi"),
        EntryOps::single<&R::huodong, &GameVOManager::huodong_>(30, "huodong"),
        EntryOps::single<&R::extrdata, &GameVOManager::extrdata_>(32, "extrdata"),
        EntryOps::single<&R::chengzhang, &GameVOManager::chengzhang_>(35, "chengzhang"),
        EntryOps::single<&R::newxuanxiu, &GameVOManager::newxuanxiu_>(37, "newxuanxiu"),
        EntryOps::single<&R::shenmishangdian, &GameVOManager::shenmishangdian_>(38, "shenmishangdian"),
        EntryOps::single<&R::rankopt, &GameVOManager::rankopt_>(45, "rankopt"),
        EntryOps::single<&R::monv, &GameVOManager::monv_>(46, "monv"),
        EntryOps::single<&R::limitbuy, &GameVOManager::limitbuy_>(48, "limitbuy"),
        EntryOps::single<&R::qiyuan, &GameVOManager::qiyuan_>(49, "qiyuan"),
        EntryOps::single<&R::xitongkuangperson, &GameVOManager::xitongkuangperson_>(51, "xitongkuangperson"),
        EntryOps::single<&R::jinkuang, &GameVOManager::jinkuang_>(53, "jinkuang"),
        EntryOps::single<&R::gonghui, &GameVOManager::gonghui_>(54, "gonghui"),
        EntryOps::single<&R::banghuixiangqing, &GameVOManager::banghuixiangqing_>(56, "banghuixiangqing"),
        EntryOps::single<&R::banghuiselfdata, &GameVOManager::banghuiselfdata_>(57, "banghuiselfdata"),
        EntryOps::single<&R::huodongdetail, &GameVOManager::huodongdetail_>(59, "huodongdetail"),
        EntryOps::single<&R::dailyquest, &GameVOManager::dailyquest_>(62, "dailyquest"),
        EntryOps::single<&R::cdkey, &GameVOManager::cdkey_>(64, "cdkey"),
        EntryOps::single<&R::jinyan, &GameVOManager::jinyan_>(65, "jinyan"),
        EntryOps::single<&R::zhanyou, &GameVOManager::zhanyou_>(67, "zhanyou"),
    };
    // Returns a view of the static array, not a copy, so it stays valid for later use.
    return entries;
}

}  // namespace gamevo
