/*
 * Checks the JSON and XML helpers on good, odd and broken input. The JSON tests send a sample
 * record through its to_json and from_json functions, which the library finds because they share
 * the record's namespace. The XML tests parse short texts and then search them and collect their
 * text. Problems are expected to show as an empty or false result, or a kept default, with several
 * tests also reading the log.
 */
#include "engine/core/Log.h"
#include "engine/lib/JsonUtility.h"
#include "engine/lib/XmlUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::JsonUtility;
using engine::XmlUtility;

namespace cards {

struct UndoRecord {
    int Index = -1;
    int Collum = 0;
    int CollumDes = 0;
    std::vector<int> ListCard;
    bool IsFlip = false;
};

// ordered_json writes members in the order they were first assigned, so the order of these lines
// is the order in the saved text.
void to_json(nlohmann::ordered_json& j, const UndoRecord& r) {
    j["Index"] = r.Index;
    j["Collum"] = r.Collum;
    j["CollumDes"] = r.CollumDes;
    j["ListCard"] = r.ListCard;
    j["IsFlip"] = r.IsFlip;
}

// Members are read one by one, so a missing or unusable one leaves its default in place without
// stopping the others.
void from_json(const nlohmann::ordered_json& j, UndoRecord& r) {
    JsonUtility::Read(j, "Index", r.Index);
    JsonUtility::Read(j, "Collum", r.Collum);
    JsonUtility::Read(j, "CollumDes", r.CollumDes);
    JsonUtility::Read(j, "ListCard", r.ListCard);
    JsonUtility::Read(j, "IsFlip", r.IsFlip);
}

} // namespace cards

namespace {

TEST(JsonUtilityTest, CompactMembersInRecordOrderAndBack) {
    cards::UndoRecord r{3, 2, 5, {12, 8}, true};
    const std::string text = JsonUtility::ToJson(r);
    EXPECT_EQ(text, R"({"Index":3,"Collum":2,"CollumDes":5,"ListCard":[12,8],"IsFlip":true})");
    auto back = JsonUtility::FromJson<cards::UndoRecord>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->ListCard, (std::vector<int>{12, 8}));
    EXPECT_TRUE(back->IsFlip);
}

TEST(JsonUtilityTest, MissingWrongAndUnknownMembersKeepDefaults) {
    engine::LogCapture log;
    // Collum is good and is taken, Index is missing, IsFlip is a string where a bool is needed,
    // and Extra is unknown. Only the wrong type has to be named in the log.
    auto r = JsonUtility::FromJson<cards::UndoRecord>(R"({"Collum":4,"IsFlip":"yes","Extra":1})");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Index, -1);
    EXPECT_EQ(r->Collum, 4);
    EXPECT_FALSE(r->IsFlip);
    EXPECT_TRUE(log.Contains("IsFlip"));
}

TEST(JsonUtilityTest, NumbersPastAnIntegerMembersRangeKeepItsDefault) {
    struct Case {
        const char* text;
        int index;
        std::vector<int> cards;
    };
    // The first row holds the limits of a 32-bit int, and the next two go one past them in Index.
    // One bad element drops the whole list: [1,4294967296] gives an empty list, not {1}. Fractions
    // are cut before the range counts, so 2147483647.5 still fits as 2147483647.
    const Case cases[] = {
        {R"({"Index":2147483647,"ListCard":[-2147483648]})", 2147483647, {-2147483648}},
        {R"({"Index":2147483648,"ListCard":[1,4294967296]})", -1, {}},
        {R"({"Index":-2147483649,"ListCard":[18446744073709551615]})", -1, {}},
        {R"({"Index":1e300,"ListCard":[3,-1e300]})", -1, {}},
        {R"({"Index":2.5,"ListCard":[2147483647.5]})", 2, {2147483647}},
    };
    for (const Case& c : cases) {
        engine::LogCapture log;
        auto r = JsonUtility::FromJson<cards::UndoRecord>(c.text);
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->Index, c.index) << c.text;
        EXPECT_EQ(r->ListCard, c.cards) << c.text;
        // In this table an Index of -1 marks exactly the rows with a number out of range, so the
        // log line must appear there and nowhere else.
        EXPECT_EQ(log.Contains("out of range; default kept"), c.index == -1) << c.text;
    }
}

TEST(JsonUtilityTest, EmptyNullAndBrokenTextReadAsNothing) {
    engine::LogCapture log;
    // Blank text, null and broken text all give the same empty result here.
    for (const char* text : {"", "  \n", "null", "{\"Index\":", "[1,2"})
        EXPECT_FALSE(JsonUtility::FromJson<cards::UndoRecord>(text)) << '"' << text << '"';
    cards::UndoRecord kept{7, 1, 1, {}, false};
    // A failed overwrite must leave the existing object as it was, so Index is still 7.
    EXPECT_FALSE(JsonUtility::FromJsonOverwrite("{oops", kept));
    EXPECT_EQ(kept.Index, 7);
}

TEST(XmlUtilityTest, FindsTheFirstElementInDocumentOrderAtAnyDepth) {
    const char* text = R"(<?xml version="1.0"?>
<root><meta><data>first</data></meta>
<map width="3" height="2"><layer name="a"><data encoding="csv">1,2,3,
4,5,6</data></layer></map><data>last</data></root>)";
    pugi::xml_document doc;
    ASSERT_TRUE(XmlUtility::Parse(text, doc));
    pugi::xml_node map = XmlUtility::FindFirst(doc, "map");
    EXPECT_STREQ(map.attribute("width").value(), "3");
    // Of the three data elements, "last" is the shallowest, but "first" comes earlier in the text.
    // The search therefore has to go depth first; going level by level would return "last".
    EXPECT_EQ(XmlUtility::InnerText(XmlUtility::FindFirst(doc, "data")), "first");
    // Starting from map limits the search to what lies inside it, which is why meta, its sibling,
    // is not found below. The line break in the text is kept.
    EXPECT_EQ(XmlUtility::InnerText(XmlUtility::FindFirst(map, "data")), "1,2,3,\n4,5,6");
    EXPECT_FALSE(XmlUtility::FindFirst(map, "meta"));
    EXPECT_FALSE(XmlUtility::FindFirst(doc, "nothing"));
}

TEST(XmlUtilityTest, InnerTextJoinsAllDescendantTextInDocumentOrder) {
    const char* text = "<root><p>Hello <b>bold</b> end</p><q><![CDATA[a<b]]><i><u>deep</u></i>!</q><e/></root>";
    pugi::xml_document doc;
    ASSERT_TRUE(XmlUtility::Parse(text, doc));
    EXPECT_EQ(XmlUtility::InnerText(XmlUtility::FindFirst(doc, "p")), "Hello bold end");
    // CDATA is taken literally, so "a<b" stays text; then come "deep" from two levels down and the
    // "!" after it.
    EXPECT_EQ(XmlUtility::InnerText(XmlUtility::FindFirst(doc, "q")), "a<bdeep!");
    EXPECT_EQ(XmlUtility::InnerText(XmlUtility::FindFirst(doc, "e")), "");
    // The pieces are joined with nothing between them, so "end" runs straight into "a<b".
    EXPECT_EQ(XmlUtility::InnerText(doc.child("root")), "Hello bold enda<bdeep!");
}

TEST(XmlUtilityTest, BrokenTextIsALoggedError) {
    engine::LogCapture log;
    pugi::xml_document doc;
    EXPECT_FALSE(XmlUtility::Parse("<map><layer></map>", doc));
    EXPECT_TRUE(log.Contains("XML"));
    // pugixml can keep the part it read before an error. After a failed Parse the document must be
    // empty, so callers cannot work on half a tree.
    EXPECT_FALSE(doc.first_child());
}

} // namespace
