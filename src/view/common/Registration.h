// What the core module's configuration maps for the shared views: the
// popup windows with their mediators, and the hooks of the lower layers
// that the shared views answer.
#pragma once

namespace lightmvc {
class IMediatorMap;
}

namespace view {

// CommonRewardWindow -> MDI_CommonReward, YijianRewardWindow ->
// MDI_YijianReward, ui::CommonChooseKapaiWindow -> ui::MDI_CommonKapaiChoose.
void mapCommonMediators(lightmvc::IMediatorMap& mediators);
// The level guide's click ("qor_button_click" with the name, bubbling, on
// the stage) and the source of its queries.
void installCommonHooks();

}  // namespace view
