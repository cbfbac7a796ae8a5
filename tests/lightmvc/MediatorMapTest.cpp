/*
 * Binds views to mediators through ViewAssemble and checks what is created, injected, released and
 * kept alive along the way. A bind looks up the view's class in the mediator map, fills the
 * mediator's declared fields and calls initialize; an unbind calls destroy, empties those fields
 * and takes both objects out of the injector. The mediators write what happens to them into the
 * static Trace, which the fixture clears before each test, so the tests compare whole call
 * sequences. Several tests close a window from inside a mediator's own handler, where the object
 * has to outlive its removal from the injector.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "MvcFixture.h"
#include "lightmvc/Mediator.h"
#include "lightmvc/Model.h"
#include "lightmvc/MvcError.h"
#include "lightmvc/ViewAssemble.h"

namespace {

using namespace lightmvc;

// Counts its destory calls in the object itself, so a test has to hold a shared pointer to read
// the count after the model is unmapped.
struct UserModel : Model {
    int destoryCalls = 0;
    void destory() override { ++destoryCalls; }
};

// A window stand-in: an event source the mediator listens on.
struct ShopWindow : rt::EventDispatcher {
    // The unbind runs first, so a mediator that calls this from a handler is already destroyed
    // when closed turns true; the window itself lives on.
    void close() {
        ViewAssemble::unBindMediator(*this);
        closed = true;
    }
    bool closed = false;
};
// Adds nothing to its base on purpose: only the class differs, which is what the lookup in
// ExactClassOnly depends on.
struct BigShopWindow : ShopWindow {};

// Static, so entries outlast the mediators that write them and can be read after those are gone.
struct Trace {
    static inline std::vector<std::string> calls;
};

struct MDI_Shop : Mediator {
    ~MDI_Shop() override { alive = false; }
    // Pairs each injected name with the member that receives it. Both members are set before
    // initialize runs and are null again after the unbind.
    static void declareInjections(InjectDecl<MDI_Shop>& d) {
        d.field("view", &MDI_Shop::view).field("userModel", &MDI_Shop::userModel);
    }
    void initialize(const std::any& data) override {
        Trace::calls.push_back(data.has_value() ? "initialize with data" : "initialize");
        // Keeps a copy that the unbind does not clear, and shows that view was already injected
        // when initialize ran.
        seenView = view;
        // Dereferences view, so the injection has to come before initialize. Listeners added this
        // way need no removal code here: a ping after the unbind no longer reaches onPing.
        addViewListener(*view, "close", &MDI_Shop::onClose);
        addViewListener(*view, "ping", &MDI_Shop::onPing);
    }
    // Logs before handing over to the base, so the trace shows where in an unbind the destroy
    // falls. Each direct call logs again, even on a mediator already destroyed.
    void destroy() override {
        Trace::calls.push_back("destroy");
        Mediator::destroy();
    }
    // Closing the window here runs the unbind and destroy() inside the handler. Reading the
    // members afterwards checks that the object still exists: the expected entry is the text of
    // tag, placed after "destroy" in the trace.
    void onClose(rt::Event&) {
        view->close();  // destroys this mediator, which stays alive until the handler returns
        Trace::calls.push_back(alive ? tag : "destructed under its handler");
    }
    void onPing(rt::Event&) { Trace::calls.push_back("ping"); }
    ShopWindow* view = nullptr;
    UserModel* userModel = nullptr;
    ShopWindow* seenView = nullptr;
    std::string tag = "after close";
    bool alive = true;
};

// Every test starts with UserModel mapped and ShopWindow paired with MDI_Shop. The maps are filled
// anew each time because the base fixture resets the context in TearDown.
class MediatorMapTest : public MvcTest {
protected:
    void SetUp() override {
        MvcTest::SetUp();
        Trace::calls.clear();
        Context::getInsance().modelMap().map<UserModel>();
        Context::getInsance().mediatorMap().map<ShopWindow, MDI_Shop>();
    }
};

// Follows one full cycle: bind, a ping that arrives, unbind, a ping that does not. The trace ends
// with a single "ping" although the event is dispatched twice.
TEST_F(MediatorMapTest, BindInjectsAndUnbindReleases) {
    ShopWindow window;
    ViewAssemble::bindMediator(window);
    MDI_Shop* mediator = Context::getInjectInstance<MDI_Shop>();
    ASSERT_NE(mediator, nullptr);
    EXPECT_EQ(mediator->seenView, &window);
    EXPECT_EQ(mediator->userModel, Context::getInjectInstance<UserModel>());
    EXPECT_EQ(Context::getInjectInstance<ShopWindow>(), &window);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"initialize"}));

    rt::Event ping("ping");
    window.dispatchEvent(ping);
    // Has to be taken before the unbind. The raw mediator pointer is used further down, and this
    // shared pointer keeps its target alive once the injector lets go.
    auto keep = Context::getInsance().inject().getInstance<MDI_Shop>();
    ViewAssemble::unBindMediator(window);
    EXPECT_EQ(mediator->view, nullptr);
    EXPECT_EQ(mediator->userModel, nullptr);
    EXPECT_EQ(Context::getInjectInstance<MDI_Shop>(), nullptr);
    EXPECT_EQ(Context::getInjectInstance<ShopWindow>(), nullptr);
    window.dispatchEvent(ping);  // the listener went with the mediator
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"initialize", "ping", "destroy"}));
    // MDI_Shop::destroy logs on every call, so the trace is compared before this line and not
    // after it.
    mediator->destroy();                   // a second destroy does nothing more
    ViewAssemble::unBindMediator(window);  // not bound: nothing
}

// A view class can have one live mediator at a time. The second bind throws, and neither the
// failed bind nor a later unbind of the second window disturbs the pair made for the first.
TEST_F(MediatorMapTest, SecondWindowOfAClassRaisesAndLeavesTheFirstBound) {
    ShopWindow first, second;
    ViewAssemble::bindMediator(first);
    MDI_Shop* mediator = Context::getInjectInstance<MDI_Shop>();
    try {
        ViewAssemble::bindMediator(second);
        FAIL() << "expected MediatorNotRecycledError";
    } catch (const MediatorNotRecycledError& e) {
        // The text names the view class first and the mediator class second.
        EXPECT_STREQ(
            e.what(),
            "之前 的mediator没有回收： (anonymous namespace)::ShopWindow / (anonymous namespace)::MDI_Shop");
    }
    EXPECT_EQ(Context::getInjectInstance<MDI_Shop>(), mediator);
    // The failed bind must not have replaced the injected view either: the injector still answers
    // with the first window.
    EXPECT_EQ(Context::getInjectInstance<ShopWindow>(), &first);
    // Closing the window that never got a mediator leaves the first one's alone.
    ViewAssemble::unBindMediator(second);
    EXPECT_EQ(Context::getInjectInstance<MDI_Shop>(), mediator);
    ViewAssemble::unBindMediator(first);
    EXPECT_EQ(Context::getInjectInstance<MDI_Shop>(), nullptr);
}

// The fixture maps ShopWindow only. A BigShopWindow is a ShopWindow by inheritance, yet binding it
// finds no mapping, creates nothing, injects nothing and raises no error.
TEST_F(MediatorMapTest, ExactClassOnly) {
    BigShopWindow sub;
    ViewAssemble::bindMediator(sub);
    EXPECT_EQ(Context::getInjectInstance<MDI_Shop>(), nullptr);
    EXPECT_EQ(Context::getInjectInstance<BigShopWindow>(), nullptr);
    ViewAssemble::unBindMediator(sub);
    EXPECT_TRUE(Trace::calls.empty());
}

// Removing the mapping while a pair is live ends that pair as an unbind would: destroy runs once,
// and view and mediator both leave the injector.
TEST_F(MediatorMapTest, UnmappingTheViewClassDestroysTheLiveMediator) {
    ShopWindow window;
    ViewAssemble::bindMediator(window);
    Context::getInsance().mediatorMap().unmap<ShopWindow>();
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"initialize", "destroy"}));
    EXPECT_EQ(Context::getInjectInstance<MDI_Shop>(), nullptr);
    EXPECT_EQ(Context::getInjectInstance<ShopWindow>(), nullptr);
    window.close();  // finds no pair: nothing more
    EXPECT_EQ(Trace::calls.size(), 2u);
}

// The event passes from dispatchEvent to onClose, on to window.close() and the unbind, then back
// into onClose. That is why "destroy" comes before "after close" in the trace.
TEST_F(MediatorMapTest, MediatorClosingItsOwnWindowSurvivesItsHandler) {
    ShopWindow window;
    ViewAssemble::bindMediator(window);
    rt::Event close("close");
    window.dispatchEvent(close);
    EXPECT_TRUE(window.closed);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"initialize", "destroy", "after close"}));
    EXPECT_EQ(Context::getInjectInstance<MDI_Shop>(), nullptr);
}

// A mediator that listens to a model's signals and closes its window from a
// handler, then goes on using its own members: the unbind drops the
// injector's only reference, so only the listener keeps it alive.
struct ShopModel : Model {
    rt::Signal<> change_SN;
    // Carries arguments, unlike change_SN, so dispatch is tested both with and without them.
    rt::Signal<const std::string&, std::int32_t> result_SN;
};
struct SellingWindow : rt::EventDispatcher {
    void close() { ViewAssemble::unBindMediator(*this); }
};
// Has no destroy of its own: the base takes off what addSignalListener added, which the tests
// check through numListeners.
struct MDI_Selling : Mediator {
    static void declareInjections(InjectDecl<MDI_Selling>& d) {
        d.field("view", &MDI_Selling::view).field("shopModel", &MDI_Selling::shopModel);
    }
    void initialize(const std::any&) override {
        addSignalListener(shopModel->change_SN, &MDI_Selling::onChange);
        addSignalListener(shopModel->result_SN, &MDI_Selling::onResult);
    }
    void onChange() { closeAndNote("change"); }
    void onResult(const std::string& name, std::int32_t code) {
        closeAndNote(name + " " + std::to_string(code));
    }
    // Shared end of both handlers. The window pointer is copied first because the unbind sets view
    // to null, and the null view then chooses the ending: onResult("BuyHandler", 7) is noted as
    // "BuyHandler 7 after close".
    void closeAndNote(const std::string& what) {
        SellingWindow* window = view;
        window->close();  // destroy, then the injector lets go of this mediator
        Trace::calls.push_back(what + (view ? " still injected" : " after close"));
    }
    SellingWindow* view = nullptr;
    ShopModel* shopModel = nullptr;
};

TEST_F(MediatorMapTest, MediatorClosingItsWindowFromASignalSurvivesTheHandler) {
    Context::getInsance().modelMap().map<ShopModel>();
    Context::getInsance().mediatorMap().map<SellingWindow, MDI_Selling>();
    ShopModel* model = Context::getInjectInstance<ShopModel>();
    // Each case fires one signal and names the single entry that its handler should leave.
    const struct {
        const char* name;
        std::function<void()> fire;
        const char* note;
    } cases[] = {
        {"no arguments", [&] { model->change_SN.dispatch(); }, "change after close"},
        {"arguments", [&] { model->result_SN.dispatch("BuyHandler", 7); }, "BuyHandler 7 after close"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Trace::calls.clear();
        // A new window of the same class every round. The bind below would throw
        // MediatorNotRecycledError if the round before had left its mediator in place.
        SellingWindow window;
        ViewAssemble::bindMediator(window);
        c.fire();
        EXPECT_EQ(Trace::calls, (std::vector<std::string>{c.note}));
        EXPECT_EQ(Context::getInjectInstance<MDI_Selling>(), nullptr);
        // Only one signal was fired, but the other listener has to be gone as well.
        EXPECT_EQ(model->change_SN.numListeners(), 0u);  // destroy took every listener off
        EXPECT_EQ(model->result_SN.numListeners(), 0u);
        c.fire();  // nothing listens any more
        EXPECT_EQ(Trace::calls.size(), 1u);
    }
}

// The same, with the listeners added straight to the signals: the signal
// itself keeps the mediator alive through the call.
struct MDI_DirectSelling : Mediator {
    static void declareInjections(InjectDecl<MDI_DirectSelling>& d) {
        d.field("view", &MDI_DirectSelling::view).field("shopModel", &MDI_DirectSelling::shopModel);
    }
    void initialize(const std::any&) override {
        shopModel->change_SN.add(this, &MDI_DirectSelling::onChange);
        shopModel->result_SN.addOnce(this, &MDI_DirectSelling::onResult);
    }
    // Both removals come before the base call, while shopModel is still injected. The addOnce
    // listener needs one too: when change_SN is what closes the window, result_SN has not fired,
    // yet the test expects no listeners on it.
    void destroy() override {
        shopModel->change_SN.remove(this, &MDI_DirectSelling::onChange);
        shopModel->result_SN.remove(this, &MDI_DirectSelling::onResult);
        Mediator::destroy();
    }
    void onChange() { closeAndNote("change"); }
    void onResult(const std::string& name, std::int32_t) { closeAndNote(name); }
    void closeAndNote(const std::string& what) {
        view->close();  // the injector lets go of this mediator
        Trace::calls.push_back(what + (view ? " still injected" : " after close"));
    }
    SellingWindow* view = nullptr;
    ShopModel* shopModel = nullptr;
};

// Runs the closing handler once through add and once through addOnce. The code 7 is dropped by
// this onResult, so the note is "BuyHandler after close".
TEST_F(MediatorMapTest, MediatorListeningStraightOnASignalSurvivesClosingItsWindow) {
    Context::getInsance().modelMap().map<ShopModel>();
    Context::getInsance().mediatorMap().map<SellingWindow, MDI_DirectSelling>();
    ShopModel* model = Context::getInjectInstance<ShopModel>();
    const struct {
        const char* name;
        std::function<void()> fire;
        const char* note;
    } cases[] = {{"add", [&] { model->change_SN.dispatch(); }, "change after close"},
                 {"addOnce", [&] { model->result_SN.dispatch("BuyHandler", 7); }, "BuyHandler after close"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Trace::calls.clear();
        SellingWindow window;
        ViewAssemble::bindMediator(window);
        c.fire();
        EXPECT_EQ(Trace::calls, (std::vector<std::string>{c.note}));
        EXPECT_EQ(Context::getInjectInstance<MDI_DirectSelling>(), nullptr);
        EXPECT_EQ(model->change_SN.numListeners(), 0u);
        EXPECT_EQ(model->result_SN.numListeners(), 0u);
    }
}

// Destroying a bound view has to do the work of an unbind: view and mediator leave the injector,
// the fields are emptied and the signal listeners come off.
TEST_F(MediatorMapTest, ViewDestroyedWhileBoundTakesItsMediatorAlong) {
    Context::getInsance().modelMap().map<ShopModel>();
    Context::getInsance().mediatorMap().map<SellingWindow, MDI_Selling>();
    // Held on the heap so that the test can destroy it midway instead of at the end of the scope.
    auto window = std::make_unique<SellingWindow>();
    ViewAssemble::bindMediator(*window);
    // Keeps the mediator alive past its window, so that its emptied view field can be read.
    std::shared_ptr<MDI_Selling> mediator = Context::getInsance().inject().getInstance<MDI_Selling>();
    ASSERT_NE(mediator, nullptr);
    window.reset();  // never unbound
    EXPECT_EQ(Context::getInjectInstance<SellingWindow>(), nullptr);
    EXPECT_EQ(Context::getInjectInstance<MDI_Selling>(), nullptr);
    EXPECT_EQ(mediator->view, nullptr);
    ShopModel* model = Context::getInjectInstance<ShopModel>();
    EXPECT_EQ(model->change_SN.numListeners(), 0u);
    model->change_SN.dispatch();  // reaches no mediator of the gone window
    // MDI_Selling writes to the trace only from its handlers, so an empty trace means that none of
    // them ran.
    EXPECT_TRUE(Trace::calls.empty());
    // The class binds again for the next window.
    SellingWindow next;
    ViewAssemble::bindMediator(next);
    EXPECT_EQ(Context::getInjectInstance<SellingWindow>(), &next);
    ViewAssemble::unBindMediator(next);
}

TEST_F(MediatorMapTest, UnboundViewsAndAGoneContextLeaveNoWatchBehind) {
    auto window = std::make_unique<ShopWindow>();
    ViewAssemble::bindMediator(*window);
    ViewAssemble::unBindMediator(*window);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"initialize", "destroy"}));
    window.reset();  // unbound before: nothing more happens
    EXPECT_EQ(Trace::calls.size(), 2u);
    // A view that outlives the context ends quietly.
    auto late = std::make_unique<ShopWindow>();
    ViewAssemble::bindMediator(*late);
    // The context goes while late is still bound, so the view is destroyed last with no maps left
    // to consult. Nothing is compared after this; the test passes if both steps simply finish.
    Context::reset();
    late.reset();
}

struct DataWindow : rt::EventDispatcher {
    // Wrapped as a std::string explicitly. A bare literal would be stored as const char*, and the
    // any_cast in MDI_Data::initialize would throw std::bad_any_cast.
    std::any mediatorData() const { return std::string("payload"); }
};
struct MDI_Data : Mediator {
    void initialize(const std::any& data) override {
        Trace::calls.push_back(std::any_cast<std::string>(data));
    }
};

TEST_F(MediatorMapTest, MediatorDataReachesInitialize) {
    Context::getInsance().mediatorMap().map<DataWindow, MDI_Data>();
    DataWindow window;
    ViewAssemble::bindMediator(window);
    EXPECT_EQ(Trace::calls, (std::vector<std::string>{"payload"}));
}

// Implements IView, so ViewAssemble hands the bind and unbind over to the view; the counters
// record those calls.
struct SelfBinding : rt::EventDispatcher, IView {
    void bindMediator() override { ++binds; }
    void unBindMediator() override { ++unbinds; }
    std::any mediatorData() const override { return {}; }
    int binds = 0, unbinds = 0;
};

// SelfBinding is mapped to MDI_Shop, and still no mediator appears: the view's own methods take
// the place of the map.
TEST_F(MediatorMapTest, ViewThatBindsItself) {
    Context::getInsance().mediatorMap().map<SelfBinding, MDI_Shop>();
    SelfBinding view;
    ViewAssemble::bindMediator(view);
    ViewAssemble::unBindMediator(view);
    EXPECT_EQ(view.binds, 1);
    EXPECT_EQ(view.unbinds, 1);
    EXPECT_EQ(Context::getInjectInstance<MDI_Shop>(), nullptr);
}

// Mapping a class twice keeps the first instance, and unmapping it twice calls destory once.
TEST_F(MediatorMapTest, ModelMapKeepsAndDestorys) {
    ModelMap& models = Context::getInsance().modelMap();
    UserModel* model = Context::getInjectInstance<UserModel>();
    ASSERT_NE(model, nullptr);
    models.map<UserModel>();  // mapped already: nothing new
    EXPECT_EQ(Context::getInjectInstance<UserModel>(), model);
    // Taken before the unmap, because destoryCalls is read from the model after the map has
    // dropped it.
    auto keep = Context::getInsance().inject().getInstance<UserModel>();
    models.unmap<UserModel>();
    EXPECT_EQ(keep->destoryCalls, 1);
    EXPECT_EQ(Context::getInjectInstance<UserModel>(), nullptr);
    models.unmap<UserModel>();
    EXPECT_EQ(keep->destoryCalls, 1);
}

}  // namespace
