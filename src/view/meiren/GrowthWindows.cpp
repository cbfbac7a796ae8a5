#include "view/meiren/GrowthWindows.h"

#include <utility>

#include "core/QorEvent.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/ItemVO.h"
#include "lightmvc/Context.h"
#include "models/ItemModel.h"
#include "models/LueduoModel.h"
#include "runtime/ClipLibrary.h"
#include "runtime/MovieClip.h"
#include "ui/ArtError.h"
#include "ui/Button.h"
#include "view/common/WindowLinks.h"
#include "view/meiren/BuzhenWindow.h"
#include "view/meiren/HuodeKapaiWindow.h"
#include "xmldata/XMLDataManager.h"

namespace view {

DazaoWindow::DazaoWindow(ui::WindowParams params) : PlainFrameWindow(std::move(params), "打造") {}

SkillHechengWindow::SkillHechengWindow(ui::WindowParams params)
    : PlainFrameWindow(std::move(params), "技能合成") {
    auto* bag = lightmvc::Context::getInjectInstance<models::ItemModel>();
    if (!bag) return;
    const auto& store = gamevo::GameVOManager::getInstance();
    for (const auto& skill : bag->getShowSkillXmlArray()) {
        for (const int id : xmldata::skillFragments(*skill)) {
            const auto held = id > 0 ? store.getItemVOByxid(id) : nullptr;
            if (id > 0 && (!held || held->num() < 1)) {
                fragment_ = id;
                break;
            }
        }
        if (fragment_ > 0) break;
    }
    if (fragment_ <= 0) return;
    auto door = rt::ClipLibrary::create(LveduoArt);
    _scene->addChild(door);
    _mc_dianjilveduo2 = ui::Button::create(ui::artChild<rt::MovieClip>(*door, "mc_dianjilveduo2"));
    _mc_dianjilveduo2->setName("mc_dianjilveduo2");
    _mc_dianjilveduo2->addEventListener(core::QorEvent::BUTTON_CLICK, this, &SkillHechengWindow::onLveduo);
}

SkillHechengWindow::~SkillHechengWindow() = default;

void SkillHechengWindow::onLveduo(rt::Event&) {
    if (auto* plunder = lightmvc::Context::getInjectInstance<models::LueduoModel>())
        plunder->cacheLueduoItemId = fragment_;
    WindowLinks::open("LueduoWindow");
}

void SkillHechengWindow::destory() {
    if (_mc_dianjilveduo2) _mc_dianjilveduo2->destory();
    _mc_dianjilveduo2.reset();
    PlainFrameWindow::destory();
}

void installMeirenWindows() {
    WindowLinks::add<DazaoWindow>("DazaoWindow");
    WindowLinks::add<SkillHechengWindow>("SkillHechengWindow");
    // The line-up window, opened by name from the get-stronger window.
    WindowLinks::add<BuzhenWindow>("BuzhenWindow");
    // The card-obtained window, opened by name from the card draw.
    WindowLinks::add<HuodeKapaiWindow>("HuodeKapaiWindow");
}

}  // namespace view
