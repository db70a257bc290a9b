#include "rules/formats/iface/transfer_pruefung.h"

#include <gtest/gtest.h>

#include "rules/formats/verifiers/testing/defdaten_steuernummer_fake.h"
#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

using boost::gregorian::date;

TEST(ValidierungsModus, DefaultsAndCopies) {
    kivo::util::ScopedClock fixed(kivo::util::FixedClock(2014, 3, 5, 23, 59));
    ValidierungsModus modus;
    EXPECT_EQ(modus.pruefungsart, gesamtPruefung);
    EXPECT_EQ(modus.regelart, ALLE);
    EXPECT_EQ(modus.maxAnzahlWerteFehler, 0);
    EXPECT_EQ(modus.maxAnzahlAuslassungsFehler, 0);
    EXPECT_EQ(modus.getAktuellesDatum(), date(2014, 3, 5));
    EXPECT_EQ(modus.aktuellesDatumFuerTest, date(2014, 3, 5).day_number());
    EXPECT_TRUE(modus.darstellungsInformation.empty());
    EXPECT_EQ(modus.defdatenSteuernummer, nullptr);

    modus.maxAnzahlWerteFehler = 7;
    modus.maxAnzahlAuslassungsFehler = 3;
    EXPECT_EQ(modus.getMaxAnzahlFehler(0), 3);
    EXPECT_EQ(modus.getMaxAnzahlFehler(1), 7);
    EXPECT_EQ(modus.getMaxAnzahlFehler(5), 7);

    const verifier_fakes::DefdatenSteuernummerFake fake;
    const IDefdatenSteuernummer* defdaten = &fake;
    modus.defdatenSteuernummer = defdaten;
    modus.darstellungsInformation.setWert("DezimalTrenner", "Kz81", ",");
    const ValidierungsModus kopie(modus);
    EXPECT_EQ(kopie.defdatenSteuernummer, defdaten);
    EXPECT_EQ(kopie.darstellungsInformation.getWert("DezimalTrenner", "Kz81"), ",");
    EXPECT_EQ(kopie.getMaxAnzahlFehler(0), 3);
}

TEST(TransferPruefung, DefaultModeTakesTheDateOfItsUse) {
    ValidierungsModus vorMitternacht = [] {
        kivo::util::ScopedClock fixed(kivo::util::FixedClock(2014, 12, 31, 23, 59));
        return getStandardValidierungsModus();
    }();
    kivo::util::ScopedClock fixed(kivo::util::FixedClock(2015, 1, 1, 0, 1));
    const ValidierungsModus nachMitternacht = getStandardValidierungsModus();
    EXPECT_EQ(vorMitternacht.getAktuellesDatum(), date(2014, 12, 31));
    EXPECT_EQ(nachMitternacht.getAktuellesDatum(), date(2015, 1, 1));
    EXPECT_EQ(nachMitternacht.pruefungsart, gesamtPruefung);
    EXPECT_EQ(nachMitternacht.regelart, ALLE);
    EXPECT_EQ(nachMitternacht.maxAnzahlWerteFehler, 0);
    EXPECT_TRUE(getLeereApplikationsbedingungen().empty());
}

}  // namespace
}  // namespace palvexrules_21_0
