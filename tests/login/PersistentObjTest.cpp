/*
 * Checks a key-value object whose values outlive it in a named storage on the device. The tests
 * write through one object, let it go out of scope and read through a new one of the same name, so
 * what is found must have come from the storage. Where the object hides or refuses a text, the raw
 * StorageStore is used to plant or inspect it.
 */
#include "login/PersistentObj.h"

#include <gtest/gtest.h>

#include <memory>

#include "runtime/PersistentStore.h"
#include "runtime/StorageStore.h"
#include "runtime/support/TempDataDir.h"

namespace {

using login::PersistentObj;

class PersistentObjTest : public ::testing::Test {
protected:
    rt::test::TempDataDir data;
};

TEST_F(PersistentObjTest, ValuesSurviveANewObjectInKeyOrder) {
    {
        PersistentObj store("systemControl");
        EXPECT_TRUE(store.isPersistent());
        store.setVaule("yinyue", 1.0);
        store.setVaule("name", "小乔");
        store.setVauleJson("obj", R"({"a":[1,2]})");
        // Overwriting must not move the key to the end, and the stored 0 must read back as a value
        // and not as missing.
        store.setVaule("yinyue", 0.0);  // an old key keeps its place
    }
    PersistentObj again("systemControl");
    EXPECT_EQ(again.getKeyArray(), (std::vector<std::string>{"yinyue", "name", "obj"}));
    EXPECT_EQ(again.getNumber("yinyue"), 0.0);
    EXPECT_EQ(again.getString("name"), "小乔");
    EXPECT_EQ(again.getValueByKey("obj"), R"({"a":[1,2]})");
    EXPECT_EQ(again.getValueByKey("missing"), std::nullopt);
}

TEST_F(PersistentObjTest, NullAndUnparsableTextsAreSkippedButStayStored) {
    {
        PersistentObj store("p");
        store.setVauleJson("gone", "null");
        store.setVaule("kept", true);
        // A text that does not parse is refused at the call, which is why the broken entry below
        // is planted through the raw store.
        EXPECT_FALSE(store.setVauleJson("refused", "{not json"));
    }
    rt::StorageStore(rt::PersistentStore::storageName("p")).set("broken", "{not json");
    PersistentObj again("p");
    // Loading skips both the null and the broken text, so neither takes a place among the keys,
    // yet the load does not erase them.
    EXPECT_EQ(again.getKeyArray(), std::vector<std::string>{"kept"});
    EXPECT_EQ(again.getBool("kept"), true);
    const rt::StorageStore raw(rt::PersistentStore::storageName("p"));
    EXPECT_EQ(raw.get("gone"), "null");
    EXPECT_EQ(raw.get("broken"), "{not json");
}

TEST_F(PersistentObjTest, DeleteAndClearReachTheDevice) {
    {
        PersistentObj store("d");
        store.setVaule("a", 1.0);
        store.setVaule("b", 2.0);
        // Deleting an unknown key does nothing and leaves the others alone.
        store.deleteKey("never-set");
        store.deleteKey("a");
        EXPECT_EQ(store.getKeyArray(), std::vector<std::string>{"b"});
    }
    {
        PersistentObj store("d");
        EXPECT_EQ(store.getKeyArray(), std::vector<std::string>{"b"});
        store.clear();
        EXPECT_TRUE(store.getKeyArray().empty());
    }
    PersistentObj after("d");
    EXPECT_TRUE(after.getKeyArray().empty());
    after.setVaule("c", 3.0);  // the storage is made again
    EXPECT_EQ(PersistentObj("d").getNumber("c"), 3.0);
}

TEST_F(PersistentObjTest, AStorageThatCannotOpenKeepsValuesInMemory) {
    PersistentObj store("no/such");
    EXPECT_FALSE(store.isPersistent());
    // The call succeeds although nothing reaches the device, so its result does not tell whether a
    // value will last; isPersistent does.
    EXPECT_TRUE(store.setVaule("a", 1.0));
    EXPECT_EQ(store.getNumber("a"), 1.0);
    EXPECT_TRUE(PersistentObj("no/such").getKeyArray().empty());
}

}  // namespace
