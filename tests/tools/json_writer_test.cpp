// SPDX-License-Identifier: MIT
// The --json documents' writer: what a JSON reader needs of every text and number it is given.

#include "JsonWriter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using avcconfig::JsonWriter;

// Pins the exact text JsonWriter gives for small documents built through its chained calls. The
// calls name no commas or colons, so the writer has to place them itself, also after a nested
// object or array closes. Empty containers and null are elements like others and take their comma
// too.
TEST(JsonWriter, SeparatesMembersAndElementsAtEveryDepth) {
    JsonWriter json;
    json.beginObject().key("a").value(1).key("b").beginArray();
    json.value(true).beginObject().endObject().beginArray().endArray().null().endArray();
    json.key("c").beginObject().key("d").value("e").endObject().endObject();
    EXPECT_EQ(json.text(), R"({"a":1,"b":[true,{},[],null],"c":{"d":"e"}})");
}

// The "Gr" literals are split before their e because a hex escape takes every hex digit after it:
// unsplit, \x9f would swallow the e.
TEST(JsonWriter, EscapesWhatAStringCannotHoldAndPassesUtf8) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {R"(C:\clips\"a".cfg)", R"("C:\\clips\\\"a\".cfg")"}, // a Windows path with quotes
        {"line\nnext\ttab\r", R"("line\nnext\ttab\r")"},
        {"\x01\x1f", R"("\u0001\u001f")"},
        {"Gr\xc3\xb6\xc3\x9f"
         "e",
         "\"Gr\xc3\xb6\xc3\x9f"
         "e\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonWriter().value(c.text).text(), c.written) << c.text;
}

TEST(JsonWriter, WritesNumbersAsTheyReadBackAndNullForWhatJsonCannotHold) {
    const struct {
        double number;
        const char* written;
    } cases[] = {
        {25, "25"},
        {25000000, "25000000"}, // a rate in bit/s, never 2.5e+07
        {-2147483648.0, "-2147483648"},
        {30000.0 / 1001, "29.97002997002997"},
        {-0.5, "-0.5"},
        {1e300, "1e+300"},
        {std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JsonWriter().value(c.number).text(), c.written) << c.number;
    // Integers go in as 64-bit types: 18446744073709551615 is 2^64 - 1, which a double, with its
    // 53 significant bits, would round up to 2^64.
    EXPECT_EQ(JsonWriter().value(int64_t(-2147483648LL)).text(), "-2147483648");
    EXPECT_EQ(JsonWriter().value(uint64_t(18446744073709551615ULL)).text(), "18446744073709551615");
}

} // namespace
