#include "kivohost/utf8_ausgabe.h"

#include <gtest/gtest.h>

namespace kivo::kivohost {
namespace {

TEST(Utf8AusgabeTest, EachByteBecomesItsCharacterInUtf8) {
    struct Fall {
        std::string latin9;
        std::string utf8;
    };
    const Fall faelle[] = {
        {"abc <x/>", "abc <x/>"},
        {"\xE4", "\xC3\xA4"},          // a with diaeresis, as in Latin-1
        {"\xA4", "\xE2\x82\xAC"},      // the euro sign, not the currency sign of Latin-1
        {"\xA6\xA8\xB4\xB8", "\xC5\xA0\xC5\xA1\xC5\xBD\xC5\xBE"},
        {"\xBC\xBD\xBE", "\xC5\x92\xC5\x93\xC5\xB8"},
        {"\xA3\xDF\xFF", "\xC2\xA3\xC3\x9F\xC3\xBF"},
        {std::string("\x00\x7F", 2), std::string("\x00\x7F", 2)},
    };
    for (const Fall& fall : faelle) EXPECT_EQ(latin9NachUtf8(fall.latin9), fall.utf8);
}

TEST(Utf8AusgabeTest, TheDeclarationOfADocumentNamesUtf8) {
    EXPECT_EQ(dokumentNachUtf8("<?xml version=\"1.0\" encoding=\"ISO-8859-15\" standalone=\"no\" ?>\n<a>\xE4</a>"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\" ?>\n<a>\xC3\xA4</a>");
    EXPECT_EQ(dokumentNachUtf8("<?xml version='1.0' encoding='ISO-8859-15'?><a/>"),
              "<?xml version='1.0' encoding=\"UTF-8\"?><a/>");
    // Only the declaration is touched, never the content.
    EXPECT_EQ(dokumentNachUtf8("<a>encoding=\"ISO-8859-15\"</a>"), "<a>encoding=\"ISO-8859-15\"</a>");
    EXPECT_EQ(dokumentNachUtf8(""), "");
}

}  // namespace
}  // namespace kivo::kivohost
