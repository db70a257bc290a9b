// The print data access over a block read from N-XML and the 2014 meta data.

#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivoyel2/print_daten.h"
#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_identifier.h"
#include "plugin2/iface/print_daten_iterator.h"
#include "plugin2/iface/print_identifier.h"
#include "plugins/vat_advance_return/common/testing/ustva_druck_block.h"
#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
#include "print2/data_set_service.h"

namespace kivo::ustva {
namespace {

using ::testing::ElementsAre;

// VORANMELDUNG is built from STEUERFALL, so this definition has to stay first: within one file
// such constants are initialised from top to bottom.
const std::string STEUERFALL = "/Anmeldungssteuern/Steuerfall/";
const std::string VORANMELDUNG = STEUERFALL + "Umsatzsteuervoranmeldung/";

class UStVAPrintDatenTest : public ::testing::Test {
protected:
    // daten holds pointers to the validator, the block and the logger. Members are built in the
    // order of declaration and destroyed in reverse, so daten must remain the last one.
    kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
    std::unique_ptr<kivo::yel2::YELDaten> block = testing::leseBlock(testing::januar2014());
    kivo::yel2::testing::AufzeichnenderHostLogger logger;
    kivo::yel2::PrintDaten daten{block.get(), &validator, nullptr, nullptr, &logger};
};

TEST_F(UStVAPrintDatenTest, BoxAreaAndDisplayValuesComeFromTheFormsMetaData) {
    // The four ones are the position of the field; the same path with other numbers would be
    // another identifier.
    const kivo::yel2::YELIdentifier kz81(VORANMELDUNG + "Kz81", {1, 1, 1, 1});
    EXPECT_EQ("81", daten.getKZ(kz81));
    EXPECT_EQ("11", daten.getSB(kz81));
    EXPECT_EQ("1000", daten.getWert(kz81));
    // The value to translate is passed in and need not be the one in the block: for the same
    // field, 41 gives the quarter's text and 01 the month's.
    EXPECT_EQ("I. Kalendervierteljahr", daten.getOberflaechenwert(VORANMELDUNG + "Zeitraum", "41"));
    EXPECT_EQ("Januar", daten.getOberflaechenwert(VORANMELDUNG + "Zeitraum", "01"));
    EXPECT_FALSE(daten.isFeldnamenEindeutig());
    // The logger also proves that none of the lookups above was reported as a problem.
    EXPECT_TRUE(logger.aufrufe.empty());
}

TEST_F(UStVAPrintDatenTest, TheIteratorFromABoxRunsThroughTheFollowingFieldsToTheBlocksEnd) {
    std::shared_ptr<kivo::plugin2::iface::IPrintDatenIterator> iterator;
    // createTeilIterator answers with a bool and fills the pointer only on success; the ASSERT
    // stops the test before a null iterator could be used.
    ASSERT_TRUE(daten.createTeilIterator(VORANMELDUNG + "Kz81", iterator));
    std::vector<std::string> namen;
    for (; iterator->isGueltig(); iterator->weiter()) {
        // The shared prefix is cut off to keep the list readable. A name shorter than the prefix
        // would make substr throw, so this relies on the run staying below Steuerfall.
        namen.push_back(iterator->getIdentifier()->getName().substr(STEUERFALL.size()));
    }
    // The names are in ascending order of their paths, and the run does not stop at the end of the
    // section: after Zeitraum it goes on with Unternehmer.
    EXPECT_THAT(namen, ElementsAre("Umsatzsteuervoranmeldung/Kz81", "Umsatzsteuervoranmeldung/Kz83",
                                   "Umsatzsteuervoranmeldung/Steuernummer", "Umsatzsteuervoranmeldung/Zeitraum",
                                   "Unternehmer/Bezeichnung", "Unternehmer/Hausnummer", "Unternehmer/Name",
                                   "Unternehmer/Ort", "Unternehmer/PLZ", "Unternehmer/Str", "Unternehmer/Vorname"));

    // Three ways to miss: a field name without its path, a mere beginning of existing paths, and a
    // complete path whose field the block lacks. Only a full, present path counts.
    for (const std::string& name : {std::string("Zeitraum"), std::string("/A"), VORANMELDUNG + "Kz66"}) {
        std::shared_ptr<kivo::plugin2::iface::IPrintDatenIterator> unberuehrt;
        EXPECT_FALSE(daten.createTeilIterator(name, unberuehrt)) << name;
        EXPECT_EQ(nullptr, unberuehrt) << name;
        EXPECT_FALSE(daten.istFeldVorhanden(name)) << name;
    }
    EXPECT_TRUE(daten.istFeldVorhanden(VORANMELDUNG + "Zeitraum"));
}

TEST_F(UStVAPrintDatenTest, TheDataServiceHandsOutPayloadFieldsWithTheirMetaInformation) {
    using kivo::print2::BaseIntrusivePtr;
    using kivo::print2::DataField;
    using kivo::print2::DataItemSetKivoData2;
    // The service works on the fixture's daten through a pointer, so it must not outlive the
    // fixture.
    const BaseIntrusivePtr<kivo::print2::DataSetServiceKivoDataImpl> service(
        new kivo::print2::DataSetServiceKivoDataImpl(&daten));

    BaseIntrusivePtr<DataField> feld;
    ASSERT_TRUE(service->getFeld(VORANMELDUNG + "Kz81", feld));
    EXPECT_EQ(VORANMELDUNG + "Kz81", feld->getKennung());
    EXPECT_EQ("1000", feld->getWert());
    ASSERT_TRUE(feld->hatKennzahl());
    EXPECT_EQ("81", feld->getKennzahl());
    ASSERT_TRUE(feld->hatSachbereich());
    EXPECT_EQ("11", feld->getSachbereich());
    // Compared with the answer of daten itself, so the test holds whatever type the meta data
    // gives the box.
    EXPECT_EQ(daten.getFeldtyp(kivo::yel2::YELIdentifier(VORANMELDUNG + "Kz81", {1, 1, 1, 1})),
              feld->getFeldformatTyp());
    EXPECT_FALSE(feld->hatUntersachbereich());
    const auto* mitItem = dynamic_cast<const kivo::print2::DataItemDataField*>(feld.get());
    // mitItem borrows the object held by feld and must not be used once a later getFeld puts
    // another field there.
    ASSERT_NE(nullptr, mitItem);
    std::string wert;
    EXPECT_TRUE(mitItem->getDataItem()->getPropertyWert(DataItemSetKivoData2::PROPERTY_KENNZAHL, wert));
    EXPECT_EQ("81", wert);
    // wert still contains 81 from the previous query, so finding 1 shows that it was overwritten.
    EXPECT_TRUE(mitItem->getDataItem()->getPropertyWert(DataItemSetKivoData2::PROPERTY_LFDNR_VORDRUCK, wert));
    EXPECT_EQ("1", wert);

    // A field can be found and still have no box number, unlike the two lookups below, which find
    // no field.
    ASSERT_TRUE(service->getFeld("/Anmeldungssteuern/DatenLieferant/Name", feld));
    EXPECT_EQ("Lieferant GmbH", feld->getWert());
    EXPECT_FALSE(feld->hatKennzahl());
    EXPECT_FALSE(service->getFeld(VORANMELDUNG + "Kz66", feld));
    EXPECT_FALSE(service->getFeld("KivoPrintDebugVariable.1", feld));
    EXPECT_TRUE(logger.aufrufe.empty());
}

}  // namespace
}  // namespace kivo::ustva
