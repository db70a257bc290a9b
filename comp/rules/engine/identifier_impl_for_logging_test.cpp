#include "rules/engine/identifier_impl_for_logging.h"

#include <memory>

#include <gtest/gtest.h>

#include "rules/engine/feld_schluessel.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"

namespace palvexrules_21_0 {
namespace {

TEST(IdentifierImplForLoggingTest, FromAKeyTakesThePathName) {
    MetaDataValidierungFake meta;
    meta.fuegeFeldHinzu("Kz81", "/Anmeldungssteuern/Kz81");

    const IdentifierImplForLogging bekannt(FeldSchluessel("Kz81", 1, 3), meta);
    EXPECT_EQ(bekannt.getName(), "/Anmeldungssteuern/Kz81");
    EXPECT_EQ(bekannt.getIndices(), (std::vector<int>{1, 3}));
    EXPECT_EQ(bekannt.getUsb(), -2);
    EXPECT_EQ(bekannt.getKontext(), "DEFAULT");

    const IdentifierImplForLogging unbekannt(FeldSchluessel("Kz99", 2, 1, 4), meta);
    EXPECT_EQ(unbekannt.getName(), "Kz99");
    EXPECT_EQ(unbekannt.getUsb(), 4);

    const std::unique_ptr<IIdentifier> kopie(unbekannt.clone());
    EXPECT_EQ(kopie->getName(), "Kz99");
    EXPECT_EQ(kopie->getIndices(), (std::vector<int>{2, 1}));
    EXPECT_EQ(kopie->getUsb(), 4);
}

}  // namespace
}  // namespace palvexrules_21_0
