/*
 * Exercises the register in both of its modes against faked metadata. Without index fields,
 * registering an occurrence is enough to number its USB; with them, only the field Nummer
 * announces a sub-area. Tests that need index fields set them before building the register, which
 * reads the list in its constructor.
 */
#include "rules/engine/run/usb_index_register.h"

#include <gtest/gtest.h>

#include "rules/engine/testing/meta_data_validierung_fake.h"

namespace palvexrules_21_0 {
namespace {

// Betrag and Nummer share the form name "Anlage" and so the same key; Kz81 gets no maximum USB and
// stands for sheets without sub-areas.
class UsbIndexRegisterTest : public ::testing::Test {
protected:
    UsbIndexRegisterTest() {
        meta.fuegeFeldHinzu("Betrag", "/Anlage/Betrag").maxUsb = 9;
        meta.fuegeFeldHinzu("Nummer", "/Anlage/Nummer").maxUsb = 9;
        meta.felder["Betrag"].vordruckName = "Anlage";
        meta.felder["Nummer"].vordruckName = "Anlage";
        meta.fuegeFeldHinzu("Kz81", "/Anmeldungssteuern/Kz81");
    }
    static IdentifierImpl betrag(int usb, int blatt = 1) { return IdentifierImpl("Betrag", blatt, 1, usb); }

    MetaDataValidierungFake meta;
};

TEST_F(UsbIndexRegisterTest, NumbersSubAreasInOrderOfAppearance) {
    UsbIndexRegister reg(&meta);
    // The second 7 meets a known USB and takes no new number. The value "x" is not read in this
    // mode.
    for (int usb : {7, 3, 7}) {
        reg.registriere(betrag(usb), "x");
    }
    EXPECT_EQ(reg.laufnummer(betrag(7)), 1);
    EXPECT_EQ(reg.laufnummer(betrag(3)), 2);
    EXPECT_EQ(reg.originalUsb("Anlage", 1), 7);
    EXPECT_EQ(reg.originalUsb("Anlage", 2), 3);
    EXPECT_EQ(reg.originalIdentifier(IdentifierImpl("Betrag", 1, 1, 2), &meta).getUsb(), 3);
    EXPECT_EQ(reg.originalIdentifier(IdentifierImpl("Betrag", 1, 1, 2), &meta).getName(), "/Anlage/Betrag");
    EXPECT_EQ(reg.originalUsb("Anlage", 5), 1);  // never given out
    EXPECT_FALSE(reg.hatFehler());
}

TEST_F(UsbIndexRegisterTest, PassesOpenAndZeroUsbAndSheetsWithoutSubAreas) {
    UsbIndexRegister reg(&meta);
    EXPECT_EQ(reg.laufnummer(betrag(-2)), -2);
    EXPECT_EQ(reg.laufnummer(betrag(0)), 0);
    // Kz81 has no maximum USB, so 4 comes back as it is.
    EXPECT_EQ(reg.laufnummer(IdentifierImpl("Kz81", 1, 1, 4)), 4);
    EXPECT_EQ(reg.originalUsb("Anlage", -2), -2);
    EXPECT_EQ(reg.originalUsb("Anlage", 0), 0);
}

TEST_F(UsbIndexRegisterTest, IndexFieldsAnnounceSubAreasPerSheet) {
    meta.usbIndexFelderNamen = {"Nummer"};
    UsbIndexRegister reg(&meta);
    EXPECT_TRUE(reg.istUsbIndexFeld("Nummer"));
    EXPECT_FALSE(reg.istUsbIndexFeld("Betrag"));
    // Value 5 gives USB 4 of sheet 1 the running number 1, which Betrag then finds through the
    // shared key "Anlage1".
    reg.registriere(IdentifierImpl("Nummer", 1, 1, 4), "5");
    EXPECT_EQ(reg.laufnummer(IdentifierImpl("Betrag", 1, 1, 4)), 1);
    EXPECT_FALSE(reg.hatFehler());
    // The same index value for another USB of the same sheet is a fault of the payload.
    reg.registriere(IdentifierImpl("Nummer", 1, 1, 6), "5");
    EXPECT_TRUE(reg.hatFehler());
}

TEST_F(UsbIndexRegisterTest, AnUnannouncedSubAreaIsAFault) {
    meta.usbIndexFelderNamen = {"Nummer"};
    UsbIndexRegister reg(&meta);
    // The unknown USB still gets a usable number; the flag alone tells of the error.
    EXPECT_EQ(reg.laufnummer(betrag(8)), 1);
    EXPECT_TRUE(reg.hatFehler());
}

}  // namespace
}  // namespace palvexrules_21_0
