/*
 * Runs the recruitment window and its reward window against the comrade model and the server's
 * replies. The first sends a code or asks for the reward list, and acts only when the reply signal
 * names the matching request; the reward window is opened from there, not from the button. The
 * second takes its own copies of the two reward lists, keeps them current from record changes and
 * claims, and lets the tab switch decide which overview is written. Both mediators hear signals
 * shared by all requests, so each handler filters by name first.
 */
#include "view/dongfu/MDI_Zhanyouzhaomu.h"

#include <algorithm>

#include "core/QorEvent.h"
#include "gamevo/ZhanyouVO.h"
#include "global/Util.h"
#include "messages/VossaC2SProto.h"
#include "models/ZhanyouModel.h"
#include "net/C2SEmitter.h"
#include "net/RequestTexts.h"
#include "net/S2CHanlder.h"
#include "runtime/Clipboard.h"
#include "runtime/MovieClip.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/InputField.h"
#include "ui/ViewBuild.h"
#include "ui/WindowManager.h"
#include "view/common/CommonRewardWindow.h"
#include "view/common/FeatureLinks.h"
#include "view/common/Util.h"
#include "view/common/WindowLinks.h"
#include "view/dongfu/Item_Zhanyou_Reward.h"
#include "view/dongfu/ZhanyouzhaomuWindow.h"
#include "xmldata/ConstReader.h"
#include "xmldata/XMLDataManager.h"

namespace view {

// ---- recruitment

void MDI_Zhanyouzhaomu::declareInjections(lightmvc::InjectDecl<MDI_Zhanyouzhaomu>& d) {
    d.field("zhanyouzhaomuWindow", &MDI_Zhanyouzhaomu::zhanyouzhaomuWindow)
        .field("zhanyouModel", &MDI_Zhanyouzhaomu::zhanyouModel);
}

// The listeners need both the window and the model; without either, nothing is bound. The
// description and the share button are set once here, while the parts that a reply can change are
// left to updatePanels.
void MDI_Zhanyouzhaomu::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!zhanyouzhaomuWindow || !zhanyouModel) return;
    auto& window = *zhanyouzhaomuWindow;
    const auto& click = core::QorEvent::BUTTON_CLICK;
    addViewListener(*window._Btn_queding->container(), click, &MDI_Zhanyouzhaomu::onConfirm);
    addViewListener(*window._Btn_cdkey_copy->container(), click, &MDI_Zhanyouzhaomu::onCopy);
    addViewListener(*window._Btn_cdkey_share->container(), click, &MDI_Zhanyouzhaomu::onShare);
    addViewListener(*window._btn_lingqu->container(), click, &MDI_Zhanyouzhaomu::onRewards);
    addSignalListener(net::S2CHanlder::instance().Opt_Message_SN, &MDI_Zhanyouzhaomu::onReply);
    updatePanels();
    window._fnt_zhaomu_desc->setText(global::Util::getLanguage(DescKey));
    window._Btn_cdkey_share->setVisible(Util::checkIfCouldShare());
}

void MDI_Zhanyouzhaomu::updatePanels() {
    if (!zhanyouzhaomuWindow || !zhanyouModel) return;
    auto& window = *zhanyouzhaomuWindow;
    // One flag drives both panels, so exactly one of them is visible at a time.
    const bool entry = zhanyouModel->needInputYaoqingCode();
    window._Mc_Zhaomu_Zhiqian->setVisible(entry);
    window._Mc_Zhaomu_Zhihou->setVisible(!entry);
    const auto record = zhanyouModel->zhanyouVo();
    // The recruiter's name is another player's text: plain, never markup.
    window._fnt_zhaomuhou->setText(
        global::Util::getLanguage(BoundKey, record ? record->friendName().value_or("") : std::string()));
    window._fnt_cdkey->setText(zhanyouModel->getCdKey());
}

// The need for a code is asked again at the tap, so a player who has become bound since the panel
// was drawn sends nothing.
void MDI_Zhanyouzhaomu::onConfirm(rt::Event&) {
    if (!zhanyouzhaomuWindow || !zhanyouModel || !zhanyouModel->needInputYaoqingCode()) return;
    const auto& input = *zhanyouzhaomuWindow->_fnt_shuru_cdkey;
    if (!input.isInputed()) {
        global::Util::flow(EmptyKey);
        return;
    }
    // The typed text goes out in its normal form, not as typed.
    net::C2SEmitter::zhaomuZhanyou(net::request_texts::inviteCodeNormalForm(input.text()));
}

void MDI_Zhanyouzhaomu::onCopy(rt::Event&) {
    if (!zhanyouzhaomuWindow) return;
    auto& clipboard = rt::Clipboard::generalClipboard();
    clipboard.clear();
    // The code is read back from the field, so what is copied is what the player sees.
    clipboard.setText(zhanyouzhaomuWindow->_fnt_cdkey->text());
    global::Util::flow(CopiedKey);
}

void MDI_Zhanyouzhaomu::onShare(rt::Event&) {
    // The share link is an optional hook: while none is installed, the tap does nothing.
    if (const auto& share = FeatureLinks::instance().shareZhanyouZhaomu) share();
}

// Only asks for the list. The window opens in onReply once the answer arrives with code 1.
void MDI_Zhanyouzhaomu::onRewards(rt::Event&) {
    net::C2SEmitter::getZhanyouRewardInfo();
}

std::string MDI_Zhanyouzhaomu::replyText(std::int32_t code) {
    switch (code) {
        case 1:
            return "战友招募成功";
        case models::ZhanyouModel::PROMOTER_HASED:
            return "你已经有推广员信息";
        case models::ZhanyouModel::PROMOTER_KEY_IS_NOT_EXIST:
            return "战友邀请码输入错误";
        case models::ZhanyouModel::PROMOTER_CANT_TUIGUANGZIJI:
            return "不能招募自己";
        default:
            return {};
    }
}

// Two requests are answered here, the reward list and the invite code; replies to others are
// ignored. A list reply with a code other than 1 passes silently.
void MDI_Zhanyouzhaomu::onReply(const std::string& handler, std::int32_t code) {
    if (handler == net::C2SEmitter::REQ_GetPromoterRewardListHandler) {
        if (code == 1) ui::WindowManager::getWindowByClass<ZhaomuRewardWindow>()->open();
        return;
    }
    if (handler != net::C2SEmitter::REQ_ZhanyouZhaomuCdkeyHandler) return;
    if (const std::string text = replyText(code); !text.empty()) global::Util::flow(text);
    // Success brings both the toast above and a reward window with one piece of the item whose id
    // the constant table gives.
    if (code == 1) {
        const models::RewardRows gift = {{"item", xmldata::ConstReader::intValue("xiaohuoban_libao"), 1}};
        ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(gift))->open();
    }
    // Runs for every code, since a refusal such as "already has a recruiter" can also mean that
    // the panel shown is out of date.
    updatePanels();
}

// ---- rewards

void MDI_ZhanyouReward::declareInjections(lightmvc::InjectDecl<MDI_ZhanyouReward>& d) {
    d.field("zhaomuRewardWindow", &MDI_ZhanyouReward::zhaomuRewardWindow)
        .field("zhanyouModel", &MDI_ZhanyouReward::zhanyouModel);
}

// Order matters: lists are loaded and the switch is built and listened to before the first tab is
// chosen at the end, so that this first choice already reaches onSwitch and writes its overview.
void MDI_ZhanyouReward::initialize(const std::any& data) {
    Mediator::initialize(data);
    if (!zhaomuRewardWindow || !zhanyouModel) return;
    auto& window = *zhaomuRewardWindow;
    level_ = zhanyouModel->getLevelRewards();
    chongzhi_ = zhanyouModel->getChongzhiRewards();
    // The two panel classes are kept because onSwitch later compares the shown one against them.
    levelTab_ = ui::viewClass<Panel_Zhanyou_Level, ui::Panel_Base>();
    chongzhiTab_ = ui::viewClass<Panel_Zhanyou_Chongzhi, ui::Panel_Base>();
    switch_ = std::make_shared<ui::LabelSwitch>(
        window._pos_tab_jiangli,
        std::vector<std::shared_ptr<ui::Button>>{window._Tab_btn_dengji_reward,
                                                 window._Tab_btn_chongzhii_reward},
        std::vector<ui::LabelSwitch::PanelClass>{levelTab_, chongzhiTab_});
    addSignalListener(switch_->switch_SN, &MDI_ZhanyouReward::onSwitch);
    // Without a record there is nothing to listen to, and the lists then change only through
    // claims.
    if (const auto record = zhanyouModel->zhanyouVo())
        addSignalListener(record->changAttr_SN, &MDI_ZhanyouReward::onRecordChange);
    addSignalListener(net::S2CHanlder::instance().messageMax_SN, &MDI_ZhanyouReward::onClaim);
    // With no level rewards and two recharge rewards the recharge tab opens; with both lists
    // empty, or both filled, the level tab does.
    switch_->changeShowPanel(level_.empty() && !chongzhi_.empty() ? chongzhiTab_ : levelTab_);
}

// The switch is taken down before the lists are emptied, and the listeners go last with the base
// class.
void MDI_ZhanyouReward::destroy() {
    if (switch_) switch_->destory();
    switch_.reset();
    level_.clear();
    chongzhi_.clear();
    Mediator::destroy();
}

namespace {

// "name" + "x" + count for each reward, joined by "、".
std::string rewardList(const models::RewardRows& rewards) {
    std::string text;
    for (const auto& reward : rewards) {
        // The separator goes in only once there is text before it, so three rewards read a、b、c
        // with none at either end.
        if (!text.empty()) text += "、";
        text += Util::createJiangliDesc(reward.key, reward.num, reward.xid);
    }
    return text;
}

// Builds markup, a yellow heading and green rewards, and ends in a line break so that the
// overviews can simply append one line after another.
std::string overviewLine(const std::string& heading, const models::RewardRows& rewards) {
    return "<font color='#ffff00'>" + heading + "</font><font color='#66ff00'>" + rewardList(rewards) +
           "</font><br/>";
}

}  // namespace

// Lists the whole table in its own order, whatever the player has reached or claimed.
std::string MDI_ZhanyouReward::levelOverview() {
    std::string text;
    for (const auto& row : *xmldata::XMLDataManager::Node_zhaomudengji_rewardArray)
        text += overviewLine(global::Util::getLanguage(LevelHeadingKey, row->lv),
                             xmldata::zhaomudengjiRewards(*row));
    return text;
}

std::string MDI_ZhanyouReward::chongzhiOverview() {
    std::string text;
    for (const auto& row : *xmldata::XMLDataManager::Node_zhaomuchongzhi_rewardArray) {
        // The overview names the row's card whatever its count; only the
        // claim's reward list leaves out a card of no count.
        models::RewardRows rewards = xmldata::zhaomuchongzhiRewards(*row);
        // A row with card 7 and count 0 gets the entry {"card", 7, 0} here; one with count 2 is
        // left alone, so its card is not named twice.
        if (row->kapai_id > 0 && row->kapai_num <= 0)
            rewards.push_back({"card", row->kapai_id, row->kapai_num});
        text += overviewLine(global::Util::getLanguage(ChongzhiHeadingKey, row->chongzhi_cash), rewards);
    }
    return text;
}

void MDI_ZhanyouReward::onSwitch(ui::LabelSwitch::PanelClass shown) {
    if (!zhaomuRewardWindow) return;
    // Any panel other than the recharge one gets the level overview. The text carries colour tags
    // and so must be set as HTML.
    zhaomuRewardWindow->_fnt_reward_desc->setHtmlText(shown == chongzhiTab_ ? chongzhiOverview()
                                                                            : levelOverview());
}

// The signal reports changes of the record by attribute name; only the two reward attributes
// matter here, and each reloads its own list whole.
void MDI_ZhanyouReward::onRecordChange(std::string_view name, const gamevo::AttrValue&,
                                       const gamevo::AttrValue&, gamevo::BaseVo&) {
    if (!zhanyouModel) return;
    if (name == "levelRewards") level_ = zhanyouModel->getLevelRewards();
    if (name == "chongzhiRewards") chongzhi_ = zhanyouModel->getChongzhiRewards();
}

namespace {

// Takes the entry of that comrade at that row out of the list; the rewards
// of the row, read from the table.
template <class Record>
models::RewardRows claimFrom(std::vector<std::shared_ptr<Record>>& list, std::int32_t comrade,
                             std::int32_t rowId) {
    // Both the comrade and the row must match, because several comrades can have reached the same
    // milestone. Entries without a table row are passed over.
    const auto it = std::find_if(list.begin(), list.end(), [&](const auto& record) {
        return record->zhanyouUid == comrade && record->node && record->node->id == rowId;
    });
    if (it != list.end()) list.erase(it);
    // The rewards come from the table by row id, not from the erased entry, so they are right even
    // when the entry was already gone, for instance after a record change reloaded the list. The
    // list's element type decides which table is read.
    return Record::createDataFormXid(rowId).rewardsArray;
}

}  // namespace

// Type, row and comrade are taken from the request that was answered, which is how the claim is
// matched to its entry.
void MDI_ZhanyouReward::onClaim(const std::string& handler, const msg::VossaC2SProto& request) {
    if (handler != net::C2SEmitter::REQ_GetPromoterRewardHandler || !request.promoterReward) return;
    const net::S2CHanlder* dispatcher = net::S2CHanlder::existing();
    // The signal can also come with a refusal as the current code; the lists must then stay as
    // they are and no reward may be shown.
    if (dispatcher && dispatcher->currentCode() == models::ZhanyouModel::PROMOTER_REWARD_CANNOT_GET) return;
    const auto& claim = *request.promoterReward;
    const std::int32_t type = claim.rewardType.value();
    const std::int32_t rowId = claim.rewardXid.value();
    const std::int32_t comrade = claim.rewardPromoterUserid.value();
    // Type 1 is a level reward; any other value is looked up among the recharge rewards.
    const models::RewardRows rewards =
        type == 1 ? claimFrom(level_, comrade, rowId) : claimFrom(chongzhi_, comrade, rowId);
    global::Util::flow(ClaimedKey);
    ui::WindowManager::getWindowByClass<CommonRewardWindow>(ui::WindowParams::whole(rewards))->open();
    // Comes after the entry has left its list, so that the tabs are updated from the shortened
    // list.
    if (switch_) switch_->update();
}

void installZhanyouWindows() {
    WindowLinks::add<ZhanyouzhaomuWindow>("ZhanyouzhaomuWindow");
    WindowLinks::add<ZhaomuRewardWindow>("ZhaomuRewardWindow");
}

}  // namespace view
