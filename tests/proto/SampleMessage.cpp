#include "SampleMessage.h"

#include "proto/FieldTable.h"

namespace prototest {

PROTO_TABLE(Inner, PROTO_FIELD(1, "a", a))

// Declared out of order on purpose: the encoder sorts by number.
PROTO_TABLE(Sample, PROTO_FIELD(11, "newpassword", newpassword), PROTO_FIELD(2, "req_text", reqText),
            PROTO_FIELD(1, "req_int", reqInt), PROTO_FIELD(3, "opt_int", optInt),
            PROTO_FIELD(4, "opt_long", optLong), PROTO_FIELD(5, "opt_time", optTime),
            PROTO_FIELD(6, "opt_real", optReal), PROTO_FIELD(7, "opt_text", optText),
            PROTO_FIELD(8, "part", part), PROTO_FIELD(9, "list", list),
            PROTO_FIELD(10, "reply_list", replyList))

}  // namespace prototest
