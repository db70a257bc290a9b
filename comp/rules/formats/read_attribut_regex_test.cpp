#include "rules/formats/iface/read_attribut_regex.h"

#include <gtest/gtest.h>

#include <string>

namespace palvexrules_21_0 {
namespace {

TEST(ReadAttributRegexTest, DigitsReadAsTheLibrarysOwnTraitsReadThem) {
    const boost::xpressive::cpp_regex_traits<char> bibliothek;
    for (int zeichen = 0; zeichen < 256; ++zeichen) {
        for (const int basis : {8, 10, 16}) {
            const char c = static_cast<char>(zeichen);
            EXPECT_EQ(MusterZiffern::value(c, basis), bibliothek.value(c, basis)) << zeichen << " base " << basis;
        }
    }
}

TEST(ReadAttributRegexTest, PatternsMatchAndFailAsTheLibrarysCompile) {
    struct Fall {
        const char* muster;
        const char* wert;
    };
    const Fall faelle[] = {
        {"[0-9]{5}", "12345"},        {"[0-9]{5}", "1234"},       {"[0-9]{2,4}", "123"},
        {"[0-9]{2,4}", "12345"},      {"a{0}b", "b"},             {"\\x41+", "AAA"},
        {"\\x4a", "J"},               {"\\101", "A"},             {"[+][0-9]+(,[0-9]+)?", "+12,50"},
        {"(ab){10}", "ababababababababababab"}, {"[a-f]{3}\\d", "abc7"}, {"x{3,}", "xxxxxx"},
    };
    for (const Fall& fall : faelle) {
        boost::xpressive::sregex unsere;
        readAttributRegex(unsere, fall.muster, 0);
        const auto bibliothek = boost::xpressive::sregex::compile(std::string(fall.muster));
        EXPECT_EQ(boost::xpressive::regex_match(std::string(fall.wert), unsere),
                  boost::xpressive::regex_match(std::string(fall.wert), bibliothek))
            << fall.muster << " / " << fall.wert;
    }
    for (const char* schlecht : {"[0-9]{5", "a{3,2}", "(", "\\x4"}) {
        boost::xpressive::sregex unsere;
        EXPECT_THROW(readAttributRegex(unsere, schlecht, 0), boost::xpressive::regex_error) << schlecht;
        EXPECT_THROW(boost::xpressive::sregex::compile(std::string(schlecht)), boost::xpressive::regex_error)
            << schlecht;
    }
}

}  // namespace
}  // namespace palvexrules_21_0
