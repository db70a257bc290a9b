#include "util/separator_record_builder.h"

#include <stdexcept>

#include <gtest/gtest.h>

namespace kivo::util {
namespace {

TEST(SeparatorRecordBuilderTest, PropertyPairsGiveTheWireForm) {
    SeparatorRecordBuilder builder;
    EXPECT_EQ("", builder.str());
    builder.addBereich("a", "1").addBereich("b", "2");
    const std::string expected("\x1C\x1D" "a\x1D" "1\x1D\x1C\x1D" "b\x1D" "2\x1D\x1C", 13);
    EXPECT_EQ(expected, builder.str());
}

TEST(SeparatorRecordBuilderTest, LaterPairsExtendTheSameRecord) {
    SeparatorRecordBuilder builder;
    builder.addBereich("a", "1");
    const std::string first = builder.str();
    builder.addBereich("k", "v");
    EXPECT_EQ(first + "\x1D" "k\x1D" "v\x1D\x1C", builder.str());
}

TEST(SeparatorRecordBuilderTest, NestingLayouts) {
    struct Case {
        const char* name;
        void (*write)(SeparatorRecordBuilder&);
        std::string expected;
    };
    const Case cases[] = {
        {"values at depth 0",
         [](SeparatorRecordBuilder& b) { b.add("x").add("y"); },
         "\x1Cx\x1Cy\x1C"},
        {"value before and after a list",
         [](SeparatorRecordBuilder& b) { add(addBereich(b.add("x"), {"y", "z"}), "w"); },
         "\x1Cx\x1C\x1Dy\x1Dz\x1D\x1Cw\x1C"},
        {"three levels",
         [](SeparatorRecordBuilder& b) {
             b.beginBereich().add("p").beginBereich().add("q").beginBereich().add("r");
             b.endBereich().endBereich().endBereich();
         },
         "\x1C\x1Dp\x1D\x1Eq\x1E\x1Fr\x1F\x1E\x1D\x1C"},
        {"empty list first", [](SeparatorRecordBuilder& b) { b.addBereich({}); }, "\x1C\x1C"},
        {"empty list after a value",
         [](SeparatorRecordBuilder& b) { b.add("x").addBereich({}); },
         "\x1Cx\x1C\x1D\x1C"},
        {"pair of empty texts",
         [](SeparatorRecordBuilder& b) { b.addBereich("", ""); },
         "\x1C\x1D\x1D\x1D\x1C"},
        {"triple",
         [](SeparatorRecordBuilder& b) { b.addBereich("a", "b", "c"); },
         "\x1C\x1D" "a\x1D" "b\x1D" "c\x1D\x1C"},
    };
    for (const Case& c : cases) {
        SeparatorRecordBuilder builder;
        c.write(builder);
        EXPECT_EQ(c.expected, builder.str()) << c.name;
    }
}

TEST(SeparatorRecordBuilderTest, MisuseThrowsAndChangesNothing) {
    SeparatorRecordBuilder fresh;
    try {
        fresh.endBereich();
        FAIL() << "endBereich at depth 0 must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("Falschbedienung. Vor Ende kein Bereich gestartet.", error.what());
    }
    EXPECT_EQ("", fresh.str());

    SeparatorRecordBuilder deep;
    deep.beginBereich().beginBereich().beginBereich();
    const std::string before = deep.str();
    try {
        deep.beginBereich();
        FAIL() << "a fourth level must throw";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ("Falschbedienung. Zu viele Hierarchie-Ebenen.", error.what());
    }
    EXPECT_THROW(deep.addBereich("a", "b"), std::runtime_error);
    EXPECT_EQ(before, deep.str());
    deep.add("r").endBereich().endBereich().endBereich();
    EXPECT_EQ("\x1C\x1D\x1E\x1Fr\x1F\x1E\x1D\x1C", deep.str());
}

}  // namespace
}  // namespace kivo::util
