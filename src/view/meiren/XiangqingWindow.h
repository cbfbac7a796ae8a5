// The card details window, opened through the popup registry with an owned
// card or a card table row as its whole parameter: the card's face (an owned
// card's level and stats following its record, a row's starting level and
// base stats), name and level, description, star glows and the first two
// bonds of its base card as the line-up stands now. A tap anywhere closes
// it; the bars are hidden while it is open, so it plays no window sounds.
// Anything else as the parameter shows nothing and is logged.
#pragma once

#include <any>
#include <memory>
#include <string>

#include "lightmvc/InjectDecl.h"
#include "lightmvc/Mediator.h"
#include "runtime/DisplayFwd.h"
#include "ui/WidgetsFwd.h"
#include "ui/_WindowBase.h"

namespace models {
class JibanDynamicData;
}

namespace view {

class KapaiMc;

// One bond row of the details ("item_xiangqing_jibanN"): its name, members
// and attribute text in the bond's colour, its background on frame 1 when
// complete and frame 2 when not.
class JibanItemTemp {
public:
    explicit JibanItemTemp(const std::shared_ptr<rt::MovieClip>& art);
    // The bond, or none to hide the row.
    void show(const std::shared_ptr<models::JibanDynamicData>& bond);

    std::shared_ptr<rt::MovieClip> view;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<rt::TextField> _fnt_shuxing;
    std::shared_ptr<rt::MovieClip> _mc_diban1;
};

class XiangqingWindow : public ui::_WindowBase {
public:
    static constexpr const char* ART_CLASS = "WindowXiangqing";
    static constexpr const char* TogetherText = "羁绊同时上阵";
    static constexpr const char* Separator = "、";

    explicit XiangqingWindow(ui::WindowParams params = {});
    ~XiangqingWindow() override;

    // Destroys the widgets, then the base's release.
    void destory() override;

    const std::shared_ptr<ui::Button>& closeButton() const { return _btn_close; }
    // The texts shown: the card's name, and "Lv." with its level (the owned
    // card's level, a table row's starting level); empty for anything else.
    std::string shownName() const;
    std::string shownLevel() const;

    std::shared_ptr<rt::TextField> _fnt_desc;
    std::shared_ptr<ui::Position> _pos_kapai;
    std::shared_ptr<KapaiMc> _kapai;
    std::shared_ptr<rt::MovieClip> _mc_jiban;
    std::shared_ptr<JibanItemTemp> _jiban1;
    std::shared_ptr<JibanItemTemp> _jiban2;
    std::shared_ptr<rt::MovieClip> _mc_kapaitexiao1;
    std::shared_ptr<rt::MovieClip> _mc_kapaitexiao2;

private:
    void onTap(rt::Event& event);

    std::shared_ptr<ui::Button> _btn_close;
    std::shared_ptr<rt::TextField> _fnt_name;
    std::shared_ptr<rt::TextField> _fnt_level;
};

class MDI_Xiangqing : public lightmvc::Mediator {
public:
    static void declareInjections(lightmvc::InjectDecl<MDI_Xiangqing>& d);
    // The attribute text of the first bond row, the level guide's target.
    std::shared_ptr<rt::TextField> getJibanItem() const;

    XiangqingWindow* view = nullptr;
};

// Installs the card details opener into the shared views' feature links.
void installMeirenLinks();

}  // namespace view
