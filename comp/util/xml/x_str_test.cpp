/*
 * Checks both directions of the text conversion, its edge cases, and the transcoder that each
 * thread gets for it. The texts use bytes above 0x7F where the transcoder has to be involved,
 * since pure ASCII is copied without it on the way back.
 */
#include "util/xml/x_str.h"

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "util/string_utils.h"
#include "util/xml/str_x.h"

namespace kivo::util::xml {
namespace {

TEST(XStrTest, IsoTextSurvivesTheRoundTrip) {
    // The literal is split before "e" because that letter is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    const std::string greeting = "Gr\xFC\xDF" "e \xE4\xF6\xFC \xC4\xD6\xDC";
    const XStr unicode(greeting);
    EXPECT_EQ(greeting.size(), unicode.length());
    EXPECT_EQ(0x00FC, unicode.unicodeForm()[2]);
    EXPECT_EQ(greeting, transcodeToString(unicode.unicodeForm(), false));
}

TEST(XStrTest, EuroSignMapsToItsUnicodePoint) {
    const XStr euro("\xA4");
    ASSERT_EQ(1u, euro.length());
    // This byte tells the encodings apart: ISO-8859-1 would give U+00A4.
    EXPECT_EQ(0x20AC, euro.unicodeForm()[0]);
    const XMLCh units[] = {0x20AC, 0};
    EXPECT_EQ("\xA4", transcodeToString(units, false));
}

TEST(XStrTest, EmbeddedZeroBytesAndEmptyTexts) {
    const XStr empty("");
    EXPECT_EQ(0u, empty.length());
    EXPECT_EQ(0, empty.unicodeForm()[0]);
    const XStr none(static_cast<const char*>(nullptr));
    EXPECT_EQ(0u, none.length());

    // The length is given explicitly, as a string built from the bare literal would end at the
    // zero byte.
    const XStr withZero(std::string("a\0b", 3));
    ASSERT_EQ(3u, withZero.length());
    EXPECT_EQ('b', withZero.unicodeForm()[2]);

    XStr copy(withZero);
    // The new text is shorter than the old one, so length and terminator must both follow it.
    copy = XStr("xy");
    EXPECT_EQ(2u, copy.length());
    EXPECT_EQ('y', copy.unicodeForm()[1]);
    EXPECT_EQ(0, copy.unicodeForm()[2]);
}

TEST(XStrTest, EmptyInputNeverTouchesTheTranscoder) {
    EXPECT_EQ("", transcodeToString(nullptr, false));
    const XMLCh empty[] = {0};
    EXPECT_EQ("", transcodeToString(empty, false));
    const XMLCh text[] = {'a', 'b', 0};
    // The count decides, not the content: 0 gives nothing although 'a' stands first, and 1 stops
    // before 'b'.
    EXPECT_EQ("", transcodeToString(text, 0u, false));
    EXPECT_EQ("a", transcodeToString(text, 1u, false));
}

TEST(XStrTest, UnrepresentableCharacters) {
    const XMLCh units[] = {'a', 0x4E2D, 0x00E4, 0};
    try {
        transcodeToString(units, false);
        FAIL() << "U+4E2D has no ISO-8859-15 form";
    } catch (const std::runtime_error& error) {
        EXPECT_TRUE(hasPrefix(error.what(), "Fehler beim Transkodieren von Unicode zu ISO-8859-15"))
            << error.what();
    }
    // U+00E4 exists in ISO-8859-15 but is lost too, since the lossy form replaces every unit from
    // 0x80 up.
    EXPECT_EQ("a??", transcodeToString(units, true));
    // With a count of 2 the last character is not reached, which leaves one question mark.
    EXPECT_EQ("a?", transcodeToString(units, 2u, true));
}

TEST(StrXTest, TranscoderIsCreatedOncePerThread) {
    xercesc::XMLTranscoder* first = StrX::getTranscoder();
    ASSERT_NE(nullptr, first);
    EXPECT_EQ(first, StrX::getTranscoder());
    // A transcoder keeps conversion state: threads that convert at the same
    // time each need their own.
    constexpr int threadCount = 4;
    // Each thread writes only the element with its own number, so the two vectors need no lock.
    std::vector<xercesc::XMLTranscoder*> seen(threadCount);
    std::vector<std::string> converted(threadCount);
    std::atomic<int> started{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&, t] {
            seen[t] = StrX::getTranscoder();
            // Every thread holds its transcoder until all have one, so no
            // address is freed and given to another thread.
            ++started;
            while (started < threadCount) std::this_thread::yield();
            for (int i = 0; i < 200; ++i) {
                // The temporary XStr lives until the end of the full expression, so its array is
                // still valid while it is converted back.
                converted[t] = transcodeToString(XStr("\xA4 Musterm\xFChle").unicodeForm(), false);
            }
        });
    }
    // All threads must have ended before their results are read below.
    for (std::thread& thread : threads) thread.join();
    for (int t = 0; t < threadCount; ++t) {
        // The first transcoder belongs to the main thread, which is still running, so its address
        // cannot have been reused.
        EXPECT_NE(seen[t], first);
        EXPECT_EQ(converted[t], "\xA4 Musterm\xFChle");
        for (int u = 0; u < t; ++u) EXPECT_NE(seen[t], seen[u]);
    }
}

}  // namespace
}  // namespace kivo::util::xml
