#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "gamevo/CardVO.h"
#include "gamevo/GameVOManager.h"
#include "gamevo/UserVO.h"
#include "gamevo/VoTable.h"
#include "messages/VossaS2CProto.h"

using gamevo::EntryKind;
using gamevo::GameVOManager;
using gamevo::StoreEntry;

namespace {

const proto::FieldInfo* fieldNamed(const proto::MessageTable& table, std::string_view name) {
    for (const proto::FieldInfo& f : table.fields())
        if (name == f.name) return &f;
    return nullptr;
}

}  // namespace

// The table against the reply envelope's own field table and the part
// messages': a misplaced, misnamed or mistyped entry shows here.
TEST(StoreTable, FollowsTheReplyEnvelope) {
    const proto::MessageTable& envelope = msg::VossaS2CProto::table();
    std::uint32_t previous = 0;
    for (const StoreEntry& e : GameVOManager::Attrs()) {
        SCOPED_TRACE(std::string(e.name));
        EXPECT_GT(e.number, previous);
        previous = e.number;
        const proto::FieldInfo* field = envelope.find(e.number);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(e.name, field->name);
        EXPECT_EQ(e.kind == EntryKind::Single, field->rule == proto::Rule::Optional);
        EXPECT_EQ(field->type, proto::FieldType::Message);

        // Building the class's table checks its attributes against the part's
        // class fields, name by name, in field-number order.
        const gamevo::VoTable* table = nullptr;
        ASSERT_NO_THROW(table = &e.voTable());
        EXPECT_EQ(&table->message(), &field->nested());

        // The class is named after the entry's word: "user" -> UserVO, "cards" -> CardVO.
        std::string word(e.name);
        if (e.kind != EntryKind::Single) word.pop_back();
        word[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(word[0])));
        EXPECT_EQ(table->className(), word + "VO");

        // List elements have a key; an element the server can delete marks it
        // in `modifyType`, which only a list that never drops elements keeps.
        EXPECT_EQ(table->keyAttr().empty(), e.kind == EntryKind::Single);
        if (fieldNamed(table->message(), "modifyType")) {
            EXPECT_EQ(e.kind, EntryKind::MergedList);
        }
    }
    EXPECT_EQ(previous, 74u);
}
