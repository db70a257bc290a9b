#include "rules/engine/identifier_helpers.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/engine/exceptions.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"

namespace palvexrules_21_0 {
namespace {

TEST(IdentifierHelpersTest, PathParts) {
    const struct {
        const char* pfad;
        const char* letzter;
        const char* ohneLetzten;
        const char* erster;
    } faelle[] = {
        {"/A/B/C", "C", "/A/B", "A"},
        {"/ABC", "ABC", "", "ABC"},
        {"ABC", "", "", ""},
        {"/A", "A", "", "A"},
        {"", "", "", ""},
        {"A/B", "B", "A", ""},
    };
    for (const auto& fall : faelle) {
        EXPECT_EQ(letzterPfadteil(fall.pfad), fall.letzter) << fall.pfad;
        EXPECT_EQ(pfadOhneLetztenTeil(fall.pfad), fall.ohneLetzten) << fall.pfad;
        EXPECT_EQ(ersterPfadteil(fall.pfad), fall.erster) << fall.pfad;
    }
}

TEST(IdentifierHelpersTest, ContainerCombinationAndLastIndex) {
    const IdentifierImpl id("A", {1, 3, 4}, 2);
    EXPECT_EQ(containerKombination(id), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(letzterIndex(id), 4);
    const IdentifierImpl ohneIndizes("A", std::vector<int>{}, -2);
    EXPECT_EQ(containerKombination(ohneIndizes), (std::vector<int>{-2}));
    EXPECT_THROW(letzterIndex(ohneIndizes), std::out_of_range);
}

TEST(IdentifierHelpersTest, NormaliseUsesTheUniqueName) {
    MetaDataValidierungFake meta;
    meta.fuegeFeldHinzu("Kz81", "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81");
    const IdentifierImpl id("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", {1, 3}, 2);
    EXPECT_EQ(normalisiereIdentifier(id, meta), IdentifierImpl("Kz81", {1, 3}, 2));
    EXPECT_THROW(normalisiereIdentifier(IdentifierImpl("Kz99", {1, 1}, -2), meta),
                 FeldInRegelMengeNichtDefiniertException);
}

}  // namespace
}  // namespace palvexrules_21_0
