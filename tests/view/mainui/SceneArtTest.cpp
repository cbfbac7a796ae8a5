// The art of the five main scenes and the VIP window: every child their
// views wrap, and a picture for every VIP level from 0 to the data's 10;
// the places those pictures fill keep their proportions.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Geometry.h"
#include "runtime/MovieClip.h"
#include "runtime/TextField.h"

namespace {

TEST(SceneArtTest, EveryWrappedChildIsInItsClip) {
    struct Case {
        const char* clip;
        std::vector<std::string> children;
    };
    const Case cases[] = {
        {"SceneDongfu", {"btn_baoguo", "btn_chongzhi", "pos_huodong"}},
        {"SceneQiyu",
         {"pos_zhangjie", "pos_fuben", "pos_scroll_v_icon", "mc_maoxian", "mc_monvta", "mc_xiyufushang"}},
        {"SceneLeitai",
         {"fnt_paiming", "fnt_tiaozhancishu", "fnt_tiaozhanlengque", "fnt_tiaozhantime", "fnt_time",
          "pos_scroll_v_leitai", "btn_lingqu", "btn_chakan", "btn_paihangbang", "btn_shengwang"}},
        {"SceneMeiren",
         {"btn_xuanxiu1", "btn_chakan", "btn_jinhua", "btn_shengji", "btn_chuzhen", "pos_container_tab"}},
        {"SceneJishi",
         {"btn_chongzhi", "btn_daoju", "btn_libao", "btn_tuangou", "btn_jifenshangcheng", "pos_tab_jishi"}},
        {"MeirenPage", {"fnt_title"}},
        {"WindowVip", {"btn_close", "fnt_title", "fnt_desc"}},
    };
    for (const Case& c : cases) {
        auto art = rt::ClipLibrary::create(c.clip);
        for (const std::string& name : c.children) {
            auto child = art->getChildByName(name);
            ASSERT_TRUE(child) << c.clip << " lacks " << name;
            if (name.rfind("btn_", 0) == 0) {
                auto clip = std::dynamic_pointer_cast<rt::MovieClip>(child);
                EXPECT_TRUE(clip && clip->totalFrames() >= 5) << c.clip << " " << name;
            } else if (name.rfind("fnt_", 0) == 0) {
                EXPECT_TRUE(std::dynamic_pointer_cast<rt::TextField>(child)) << c.clip << " " << name;
            } else {
                EXPECT_GT(child->width() * child->height(), 0) << c.clip << " " << name;
            }
        }
    }
}

// A child by a dotted path of names.
std::shared_ptr<rt::DisplayObject> childAt(const rt::DisplayObjectContainer& root, const std::string& path) {
    const rt::DisplayObjectContainer* parent = &root;
    std::shared_ptr<rt::DisplayObject> child;
    for (std::size_t from = 0; parent; from = path.find('.', from) + 1) {
        const std::size_t dot = path.find('.', from);
        child = parent->getChildByName(path.substr(from, dot == std::string::npos ? dot : dot - from));
        if (!child || dot == std::string::npos) return child;
        parent = dynamic_cast<const rt::DisplayObjectContainer*>(child.get());
    }
    return nullptr;
}

TEST(SceneArtTest, EachVipLevelHasItsPicture) {
    for (int level = 0; level <= 10; ++level) {
        auto bitmap = rt::ClipLibrary::bitmapData("vip" + std::to_string(level));
        ASSERT_TRUE(bitmap) << level;
        EXPECT_EQ(bitmap->width(), 50);
    }
}

// The equipment windows open over the status and user bars, which stay shown
// on the layer above them: their frames start below the bars.
TEST(SceneArtTest, TheEquipmentWindowsStartBelowTheBars) {
    double barsBottom = 0;
    for (const char* bar : {"StatusBar", "UserBar"}) {
        auto art = rt::ClipLibrary::create(bar);
        const rt::Rectangle box = art->getBounds(art.get());
        barsBottom = std::max(barsBottom, box.y + box.height);
    }
    ASSERT_GT(barsBottom, 0);
    for (const char* window : {"WindowZhuangbei", "WindowQianghua", "WindowXilian"}) {
        auto art = rt::ClipLibrary::create(window);
        EXPECT_GE(art->getBounds(art.get()).y, barsBottom) << window;
        auto close = art->getChildByName("btn_close");
        ASSERT_TRUE(close) << window;
        EXPECT_GE(close->getBounds(art.get()).y, barsBottom) << window;
    }
}

// The naming screen's field is as tall as its line, inside the box the screen
// draws for it, so that its prompt and the name typed stand in the box's middle.
TEST(SceneArtTest, TheNameFieldsLineFillsItsHeight) {
    auto art = rt::ClipLibrary::create("SceneYindao1");
    auto field = std::dynamic_pointer_cast<rt::TextField>(art->getChildByName("fnt_shuru"));
    ASSERT_TRUE(field);
    ASSERT_FALSE(field->text().empty());
    const double spare = field->height() - field->textHeight();
    EXPECT_GE(spare, 0) << "line " << field->textHeight();
    EXPECT_LE(spare, 8) << "line " << field->textHeight();
    EXPECT_GE(field->defaultTextFormat().leftMargin.value_or(0), 8);
}

// The text a button's art shows.
std::string labelOf(const rt::DisplayObjectContainer& button) {
    for (int i = 0; i < button.numChildren(); ++i)
        if (auto text = std::dynamic_pointer_cast<rt::TextField>(button.getChildAt(i))) return text->text();
    return {};
}

// Each home drawer's handle names the drawer; its two buttons name what they
// open, neither repeating the handle.
TEST(SceneArtTest, NoButtonOfAHomeDrawerRepeatsItsHandle) {
    auto art = rt::ClipLibrary::create("SceneDongfu");
    for (const char* drawer : {"mc_zuoqi", "mc_dazao", "mc_zhaungbei"}) {
        auto clip = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(art->getChildByName(drawer));
        ASSERT_TRUE(clip) << drawer;
        std::vector<std::string> labels;
        for (const char* button : {"btn_1", "btn_2", "btn_3"}) {
            auto held = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(clip->getChildByName(button));
            ASSERT_TRUE(held) << drawer << " " << button;
            labels.push_back(labelOf(*held));
            EXPECT_FALSE(labels.back().empty()) << drawer << " " << button;
        }
        EXPECT_NE(labels[1], labels[0]) << drawer;
        EXPECT_NE(labels[2], labels[0]) << drawer;
        EXPECT_NE(labels[2], labels[1]) << drawer;
    }
}

// The badge is stretched onto its place, so a place of another shape than the
// square picture squashes the level's figure.
TEST(SceneArtTest, EveryPlaceOfAVipBadgeIsSquare) {
    struct Case {
        const char* clip;
        const char* place;
    };
    const Case cases[] = {
        {"ItemTuhaoBang", "pos_vip"},
        {"Item_BanghuiChengyuan", "pos_vip"},
        {"Item_Chengyuanshenhe", "pos_vip"},
        {"ItemLiaotian", "pos_vip"},
        {"McJinkuang", "mc_vip.pos_vip"},
        {"UserBar", "mc_vip.pos_vip"},
        {"ItemVip", "pos_vip"},
    };
    auto badge = rt::ClipLibrary::bitmapData("vip8");
    ASSERT_TRUE(badge);
    ASSERT_EQ(badge->width(), badge->height());
    for (const Case& c : cases) {
        auto art = rt::ClipLibrary::create(c.clip);
        auto place = childAt(*art, c.place);
        ASSERT_TRUE(place) << c.clip << " lacks " << c.place;
        EXPECT_GT(place->width(), 0) << c.clip;
        EXPECT_DOUBLE_EQ(place->width(), place->height()) << c.clip;
    }
}

}  // namespace
