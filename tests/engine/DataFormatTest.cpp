// JSON and property lists, well-formed and otherwise.
#include <gmock/gmock.h>

#include "engine/core/Json.h"
#include "engine/io/PropertyList.h"

namespace orvell::test {
namespace {

// Of the 2 × depth + 1 pieces the first depth are openings, the middle one is the core and the
// rest are closings: "[", "1", "]" at depth 2 give [[1]]. A loop keeps the helper itself from
// recursing at great depths.
std::string nested(const std::string& open, const std::string& core, const std::string& close, int depth) {
    std::string text;
    for (int i = 0; i < 2 * depth + 1; ++i) {
        text += i < depth ? open : i == depth ? core : close;
    }
    return text;
}

TEST(Json, RefusesWhatIsNotJsonOrNestsTooDeep) {
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "nonsense", "\"\\ud800\""}) {
        EXPECT_FALSE(json::parse(text)) << text;
    }
    EXPECT_FALSE(json::parseObject("[]"));
    // The limit is inclusive: kMaxDepth arrays are read, one more is refused. The unclosed 100,000
    // must be refused too, without using up the stack.
    EXPECT_TRUE(json::parse(nested("[", "1", "]", json::kMaxDepth)));
    EXPECT_FALSE(json::parse(nested("[", "1", "]", json::kMaxDepth + 1)));
    EXPECT_FALSE(json::parse(std::string(100'000, '[')));
}

TEST(Json, GivesTheFallbackForAnythingMissingMistypedOrOutOfRange) {
    const Json::Value root = *json::parse(
        R"({"n":-2.9, "big":5000000000, "huge":1e300, "text":"12", "yes":true, "list":[4], "nil":null})");
    // Fractions are cut towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(json::getInt(root, "n"), -2);
    EXPECT_EQ(json::getInt64(root, "big"), 5'000'000'000);
    EXPECT_EQ(json::getText(root, "big"), "5000000000");
    EXPECT_TRUE(json::getBool(root, "yes"));
    EXPECT_EQ(json::asInt(json::element(json::arrayMember(root, "list"), 0)), 4);

    // Five thousand million is too big for a 32-bit int though it fits getInt64 above, and the
    // text "12" is not converted to a number.
    for (const char* name : {"big", "huge", "text", "list", "nil", "absent"}) {
        EXPECT_EQ(json::getInt(root, name, 7), 7) << name;
    }
    // 1e300 is a valid double but lies far beyond the largest float, about 3.4e38.
    EXPECT_EQ(json::getFloat(root, "huge", 7), 7);
    EXPECT_EQ(json::getText(root, "list", "none"), "none");
    // Asking an array for a member, or an object for an element, is answered like a missing value,
    // so look-ups can be chained without checks between them.
    EXPECT_EQ(json::getInt(json::member(root, "list"), "n", 7), 7);
    EXPECT_TRUE(json::element(json::member(root, "list"), 1).isNull());
    EXPECT_TRUE(json::element(root, 0).isNull());
    EXPECT_TRUE(json::arrayMember(root, "text").empty());
}

TEST(Json, WritesBothLayouts) {
    // The members are given as b, a and come out as a, b: output is in the order of the names, not
    // of the source.
    const Json::Value value = *json::parse(R"({ "b": [1, 2], "a": "x" })");
    EXPECT_EQ(json::writeCompact(value), R"({"a":"x","b":[1,2]})");
    EXPECT_EQ(json::writeStyled(value), "{\n   \"a\" : \"x\",\n   \"b\" : [ 1, 2 ]\n}\n");
}

TEST(PropertyList, ReadsEveryKindOfValue) {
    const auto root = Property::parse(R"(<?xml version="1.0" encoding="UTF-8"?>
        <!DOCTYPE plist><plist version="1.0"><dict>
          <key>text</key><string>replaced</string>
          <key>text</key><string> 별 &amp; <![CDATA[<3]]></string>
          <!-- a remark -->
          <key>blank</key><string> </string>
          <key>frame</key><dict><key>x</key><integer>-4</integer><key>turned</key><true/></dict>
          <key>list</key><array><real>1.5</real><string/></array>
        </dict></plist>)");
    ASSERT_TRUE(root);
    const Property& list = *root;
    // Five keys make four entries, because the second "text" replaces the first. The remark counts
    // for nothing.
    EXPECT_EQ(list.entries().size(), 4u);
    // Plain text, the entity and the CDATA section are joined into one string, with the spaces at
    // the edges kept. The next check keeps a string that is nothing but a space.
    EXPECT_EQ(list["text"].text(), " 별 & <3");
    EXPECT_EQ(list["blank"].text(), " ");
    EXPECT_EQ(list["frame"]["x"].asInt(), -4);
    EXPECT_TRUE(list["frame"]["turned"].asBool());
    ASSERT_EQ(list["list"].items().size(), 2u);
    EXPECT_EQ(list["list"].items()[0].text(), "1.5");
    // A missing entry can itself be indexed, and gives another missing one.
    EXPECT_TRUE(list["absent"]["deeper"].isMissing());
    EXPECT_EQ(list["text"].asInt(7), 7);
}

TEST(PropertyList, RefusesDamagedDocuments) {
    // In turn: nothing at all, a cut document, an array where the dictionary belongs, a key
    // without a value, a string in place of a key, and a very deep nest.
    const std::string documents[] = {
        "",
        "<plist><dict><key>a</key><string>cut",
        "<plist><array/></plist>",
        "<plist><dict><key>a</key></dict></plist>",
        "<plist><dict><string>a</string><string>b</string></dict></plist>",
        nested("<dict><key>a</key>", "<true/>", "</dict>", 50'000),
    };
    for (const std::string& document : documents) {
        // The nest runs to about 1.25 million bytes, so a failure prints only the beginning.
        EXPECT_FALSE(Property::parse(document)) << document.substr(0, 80);
    }
}

}  // namespace
}  // namespace orvell::test
