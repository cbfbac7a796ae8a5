// The art of the five main scenes and the VIP window: every child their
// views wrap, and a picture for every VIP level from 0 to the data's 10.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/BitmapData.h"
#include "runtime/ClipLibrary.h"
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

TEST(SceneArtTest, EachVipLevelHasItsPicture) {
    for (int level = 0; level <= 10; ++level) {
        auto bitmap = rt::ClipLibrary::bitmapData("vip" + std::to_string(level));
        ASSERT_TRUE(bitmap) << level;
        EXPECT_EQ(bitmap->width(), 50);
    }
}

}  // namespace
