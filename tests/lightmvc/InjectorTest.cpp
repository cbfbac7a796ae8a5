/*
 * Checks the injector's contract: a key keeps its first mapping, an instance is made on demand by
 * createInstance() and then held, and getInstance() merely returns what is held. Injection happens
 * after construction and takes instances that already exist. Unmapping clears the injected fields
 * again, except in objects the injector was given as values. Static counters record constructions
 * and field-list builds, and the fixture sets them to zero for each test.
 */
#include <gtest/gtest.h>

#include "lightmvc/MvcError.h"
#include "lightmvc/MyInjector.h"

namespace {

using lightmvc::MyInjector;

struct Counts {
    static inline int services = 0;
    static inline int describes = 0;
};

struct IService {
    virtual ~IService() = default;
    virtual int id() const = 0;
};
struct ServiceA : IService {
    ServiceA() { ++Counts::services; }
    int id() const override { return 1; }
};
// Leaves the counter alone; its id of 2 is what would give it away if it were created in place of
// ServiceA.
struct ServiceB : IService {
    int id() const override { return 2; }
};
struct Model1 {
    int value = 7;
};

// A client of two injected classes; its constructor records what it saw.
struct Client {
    // Members are initialised in order of declaration, so service is already null when it is read
    // here. sawService could become true only if injection came before the constructor.
    Client() : sawService(service != nullptr) {}
    static void declareInjections(lightmvc::InjectDecl<Client>& d) {
        ++Counts::describes;
        // The pointer type of the field or setter argument decides which mapping supplies the
        // value. Going through setModel() tests the second way in.
        d.field("service", &Client::service).setter("model", &Client::setModel);
    }
    void setModel(Model1* m) { model = m; }
    IService* service = nullptr;
    Model1* model = nullptr;
    bool sawService = true;
};

// Inherits Client's declarations without declaring its own.
struct SubClient : Client {};

// Adds a field to its base's list.
struct WideClient : Client {
    static void declareInjections(lightmvc::InjectDecl<WideClient>& d) {
        // Declaring its own list hides the one inherited from Client, so the base's entries have
        // to be included by name. SubClient declares none and gets Client's list by plain
        // inheritance.
        d.include<Client>().field("extra", &WideClient::extra);
    }
    Model1* extra = nullptr;
};

class InjectorTest : public ::testing::Test {
protected:
    void SetUp() override { Counts::services = Counts::describes = 0; }
    MyInjector inject;
};

TEST_F(InjectorTest, FirstMappingStaysAndCreationIsOnDemand) {
    inject.mapSingleton<IService, ServiceA>();
    inject.mapSingleton<IService, ServiceB>();  // ignored: the key is mapped
    EXPECT_TRUE(inject.hasMapping<IService>());
    EXPECT_EQ(inject.getInstance<IService>(), nullptr);  // nothing created yet
    EXPECT_EQ(Counts::services, 0);
    auto service = inject.createInstance<IService>();
    ASSERT_TRUE(service);
    EXPECT_EQ(service->id(), 1);
    EXPECT_EQ(inject.createInstance<IService>(), service);  // held
    EXPECT_EQ(inject.getInstance<IService>(), service);
    EXPECT_EQ(Counts::services, 1);
}

TEST_F(InjectorTest, UnmappedKeyCreatesNothing) {
    EXPECT_EQ(inject.createInstance<IService>(), nullptr);
    EXPECT_FALSE(inject.hasMapping<IService>());
    EXPECT_EQ(Counts::services, 0);
}

TEST_F(InjectorTest, InjectionFillsFieldsAfterConstructionFromHeldInstancesOnly) {
    inject.mapSingleton<IService, ServiceA>();
    inject.mapSingleton<Model1>();  // mapped, not created: the field stays null
    inject.mapSingleton<Client>();
    // Has to come before the client is created, because injection does not create what a field
    // needs. Model1 is left out on purpose to show the field staying null.
    inject.createInstance<IService>();
    auto client = inject.createInstance<Client>();
    EXPECT_FALSE(client->sawService);
    EXPECT_EQ(client->service, inject.getInstance<IService>().get());
    EXPECT_EQ(client->model, nullptr);
    inject.createInstance<Model1>();
    EXPECT_EQ(client->model, nullptr);  // never filled later
}

TEST_F(InjectorTest, UnmapClearsInjectedFieldsAndKeepsTheFieldList) {
    inject.mapSingleton<IService, ServiceA>();
    inject.createInstance<IService>();
    inject.mapSingleton<Client>();
    auto first = inject.createInstance<Client>();
    ASSERT_NE(first->service, nullptr);
    inject.unmap<Client>();
    EXPECT_EQ(first->service, nullptr);
    EXPECT_EQ(inject.getInstance<Client>(), nullptr);
    EXPECT_EQ(inject.createInstance<Client>(), nullptr);

    inject.mapSingleton<Client>();
    auto second = inject.createInstance<Client>();
    // first is still held by the test, so the new object cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(second, first);
    EXPECT_NE(second->service, nullptr);
    // The list is kept per key beyond unmap(), so mapping Client again fills the fields without
    // calling declareInjections() a second time.
    EXPECT_EQ(Counts::describes, 1);  // the list was built once for the key
    inject.unmap<Client>();
    inject.unmap<Client>();  // unmapped already: nothing
}

TEST_F(InjectorTest, DeclarationsAreInheritedAndIncluded) {
    Model1 model;
    inject.mapSingletonValue<Model1>(&model);
    inject.mapSingleton<SubClient>();
    inject.mapSingleton<WideClient>();
    EXPECT_EQ(inject.createInstance<SubClient>()->model, &model);
    auto wide = inject.createInstance<WideClient>();
    EXPECT_EQ(wide->model, &model);
    EXPECT_EQ(wide->extra, &model);
}

TEST_F(InjectorTest, MapValueChecksTheTargetClass) {
    ServiceA a;
    ServiceB b;
    inject.mapSingletonValue<IService, ServiceA>(&a);
    EXPECT_EQ(inject.getInstance<IService>().get(), &a);
    try {
        // The key was first mapped with ServiceA as its target class, and a later call does not
        // change that. A ServiceB is therefore refused although it is an IService, and the error
        // names the class that was expected.
        inject.mapSingletonValue<IService>(&b);  // the target class stays ServiceA
        FAIL() << "expected MapValueError";
    } catch (const lightmvc::MapValueError& e) {
        EXPECT_STREQ(e.what(), "mapValue 出错： (anonymous namespace)::ServiceA");
    }
    EXPECT_TRUE(inject.hasMapping<IService>());
    EXPECT_EQ(inject.getInstance<IService>().get(), &a);  // keeps what it held

    IService* none = nullptr;
    // A null value throws too, but the key has been mapped by then: hasMapping() is true while
    // getInstance() returns null.
    EXPECT_THROW(inject.mapSingletonValue<Model1>(static_cast<Model1*>(nullptr)), lightmvc::MapValueError);
    EXPECT_TRUE(inject.hasMapping<Model1>());
    EXPECT_EQ(inject.getInstance<Model1>(), nullptr);
    EXPECT_THROW(inject.mapSingletonValue<IService>(none), lightmvc::MapValueError);
}

TEST_F(InjectorTest, ValuesAreNotOwnedAndTheirFieldsAreNotFilled) {
    Client given;
    inject.mapSingleton<IService, ServiceA>();
    inject.createInstance<IService>();
    // The object lives on the test's stack and the injector does not own it, so unmap() must
    // neither delete it nor clear its fields. The service exists already, so service stays null
    // because values are skipped and not for want of an instance.
    inject.mapSingletonValue<Client>(&given);
    EXPECT_EQ(given.service, nullptr);  // a value is not injected
    Model1 model;
    // Set by hand, so that a wrongly cleared field would show after unmap().
    given.model = &model;
    inject.unmap<Client>();  // no field list built: nothing is touched
    EXPECT_EQ(given.model, &model);
}

}  // namespace
