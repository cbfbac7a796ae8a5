// The encounter-map scene, one of the five main scenes (scene name
// "QiyuSceneWindow"): the chapter list up to ten levels above the player's,
// the ten stage buttons of the shown map, the chests held and the three
// doors (adventure, witch tower, travelling merchant). It has no mediator:
// it reads the story map, chest, player and merchant models itself.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd_Base.h"
#include "util/Queue.h"

namespace rt {
class MouseEvent;
class MovieClip;
}  // namespace rt
namespace models {
struct MapData;
}

namespace view {

class Item_Copy_QiyuScene;
class Material_QiyuScene;

class Wnd_QiyuScene : public ui::Wnd_Base {
public:
    // A row's slide-in: it starts i x SlideStep + SlideBase points to the
    // right and takes as many milliseconds (i = stage index 1 to 10).
    static constexpr int SlideStep = 80;
    static constexpr int SlideBase = 400;
    // The row scrolled to the top when the player is further on.
    static constexpr int ScrollRowIndex = 5;

    Wnd_QiyuScene();
    ~Wnd_QiyuScene() override;

    ui::ViewClass<ui::Material_Base> windowClassName() const override;

    // The open scene of the scene manager, or null.
    static Wnd_QiyuScene* openScene();

    // Shows the map (an enabled chapter row's tap): with the slide-in.
    void onMapChoose(const models::MapData& map);
    // Moves to the highest reachable map; when that is still the map of the
    // stage last fought, tells why no further map opens.
    void gotoNewMap();
    // The stage rows of the shown map, for the guides.
    std::shared_ptr<Item_Copy_QiyuScene> getGuanqiaItem(int index) const;
    std::shared_ptr<Item_Copy_QiyuScene> getGuanqiaItemByCopyId(std::int32_t xid) const;
    std::shared_ptr<rt::MovieClip> getShilianBtn() const;
    // How many times the scene was asked to move to a new map since it opened.
    int newMapMoves() const { return newMapMoves_; }

    std::int32_t currentSelectMapId = 0;
    std::int32_t selectMapId = 0;

    Material_QiyuScene* qiyuMaterial() const;
    const std::vector<std::shared_ptr<Item_Copy_QiyuScene>>& guanqiaItems() const { return items_; }

protected:
    void excuteBeforeOpen() override;
    void excuteBeforeClose() override;

private:
    void selectMap(std::int32_t mapId, bool force = false, bool slide = true);
    void fillMapList();
    void fillBoxList();
    void destroyItems();
    void onMessage();
    void onBoxChange();
    void onLevelChange();
    void onSecond();
    void checkSeller();
    void onReply(const std::string& handler);
    void onClickMaoxian(rt::MouseEvent& event);
    void onClickMonvta(rt::MouseEvent& event);
    void onClickSeller(rt::MouseEvent& event);
    void unsubscribe();

    std::vector<std::shared_ptr<Item_Copy_QiyuScene>> items_;
    bool subscribed_ = false;
    int newMapMoves_ = 0;
};

// Installs the encounter scene's move to the new map into the shared views'
// feature links; the link does nothing while the scene is not open.
void installQiyuLinks();

}  // namespace view
