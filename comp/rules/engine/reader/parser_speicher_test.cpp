#include "rules/engine/reader/parser_speicher.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace palvexrules_21_0 {
namespace {

// Blocks handed out at once never overlap and hold their full size, also
// when they are blocks kept from before: each one is filled with its own
// byte, and all are checked after all were written.
TEST(ParserSpeicherTest, BlocksHeldAtOnceKeepTheirOwnBytesAlsoWhenReused) {
    ParserSpeicher speicher;
    const std::vector<std::size_t> groessen{0, 1, 8, 15, 16, 17, 100, 1000, 1023, 1024, 1025, 5000, 70000};
    for (int runde = 0; runde < 3; ++runde) {
        std::vector<std::pair<unsigned char*, std::size_t>> bloecke;
        for (int mal = 0; mal < 3; ++mal) {
            for (std::size_t i = 0; i < groessen.size(); ++i) {
                // Other orders in later rounds, so kept blocks meet other requests.
                const std::size_t groesse = groessen[(i * (runde + 1) + mal) % groessen.size()];
                auto* block = static_cast<unsigned char*>(speicher.allocate(groesse));
                ASSERT_NE(block, nullptr);
                EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % alignof(std::max_align_t), 0u);
                std::memset(block, static_cast<int>(bloecke.size() + 1), groesse);
                bloecke.emplace_back(block, groesse);
            }
        }
        for (std::size_t b = 0; b < bloecke.size(); ++b) {
            for (std::size_t i = 0; i < bloecke[b].second; ++i) {
                ASSERT_EQ(bloecke[b].first[i], static_cast<unsigned char>(b + 1)) << "block " << b << ", byte " << i;
            }
        }
        for (const auto& block : bloecke) {
            speicher.deallocate(block.first);
        }
    }
    speicher.deallocate(nullptr);
}

}  // namespace
}  // namespace palvexrules_21_0
