// JSON reading: whole trees or clear failures, and values read as text the way lists deliver them.
#include "platform/Json.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Json, ParsesAWholeDocument) {
    JsonDocument doc = Json::parse(R"({"appsads":[{"id":"7","name1":"A","priority":2}]})");
    ASSERT_TRUE(doc.ok) << doc.error;
    const nlohmann::json* list = Json::member(doc.root, "appsads");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->is_array());
    // The id arrives as the text "7" and the priority as the number 2; asInt has to read both,
    // since lists deliver either form.
    int id = 0, priority = 0;
    EXPECT_TRUE(Json::asInt((*list)[0]["id"], id));
    EXPECT_TRUE(Json::asInt((*list)[0]["priority"], priority));
    EXPECT_EQ(id, 7);
    EXPECT_EQ(priority, 2);
    EXPECT_EQ(Json::member(doc.root, "missing"), nullptr);
    // The id is a string, not an object, so asking it for a member gives null instead of failing.
    EXPECT_EQ(Json::member((*list)[0]["id"], "x"), nullptr);
}

TEST(Json, MalformedOrTooDeepIsAFailureWithoutATree) {
    // A hundred levels is past the nesting limit, while the 64 levels at the end of this test
    // still parse, so the limit lies between the two.
    const std::string deep = std::string(100, '[') + std::string(100, ']');
    const char* cases[] = {"", "{", "{\"a\":1,}", "[1 2]", "{\"a\":\"unterminated}", "nul", "{} trailing"};
    for (const char* text : cases) {
        JsonDocument doc = Json::parse(text);
        EXPECT_FALSE(doc.ok) << text;
        EXPECT_FALSE(doc.error.empty()) << text;
        // The root stays null after a failure, so a caller that overlooks ok finds no half-built
        // tree.
        EXPECT_TRUE(doc.root.is_null()) << text;
    }
    JsonDocument tooDeep = Json::parse(deep);
    EXPECT_FALSE(tooDeep.ok);
    EXPECT_NE(tooDeep.error.find("nested"), std::string::npos);
    // Brackets inside strings do not count as nesting.
    EXPECT_TRUE(Json::parse("{\"a\":\"" + deep + "\"}").ok);
    EXPECT_TRUE(Json::parse(std::string(64, '[') + std::string(64, ']')).ok);
}

// A shallow read builds only the levels asked for, whatever lies deeper, and still refuses
// text that is not JSON.
TEST(Json, AShallowReadSkipsWhatLiesDeeperUnbuilt) {
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    // The three levels are the root object, the list and the entry. The entry's scalars are built,
    // while the contents of extra, tags and deep would be level four. The 100000 brackets also
    // show that the nesting limit of parse does not refuse a shallow read.
    JsonDocument doc = Json::parseShallow(R"({"list":[{"id":1,"extra":{"k":1},"tags":["a"],"deep":)" + deep + "}]}", 3);
    ASSERT_TRUE(doc.ok) << doc.error;
    const nlohmann::json& entry = doc.root["list"][0];
    int id = 0;
    EXPECT_TRUE(Json::asInt(entry["id"], id));
    EXPECT_EQ(id, 1);
    std::string text;
    for (const char* skipped : {"extra", "tags", "deep"}) {
        const nlohmann::json* m = Json::member(entry, skipped);
        // A skipped member may be absent or present as a placeholder; either passes, as long as it
        // reads neither as text nor as a container.
        EXPECT_TRUE(!m || !Json::asText(*m, text)) << skipped;
        EXPECT_TRUE(!m || (!m->is_object() && !m->is_array())) << skipped;
    }
    // The missing value after "k" sits on level four, which is not built but must still be
    // checked.
    EXPECT_FALSE(Json::parseShallow(R"({"list":[{"extra":{"k":}}]})", 3).ok);
    // Ten brackets open and nine close, so the fault lies only in the balance, which has to be
    // counted below the built levels too.
    EXPECT_FALSE(Json::parseShallow(std::string(10, '[') + "1" + std::string(9, ']'), 3).ok);
}

TEST(Json, ScalarsReadAsText) {
    auto v = nlohmann::json::parse(R"(["x", 12, -3, 1.5, true, null, {}, []])");
    const std::pair<int, const char*> good[] = {{0, "x"}, {1, "12"}, {2, "-3"}, {3, "1.5"}, {4, "true"}};
    for (auto [i, text] : good) {
        std::string out;
        EXPECT_TRUE(Json::asText(v[i], out)) << i;
        EXPECT_EQ(out, text);
    }
    // Indexes 5 to 7 are null, the empty object and the empty array, which have no text form.
    for (int i : {5, 6, 7}) {
        std::string out;
        EXPECT_FALSE(Json::asText(v[i], out)) << i;
    }
}

TEST(Json, IntegersFromNumbersOrDecimalText) {
    // Text must be a whole integer from first to last character: a sign is accepted, but a leading
    // space, a trailing letter or a fraction is not. 99999999999 is refused in both forms because
    // it does not fit a 32-bit int.
    const std::pair<const char*, bool> cases[] = {
        {"12", true},     {"\"12\"", true},     {"\"-4\"", true},   {"\"+4\"", true},
        {"\"\"", false},  {"\"1.5\"", false},   {"\"12a\"", false}, {"\" 12\"", false},
        {"1.5", false},   {"\"99999999999\"", false}, {"99999999999", false}, {"true", false},
    };
    for (auto [text, ok] : cases) {
        int out = -1;
        EXPECT_EQ(Json::asInt(nlohmann::json::parse(text), out), ok) << text;
    }
}
