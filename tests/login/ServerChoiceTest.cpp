// The server choice: rows of two, newest first; a reused row shows only its
// new servers; the last server apart only when listed and not 0; a tap on
// any server chooses it; close resumes a waiting queue, then asks to close.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "LoginScreensFixture.h"
#include "global/KWBaseData.h"
#include "login/AccountControl.h"
#include "login/Item_Xuanqu_Login.h"
#include "login/LoginUIControl.h"
#include "login/MC_Server.h"
#include "login/MC_XuanquWindow.h"
#include "login/PaiduiControl.h"
#include "login/PaiduiWindow.h"
#include "runtime/ClipLibrary.h"
#include "ui/Button.h"
#include "ui/FontField.h"
#include "ui/GridView.h"
#include "ui/ImageBitmap.h"
#include "ui/LayerController.h"
#include "ui/Position.h"
#include "ui/ScrollController.h"
#include "ui/ViewBuild.h"
#include "ui/WaitLayer.h"

namespace {

using global::KWBaseData;
using login::Item_Xuanqu_Login;
using login::MC_Server;
using login::MC_XuanquWindow;

// Fills the global server list, opens the real window on the wait layer and taps its parts. The
// list and the last server are global, so each test sets what it relies on before opening the
// window.
class ServerChoiceTest : public LoginScreensTest {
protected:
    // Zones n down to 1, the newest (n) new, the others full.
    static void servers(int n) {
        // The list is static and would otherwise grow from one call to the next. servers(3) gives
        // zone 3 with status 2, then zones 2 and 1 with status 1.
        KWBaseData::serverList.clear();
        for (int zone = n; zone >= 1; --zone)
            KWBaseData::serverList.push_back({zone, "服务器" + std::to_string(zone), zone == n ? 2 : 1,
                                              "http://zone/" + std::to_string(zone)});
    }
    std::shared_ptr<MC_XuanquWindow> open() {
        auto window = ui::newView<MC_XuanquWindow>();
        ui::LayerController::instance().waitLayer()->addChild(window);
        // One frame lets the window finish its set-up on the layer before a test looks at its
        // rows.
        frames(1);
        return window;
    }
    static std::vector<int> zonesOf(const std::any& row) {
        std::vector<int> zones;
        // The cast throws if a row holds another type, so a changed row type fails here instead of
        // being misread.
        for (const auto& [key, server] : std::any_cast<const Item_Xuanqu_Login::Row&>(row))
            zones.push_back(server.zoneId);
        return zones;
    }
    static Item_Xuanqu_Login& cell(const MC_XuanquWindow& window, int row) {
        // The index counts rows and not servers: with five servers, row 2 is the one that holds
        // zone 1 alone.
        return dynamic_cast<Item_Xuanqu_Login&>(*window.scroller()->gridView()->getItemByIndex(row));
    }
};

TEST_F(ServerChoiceTest, RowsHoldTwoServersLeftThenRightNewestFirst) {
    struct Case {
        int servers;
        std::vector<std::vector<int>> rows;
    };
    // Five servers fill two rows and leave zone 1 alone in a third; an empty list gives no rows
    // rather than one empty row.
    for (const Case& c :
         {Case{0, {}}, Case{1, {{1}}}, Case{4, {{4, 3}, {2, 1}}}, Case{5, {{5, 4}, {3, 2}, {1}}}}) {
        servers(c.servers);
        std::vector<std::vector<int>> rows;
        for (const auto& row : MC_XuanquWindow::serverRows()) rows.push_back(zonesOf(row));
        EXPECT_EQ(rows, c.rows) << c.servers << " servers";
    }
    servers(5);
    auto window = open();
    EXPECT_EQ(window->scroller()->getItemLength(), 3);
    Item_Xuanqu_Login& third = cell(*window, 2);
    ASSERT_TRUE(third.left());
    EXPECT_EQ(third.left()->server()->zoneId, 1);
    // An odd count leaves the last right place without an item, so code that walks the rows has to
    // allow for null.
    EXPECT_FALSE(third.right());
    EXPECT_EQ(cell(*window, 0).left()->nameField()->text(), "服务器5");
    EXPECT_EQ(cell(*window, 0).right()->nameField()->text(), "服务器4");
    window->destory();
}

TEST_F(ServerChoiceTest, AReusedRowDropsItsOldServersAndKeepsNoStaleRight) {
    auto row = ui::newView<Item_Xuanqu_Login>();
    row->loadData(Item_Xuanqu_Login::Row{{"1", {3, "三区", 1, ""}}, {"2", {2, "二区", 1, ""}}});
    // Kept by the test so that the old item can still be examined after the row has let it go.
    const std::shared_ptr<MC_Server> oldRight = row->right();
    ASSERT_TRUE(oldRight);
    // The new row has no second entry, so the right place must be cleared and not merely left
    // unwritten.
    row->loadData(Item_Xuanqu_Login::Row{{"1", {1, "一区", 1, ""}}});
    EXPECT_EQ(row->left()->server()->zoneName, "一区");
    EXPECT_FALSE(row->right());
    EXPECT_EQ(oldRight->parent(), nullptr);
    EXPECT_FALSE(oldRight->nameField());  // destroyed
    row->destory();
}

TEST_F(ServerChoiceTest, TheLastServerShowsApartOnlyWhenListedAndNotZero) {
    servers(3);
    struct Case {
        std::optional<std::string> last;
        int shown;  // 0: the place stays empty
    };
    // Zone 9 is a proper number but is not among the three listed. 4294967298 is 2^32 + 2, so
    // cutting it to 32 bits would wrongly show zone 2, which is listed. The 20-digit number does
    // not fit 64 bits either.
    for (const Case& c :
         {Case{std::nullopt, 0}, Case{"", 0}, Case{"0", 0}, Case{"9", 0}, Case{"2", 2}, Case{"3", 3},
          // Past the integer's range: no zone, not the zone its low bits name.
          Case{"4294967298", 0}, Case{"99999999999999999999", 0}}) {
        // The last server is set before the window opens, and each case opens a new window, so no
        // recent row is carried over.
        KWBaseData::LastServerId = c.last;
        auto window = open();
        if (c.shown == 0) {
            EXPECT_FALSE(window->recentRow()) << c.last.value_or("none");
        } else {
            ASSERT_TRUE(window->recentRow());
            EXPECT_EQ(window->recentRow()->left()->server()->zoneId, c.shown);
            // The recent row uses the same item type as the list but fills only its left place.
            EXPECT_FALSE(window->recentRow()->right());
        }
        window->destory();
    }
}

TEST_F(ServerChoiceTest, ATapOnAnyServerChoosesItAndTheWindowDoesNothingMore) {
    servers(3);
    KWBaseData::LastServerId = "2";
    auto window = open();
    std::vector<std::string> steps;
    login::AccountControl::getInstance().loginStep_SN.add([&](const std::string& s) { steps.push_back(s); });
    std::vector<std::string> messages;
    login::LoginUIControl::getInstance().uiMessage_SN.add(
        [&](const std::string& m) { messages.push_back(m); });

    // The rows are {3, 2} and {1}, and zone 2 also stands apart as the last server. The taps
    // therefore go to the recent row, the second row's left and the first row's left.
    tap(*window->recentRow()->left());
    EXPECT_EQ(KWBaseData::serverId, "2");
    tap(*cell(*window, 1).left());  // the oldest full server
    EXPECT_EQ(KWBaseData::serverId, "1");
    tap(*cell(*window, 0).left());  // the newest
    EXPECT_EQ(KWBaseData::serverId, "3");
    // One step per tap, whatever the server's status: a full server is chosen like a new one.
    EXPECT_EQ(steps, std::vector<std::string>(3, login::AccountControl::Login_Step_ChooseServer));
    // The choice sends no interface message, so the window does not ask to be closed; that is left
    // to whoever hears the step.
    EXPECT_TRUE(messages.empty());
    window->destory();
}

TEST_F(ServerChoiceTest, TheStatusPictureIsLookedUpByNameAlone) {
    struct Case {
        int status;
        const char* picture;  // none: nothing shown
    };
    // The name is made from the status number, with only 0 meaning no picture. Status 7 shows that
    // the number is not checked against a set of known ones.
    for (const Case& c : {Case{0, nullptr}, Case{1, "image_server_1"}, Case{2, "image_server_2"},
                          Case{7, "image_server_7"}}) {
        auto item = ui::newView<MC_Server>();
        item->setData({4, "四区", c.status, ""});
        const auto picture = std::dynamic_pointer_cast<ui::ImageBitmap>(item->imagePosition()->child());
        if (!c.picture) {
            EXPECT_FALSE(item->imagePosition()->child()) << c.status;
        } else {
            ASSERT_TRUE(picture) << c.status;
            EXPECT_EQ(picture->name(), c.picture);
        }
        item->destory();
    }
    // Since a name alone does not prove that there is a picture behind it, the art for statuses 1
    // and 2 is looked up in the library as well.
    for (const char* art : {"image_server_1", "image_server_2"})
        EXPECT_TRUE(rt::ClipLibrary::bitmapData(art)) << art;
}

TEST_F(ServerChoiceTest, CloseResumesAWaitingQueueThenAsksToBeClosed) {
    servers(2);
    std::vector<std::string> messages;
    login::LoginUIControl::getInstance().uiMessage_SN.add(
        [&](const std::string& m) { messages.push_back(m); });

    auto window = open();
    tap(*window->closeButton());
    EXPECT_EQ(messages, std::vector<std::string>{login::LoginUIControl::UI_MSG_CloseXuanqu});
    // Asked through isActive because getInstance would itself create a queue and spoil the check.
    EXPECT_FALSE(login::PaiduiControl::isActive());  // no queue is made by the close
    window->destory();

    auto& queue = login::PaiduiControl::getInstance();
    queue.setTimeAndNum("服务器2", 60, 10);
    // A stopped queue keeps its window and its timer but is off the layer, which is the state that
    // the close has to resume from.
    queue.stop();
    ASSERT_FALSE(queue.running());
    window = open();
    tap(*window->closeButton());
    EXPECT_TRUE(queue.running());
    // Resuming must put the window back on the layer as well as restart the timer.
    EXPECT_EQ(queue.window()->parent(), ui::LayerController::instance().waitLayer().get());
    // The second close sends its message too, so resuming a queue does not replace the request to
    // close.
    EXPECT_EQ(messages.size(), 2u);
    window->destory();
}

}  // namespace
