#include "util/kivo_version.h"

#include <sstream>

#include <gtest/gtest.h>

namespace kivo::util {
namespace {

TEST(KivoVersionTest, ParsesNumbersOutOfAnyText) {
    struct Case {
        const char* text;
        std::int16_t major, minor, build, revision;
        bool valid;
        const char* printed;
    };
    const Case cases[] = {
        {"21.0.0.0", 21, 0, 0, 0, true, "21, 0, 0, 0"},
        {"2014, 12, 15, 0", 2014, 12, 15, 0, true, "2014, 12, 15, 0"},
        {"21, 3, 4, 0", 21, 3, 4, 0, true, "21, 3, 4, 0"},
        {"1.2", 1, 2, 0, 0, false, "1, 2, 0, 0"},
        {"", 0, 0, 0, 0, false, ""},
        {"abc", 0, 0, 0, 0, false, ""},
        {"v1-2_3 x 4", 1, 2, 3, 4, true, "1, 2, 3, 4"},
        {"007.1.1.1", 7, 1, 1, 1, true, "7, 1, 1, 1"},
        {"32767.0.0.1", 32767, 0, 0, 1, true, "32767, 0, 0, 1"},
        {"1.40000.3.4", 1, 0, 0, 0, false, "1, 0, 0, 0"},     // stops at the over-long part
        {"1.2.3.4.99999", 1, 2, 3, 4, true, "1, 2, 3, 4"},
        {"1.2.3.4.5", 1, 2, 3, 4, true, "1, 2, 3, 4"},
        {"1.000000000000000000002.3.4", 1, 2, 3, 4, true, "1, 2, 3, 4"},
    };
    for (const Case& c : cases) {
        KivoVersion version(c.text);
        EXPECT_EQ(c.major, version.getMajor()) << c.text;
        EXPECT_EQ(c.minor, version.getMinor()) << c.text;
        EXPECT_EQ(c.build, version.getBuild()) << c.text;
        EXPECT_EQ(c.revision, version.getRevision()) << c.text;
        EXPECT_EQ(c.valid, version.isValid()) << c.text;
        EXPECT_EQ(c.printed, version.toString()) << c.text;
    }
}

TEST(KivoVersionTest, ComparesPartByPartAsNumbers) {
    EXPECT_GT(KivoVersion("1.10.0.0"), KivoVersion("1.9.0.0"));
    EXPECT_EQ(KivoVersion("1.2.3.4.5"), KivoVersion("1.2.3.4"));
    EXPECT_LT(KivoVersion(-1, 0, 0, 0), KivoVersion(0, 0, 0, 0));
    EXPECT_EQ(0, KivoVersion::compare(KivoVersion(1, 2, 3, 4), KivoVersion("1.2.3.4")));
    EXPECT_EQ(-1, KivoVersion::compare(KivoVersion(1, 2, 3, 4), KivoVersion(1, 2, 3, 5)));
    EXPECT_TRUE(KivoVersion("1.2.3.4") <= KivoVersion("1.2.3.4"));
    EXPECT_TRUE(KivoVersion("1.2.3.4") >= KivoVersion("1.2.3.3"));
    EXPECT_TRUE(KivoVersion("1.2.3.4") != KivoVersion("1.2.3.3"));
    EXPECT_FALSE(KivoVersion(1, 2, 3, 4).isValid());
}

TEST(KivoVersionTest, PrintsAndSetsParts) {
    KivoVersion version(-1, 0, 0, 0);
    EXPECT_EQ("-1, 0, 0, 0", version.toString());
    EXPECT_EQ(9, version.setRevision(9));
    std::ostringstream stream;
    stream << version;
    EXPECT_EQ("-1, 0, 0, 9", stream.str());
}

TEST(KivoVersionTest, LibraryVersions) {
    EXPECT_EQ("2014, 12, 15, 0", createFileVersion()->toString());
    EXPECT_EQ("21, 3, 4, 0", createProductVersion()->toString());
    EXPECT_EQ("21.0.0.0", getVersionString());
    EXPECT_EQ(&getVersionString(), &getVersionString());
}

}  // namespace
}  // namespace kivo::util
