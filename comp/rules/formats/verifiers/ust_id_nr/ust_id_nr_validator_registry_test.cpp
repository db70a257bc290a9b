/*
 * Tests that a registry hands out one lasting validator per country code, also when several
 * threads make the first request together. Each case except the last builds its own registry, so
 * it starts empty and creation is really exercised. The last case goes through the process-wide
 * registry, which the verifier fills when its instance is built, and checks that both work on the
 * same stored objects.
 */
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_registry.h"

#include <gtest/gtest.h>

#include <iterator>
#include <atomic>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>
#include <string>
#include <vector>

#include "rules/formats/verifiers/ust_id_nr/austria_validator.h"
#include "rules/formats/verifiers/ust_id_nr_verifier.h"

namespace palvexrules_21_0 {
namespace {

// The order counts: ListsEveryCodeItCreates compares this list element by element with the
// registry's own.
const char* const alleLaender[] = {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL",
                                   "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO",
                                   "SE", "SK", "SI", "ES", "CZ", "HU", "CY", "HR"};

TEST(UstIdNrValidatorRegistryTest, EachCountryIsCreatedOnceAndKept) {
    UstIdNrValidatorRegistry registry;
    for (const char* land : alleLaender) {
        // Asked before getValidator, because findValidator must not create anything itself.
        EXPECT_EQ(registry.findValidator(land), nullptr) << land;
        const IUstIdNrValidator* erster = registry.getValidator(land);
        ASSERT_NE(erster, nullptr) << land;
        EXPECT_EQ(erster->getLaenderkuerzel(), land);
        EXPECT_EQ(registry.getValidator(land), erster) << land;
        EXPECT_EQ(registry.findValidator(land), erster) << land;
    }
}

TEST(UstIdNrValidatorRegistryTest, ListsEveryCodeItCreates) {
    EXPECT_EQ(UstIdNrValidatorRegistry::getLaenderkuerzel(),
              std::vector<std::string>(std::begin(alleLaender), std::end(alleLaender)));
}

// Threads that ask a fresh registry at the same time share one validator per code.
TEST(UstIdNrValidatorRegistryTest, ThreadsAskingAtOnceGetTheOneValidatorOfEachCode) {
    UstIdNrValidatorRegistry registry;
    constexpr int anzahlThreads = 8;
    std::vector<std::vector<const IUstIdNrValidator*>> gesehen(anzahlThreads);
    std::atomic<int> bereit{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < anzahlThreads; ++t) {
        threads.emplace_back([&, t] {
            // A start gate: each thread counts itself in and spins until all eight have, so the
            // first requests overlap. Without it an early thread could create every validator
            // before the last one starts.
            ++bereit;
            while (bereit < anzahlThreads) std::this_thread::yield();
            // Each thread appends only to its own inner vector, and the outer one has its full
            // size before the first thread starts, so no lock is needed here.
            for (const char* land : alleLaender) gesehen[t].push_back(registry.getValidator(land));
        });
    }
    for (std::thread& thread : threads) thread.join();
    for (std::size_t i = 0; i < std::size(alleLaender); ++i) {
        ASSERT_NE(gesehen[0][i], nullptr) << alleLaender[i];
        EXPECT_EQ(gesehen[0][i], registry.findValidator(alleLaender[i])) << alleLaender[i];
        for (int t = 1; t < anzahlThreads; ++t) EXPECT_EQ(gesehen[t][i], gesehen[0][i]) << alleLaender[i];
    }
}

TEST(UstIdNrValidatorRegistryTest, UnknownCodeStoresNothing) {
    UstIdNrValidatorRegistry registry;
    for (const char* code : {"GR", "XX", "at", "", "ATU"}) {
        EXPECT_EQ(registry.getValidator(code), nullptr) << code;
        EXPECT_EQ(registry.findValidator(code), nullptr) << code;
        EXPECT_EQ(UstIdNrValidatorRegistry::createValidator(code), nullptr) << code;
    }
}

TEST(UstIdNrValidatorRegistryTest, StoredValidatorIsNeverReplaced) {
    UstIdNrValidatorRegistry registry;
    const IUstIdNrValidator* gespeichert = registry.getValidator("AT");
    std::unique_ptr<IUstIdNrValidator> zweiter(new AustriaValidator());
    // The refused add leaves ownership with zweiter, hence get() and not release(): the registry
    // must not delete this object too.
    EXPECT_FALSE(registry.addValidator("AT", zweiter.get()));
    EXPECT_EQ(registry.getValidator("AT"), gespeichert);

    auto* neu = new AustriaValidator();  // owned by the registry from here on
    // QQ is not among the 28 codes, so it has no published slot and getValidator has to find it in
    // the map.
    EXPECT_TRUE(registry.addValidator("QQ", neu));
    EXPECT_EQ(registry.getValidator("QQ"), neu);
}

TEST(UstIdNrValidatorRegistryTest, VerifierUsesTheProcessWideRegistry) {
    UstIdNrValidatorRegistry& registry = getUstIdNrValidatoren();
    EXPECT_EQ(&registry, &getUstIdNrValidatoren());
    // Must come before the lookup of HU: building the verifier's instance is what makes sure that
    // validator is stored.
    EXPECT_EQ(UStIdNrVerifier::getInstance()->pruefe("HU12345676", nullptr), 0);
    const IUstIdNrValidator* ungarn = registry.findValidator("HU");
    ASSERT_NE(ungarn, nullptr);
    EXPECT_EQ(UStIdNrVerifier::getInstance()->pruefe("HU12345677", nullptr), 905);
    EXPECT_EQ(registry.findValidator("HU"), ungarn);

    // XQ passes the form and length checks, so 905 comes from the verifier's empty table entry and
    // the registry stays without XQ.
    EXPECT_EQ(UStIdNrVerifier::getInstance()->pruefe("XQ12345676", nullptr), 905);
    EXPECT_EQ(registry.findValidator("XQ"), nullptr);
}

}  // namespace
}  // namespace palvexrules_21_0
