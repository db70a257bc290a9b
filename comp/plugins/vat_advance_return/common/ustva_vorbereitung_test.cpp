/*
 * Checks the variables, log lines and PDF that the page template fixation produces for 2014
 * returns. One fixture feeds it plain field paths from a map, a second reads a January 2014 block
 * from N-XML through the generated validator, and a third, built on the second, prints that block
 * with a PrintEngine into a temporary folder. In the first two the data reaches the fixation as a
 * service in the FormatState, so that service has to be set before evaluate runs. Results are read
 * back from the exports map, for the January block also from the global variables.
 */
#include "plugins/vat_advance_return/common/ustva_vorbereitung.h"

#include <map>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kivoyel2/print/testing/druck_testdaten.h"
#include "kivoyel2/print_daten.h"
#include "kivoyel2/yel_daten.h"
#include "plugins/vat_advance_return/common/testing/ustva_druck_block.h"
#include "plugins/vat_advance_return/generated/zr_validator_kivo_ustva_2014.h"
#include "print2/print_engine.h"
#include "print2/print_util.h"
#include "print2/testing/pdf_text.h"
#include "print2/testing/recording_logger.h"
#include "util/clock.h"

namespace kivo::ustva {
namespace {

using kivo::print2::BaseIntrusivePtr;
using kivo::print2::BaseObject;
using kivo::print2::DataSetServiceKivoDataImpl;
using kivo::print2::FormatState;
using kivo::print2::FormatStateVariables;
using kivo::print2::SimplyTypedMap;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Texte = std::map<std::string, std::string>;

// The closing slash is part of the value, so container and field are simply appended: STEUERFALL +
// "Berater/Name" gives "/Anmeldungssteuern/Steuerfall/Berater/Name".
const std::string STEUERFALL = "/Anmeldungssteuern/Steuerfall/";

// Turns a typed variable map into plain name and text pairs, so that a whole map can be compared
// in one EXPECT_EQ. Numbers become text too: the print mode set as the integer 1 is compared as
// "1".
Texte alsTexte(const SimplyTypedMap& map) {
    Texte texte;
    for (const auto& [name, wert] : map.getEintraege()) {
        // A fresh text for each entry: a value that getAsText did not write would show up as
        // empty, not as the text of the entry before it.
        std::string text;
        map.getAsText(name, text);
        texte[name] = text;
    }
    return texte;
}

// The fixation over print data of plain field paths.
class UStVAVorbereitungTest : public ::testing::Test {
protected:
    // Wires block, provider and service together and fills the template parameters, but sets no
    // field values; each test puts into daten.werte just the fields its case needs.
    UStVAVorbereitungTest() {
        block.setEmpfaengerId("F");
        block.setEmpfaenger("9198");
        daten.block = &block;
        daten.provider = &provider;
        // Raw and formatted number differ only in case, which shows where each is used: "A"
        // appears in the file name "2014A.pdf", "a" in the export "Steuernummer a".
        provider.steuernummern = {{"A", "a"}, {"B", "b"}, {"C", "c"}};
        // A second intrusive pointer on the same object. The count lives in the object, so the
        // state and the service member can both hold it.
        state->setService(kivo::print2::DATA_SET_SERVICE_KIVO_DATA, BaseIntrusivePtr<BaseObject>(service.get()));
        testing::setzeVorlagenParameter(*params);
    }
    // Writes into the current exports map without clearing it, so a second call in one test runs
    // on top of the results of the first.
    void evaluate() { fixation->evaluate(state.get(), {}, params.get(), exports.get()); }
    // Tells a variable that was not exported, which comes back as "<unset>", from one exported
    // with empty text, which comes back as "".
    std::string exportWert(const std::string& name) const {
        std::string wert = "<unset>";
        exports->getStringVariable(name, wert);
        return wert;
    }

    kivo::print2::testing::RecordingLogger logger;
    // Declared after the logger it points to, and therefore destroyed before it.
    kivo::print2::ScopedPrintLogger scopedLogger{&logger};
    kivo::yel2::YELDaten block{"/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]"};
    kivo::print2::testing::TestPrintDaten daten;
    kivo::print2::testing::TestDefinitionProvider provider;
    BaseIntrusivePtr<FormatState> state{new FormatState()};
    // Keeps the address of daten. As daten is declared earlier, it is destroyed later than this
    // pointer and the state's reference.
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> service{new DataSetServiceKivoDataImpl(&daten)};
    BaseIntrusivePtr<SimplyTypedMap> params{new SimplyTypedMap()};
    BaseIntrusivePtr<SimplyTypedMap> exports{new SimplyTypedMap()};
    BaseIntrusivePtr<UStVAVorbereitung> fixation{new UStVAVorbereitung()};
};

// The kinds are tried in the order Voranmeldung, Dauerfristverlaengerung, Sondervorauszahlung, and
// the first with a year that is not empty supplies year and tax number. Each case also fills a
// second kind with other values, so a wrong choice shows: in the first one 2014 must win over the
// 2013 of the Dauerfristverlaengerung.
TEST_F(UStVAVorbereitungTest, KindPeriodAndTaxNumberComeFromTheFirstKindWithAYear) {
    struct Fall {
        // Appears only in the failure message, to tell which case broke.
        const char* situation;
        Texte felder;
        std::string code;
        std::string zeitraum;
        std::string steuernummer;
        std::string datei;
    };
    // The Voranmeldung gives code 58, the other two kinds give 57. Month "01" with year 2014
    // becomes "Januar 2014"; the kinds without a Zeitraum field get "Kalenderjahr" and the year.
    const Fall faelle[] = {
        {"Voranmeldung",
         {{STEUERFALL + "Umsatzsteuervoranmeldung/Jahr", "2014"},
          {STEUERFALL + "Umsatzsteuervoranmeldung/Zeitraum", "01"},
          {STEUERFALL + "Umsatzsteuervoranmeldung/Steuernummer", "A"},
          {STEUERFALL + "Dauerfristverlaengerung/Jahr", "2013"}},
         "58", "Januar 2014", "Steuernummer a", "2014A.pdf"},
        {"Dauerfristverlaengerung",
         {{STEUERFALL + "Dauerfristverlaengerung/Jahr", "2014"},
          {STEUERFALL + "Dauerfristverlaengerung/Steuernummer", "B"},
          {STEUERFALL + "Umsatzsteuersondervorauszahlung/Jahr", "2015"},
          {STEUERFALL + "Umsatzsteuersondervorauszahlung/Steuernummer", "C"}},
         "57", "Kalenderjahr 2014", "Steuernummer b", "2014B.pdf"},
        {"Sondervorauszahlung bei leerem Jahr der Voranmeldung",
         {{STEUERFALL + "Umsatzsteuervoranmeldung/Jahr", ""},
          {STEUERFALL + "Umsatzsteuervoranmeldung/Steuernummer", "A"},
          {STEUERFALL + "Umsatzsteuersondervorauszahlung/Jahr", "2014"},
          {STEUERFALL + "Umsatzsteuersondervorauszahlung/Steuernummer", "C"}},
         "57", "Kalenderjahr 2014", "Steuernummer c", "2014C.pdf"},
    };
    for (const Fall& fall : faelle) {
        // A new map for each case; otherwise a value left over from the case before could satisfy
        // an expectation.
        exports = BaseIntrusivePtr<SimplyTypedMap>(new SimplyTypedMap());
        daten.werte = fall.felder;
        evaluate();
        EXPECT_EQ(fall.code, exportWert("export.meta.unterfallart")) << fall.situation;
        EXPECT_EQ(fall.code, exportWert("export.steuerfall.anmeldetyp")) << fall.situation;
        EXPECT_EQ(fall.zeitraum, exportWert("export.anmeldungszeitraum")) << fall.situation;
        EXPECT_EQ(fall.steuernummer, exportWert("export.steuernummer")) << fall.situation;
        EXPECT_EQ(fall.datei, exportWert("kivoprint.output.filename")) << fall.situation;
    }
}

// A missing kind does not stop the fixation. It logs the error and goes on with empty parts, which
// leaves "Kalenderjahr " with its trailing blank and a file name of just ".pdf".
TEST_F(UStVAVorbereitungTest, WithoutYearTheKindExportsAreEmptyAfterTheErrorLine) {
    evaluate();
    EXPECT_THAT(logger.nachrichten("error"),
                ::testing::Contains("Weder UStVA, UStDfV noch UStSV"));
    EXPECT_EQ("", exportWert("export.meta.unterfallart"));
    EXPECT_EQ("", exportWert("export.steuerfall.anmeldetyp"));
    EXPECT_EQ("Kalenderjahr ", exportWert("export.anmeldungszeitraum"));
    // Unlike the kind code, the tax number is not exported as empty text but left out altogether.
    EXPECT_EQ("<unset>", exportWert("export.steuernummer"));
    EXPECT_EQ(".pdf", exportWert("kivoprint.output.filename"));
}

TEST_F(UStVAVorbereitungTest, WithoutDataServiceNothingHappensWithoutPrintDataAFatalLine) {
    // Replaces the service set by the fixture with an empty pointer.
    state->setService(kivo::print2::DATA_SET_SERVICE_KIVO_DATA, {});
    evaluate();
    EXPECT_TRUE(logger.zeilen.empty());
    EXPECT_THAT(alsTexte(*exports), IsEmpty());

    // Now the service exists but wraps null print data, which is the case that has to be logged.
    state->setService(kivo::print2::DATA_SET_SERVICE_KIVO_DATA,
                      BaseIntrusivePtr<BaseObject>(new DataSetServiceKivoDataImpl(nullptr)));
    evaluate();
    EXPECT_THAT(logger.nachrichten("fatal"), ElementsAre("Keine Steuerfalldaten vorhanden. Klasse nicht funktionsfaehig!"));
    EXPECT_THAT(alsTexte(*exports), IsEmpty());
}

// The adviser moves with the entrepreneur: without one he takes slot 2, with one he is pushed to
// slot 3. His heading comes from his own template parameter and not from the slot.
TEST_F(UStVAVorbereitungTest, TheAdviserIsSender2WhenNoEntrepreneurWasExportedAndKeepsHisOwnHeading) {
    daten.werte = {{STEUERFALL + "Berater/Name", "Berater"}, {STEUERFALL + "Umsatzsteuervoranmeldung/Jahr", "2014"}};
    evaluate();
    EXPECT_EQ("Berater", exportWert("export.absender.2.name"));
    // The literal is split after \xFC because the following "c" is a hexadecimal digit and would
    // be read as part of the escape.
    EXPECT_EQ("Bei R\xFC" "ckfragen wenden Sie sich bitte an:", exportWert("export.absender.2.ueberschrift"));
    EXPECT_EQ("<unset>", exportWert("export.absender.3.name"));

    // Without the parameter the adviser's heading must become empty text, while the entrepreneur's
    // heading stays. The exports map still holds the first run, so slot 2 also has to be
    // overwritten.
    params->removeVariable("absender.berater.ueberschrift");
    daten.werte[STEUERFALL + "Unternehmer/Name"] = "Unternehmer";
    evaluate();
    EXPECT_EQ("Unternehmer", exportWert("export.absender.2.name"));
    EXPECT_EQ("Im Auftrag von:", exportWert("export.absender.2.ueberschrift"));
    EXPECT_EQ("Berater", exportWert("export.absender.3.name"));
    EXPECT_EQ("", exportWert("export.absender.3.ueberschrift"));
}

TEST(AllocatorUStVAVorbereitungTest, CreatesTheFixation) {
    AllocatorUStVAVorbereitung allocator;
    BaseIntrusivePtr<BaseObject> objekt(allocator.createInstance());
    EXPECT_NE(nullptr, dynamic_cast<UStVAVorbereitung*>(objekt.get()));
    // A count of 1 means this pointer is the only holder, so the object is released with it.
    EXPECT_EQ(1, objekt->getRefCount());
}

// A January 2014 block read from its N-XML text, through the real print data
// access and meta data.
class UStVAVorbereitungJanuarTest : public ::testing::Test {
protected:
    // The transfer time 20140210120000 is expected later as "10.02.2014" and "12:00:00". The key
    // in steuernummern has to equal the raw tax number in the January text, or the formatted
    // number would not be found.
    UStVAVorbereitungJanuarTest() {
        kopf.uebermittlungszeitpunkt = "20140210120000";
        kopf.dateinamenteil = "_UStVA_";
        kopf.vorschau = true;
        kopf.versandart = "Versandart-A";
        provider.steuernummern["9198012345678"] = "198/123/45678";
        provider.aemter["9198"] = {"Finanzamt Musterstadt", ""};
    }

    kivo::print2::testing::RecordingLogger logger;
    // Owns the parsed block. The print data in the tests only borrow it and, being locals, are
    // gone before the fixture is.
    std::unique_ptr<kivo::yel2::YELDaten> block = testing::leseBlock(testing::januar2014());
    kivo_ustva_2014::ZRValidator_kivo_ustva_2014 validator;
    kivo::print2::testing::TestTransferHeader kopf;
    kivo::print2::testing::TestDefinitionProvider provider;
};

// Compares complete maps, so a variable too many fails as well as a missing or changed one.
TEST_F(UStVAVorbereitungJanuarTest, ExportsExactlyTheVariablesOfTheReturn) {
    kivo::print2::ScopedPrintLogger scopedLogger(&logger);
    kivo::yel2::PrintDaten daten(block.get(), &validator, &kopf, &provider, nullptr);
    BaseIntrusivePtr<FormatState> state(new FormatState());
    state->setService(kivo::print2::DATA_SET_SERVICE_KIVO_DATA,
                      BaseIntrusivePtr<BaseObject>(new DataSetServiceKivoDataImpl(&daten)));
    BaseIntrusivePtr<FormatStateVariables> globals;
    // Fetches the state's global variables, which are filled before evaluate and compared again
    // afterwards.
    state->getVariables(globals, kivo::print2::GUELTIGKEIT_GLOBAL);
    globals->setIntVariable(kivo::print2::KIVOPRINT2_CONTEXT_PRINT_MODE, 1);
    globals->setStringVariable("kivo.betriebsmodus", "2");
    BaseIntrusivePtr<SimplyTypedMap> params(new SimplyTypedMap());
    testing::setzeVorlagenParameter(*params);
    BaseIntrusivePtr<SimplyTypedMap> exports(new SimplyTypedMap());

    UStVAVorbereitung fixation;
    // Names one variable only, yet the full set is expected below: the list does not limit what is
    // exported.
    fixation.evaluate(state.get(), {"export.steuernummer"}, params.get(), exports.get());

    // The file name joins year, name part, raw tax number and preview suffix: "2014" + "_UStVA_" +
    // "9198012345678" + "_Preview.pdf".
    const Texte erwartet = {
        {"datensatz.testmerker", ""},
        {"export.absender.1.email", "E-Mail: info@lieferant.invalid"},
        {"export.absender.1.name", "Lieferant GmbH"},
        {"export.absender.1.plzort", "00115 Musterdorf"},
        {"export.absender.1.strasseMitHausNr", "Musterstr. 1"},
        {"export.absender.1.telefonnr", "Telefon: 030 123"},
        {"export.absender.1.ueberschrift", "\xDC" "bermittelt von:"},
        {"export.absender.2.name", "B\xE4" "ckerei Anna Muster"},
        {"export.absender.2.plzort", "00117 Musterdorf"},
        {"export.absender.2.strasseMitHausNr", "Weg 7"},
        {"export.absender.2.ueberschrift", "Im Auftrag von:"},
        {"export.anmeldungszeitraum", "Januar 2014"},
        {"export.druckmodus", "PREVIEW"},
        {"export.druckmodus.hinweis", "*** Entwurf ***"},
        {"export.ist_erste_seite_druck", "0"},
        {"export.meta.copyright", ""},
        {"export.meta.datenuebermittlung.datum", "10.02.2014"},
        {"export.meta.datenuebermittlung.zeit", "12:00:00"},
        {"export.meta.finanzamtname", "Finanzamt Musterstadt"},
        {"export.meta.programmversion", "Version 21.3.4.0"},
        {"export.meta.unterfallart", "58"},
        {"export.steuerfall.anmeldetyp", "58"},
        {"export.steuerfall.istTestfall", "nein"},
        {"export.steuernamen", "Muster Anna"},
        {"export.steuernummer", "Steuernummer 198/123/45678"},
        {"kivoprint.output.filename", "2014_UStVA_9198012345678_Preview.pdf"},
    };
    EXPECT_EQ(erwartet, alsTexte(*exports));
    // Two of these are the inputs set above. The fixation adds the other two, among them "client"
    // for operating mode "2".
    EXPECT_EQ((Texte{{"export.kivoprint.betriebsmodus", "client"},
                     {"export.steuerfall.istSigniert", "nein"},
                     {"kivo.betriebsmodus", "2"},
                     {kivo::print2::KIVOPRINT2_CONTEXT_PRINT_MODE, "1"}}),
              alsTexte(*globals));
    EXPECT_THAT(logger.nachrichten("error"), IsEmpty());
}

class PrintEngineUStVATest : public UStVAVorbereitungJanuarTest {
protected:
    // Prints one block with a new engine and returns createPdf's result, 0 on success. The
    // allocator must be registered before createPdf, under the name given in the header.
    int drucke(kivo::yel2::YELDaten& zuDrucken) {
        kivo::print2::PrintEngine engine(&logger, 1, "2", kivo::print2::PrintEngine::Ausgabe::Ordner,
                                         ordner.getPfad());
        engine.getAllocatorRegistry()->registerAllocator("AllocatorUStVAVorbereitung",
                                                         new AllocatorUStVAVorbereitung());
        kivo::yel2::PrintDaten daten(&zuDrucken, &validator, &kopf, &provider, nullptr);
        return engine.createPdf(nullptr, &daten, testing::kopfVorlage(), false, 0);
    }
    kivo::print2::testing::TempOrdner ordner;
};

TEST_F(PrintEngineUStVATest, WritesThePageHeadIntoOnePdf) {
    ASSERT_EQ(0, drucke(*block));
    const std::string datei = "2014_UStVA_9198012345678_Preview.pdf";
    // Comparing the folder's entries with this one name also proves that no second file was
    // written.
    EXPECT_EQ(datei, ordner.eintraege());
    const std::string text = kivo::print2::testing::pdfText(ordner.getPfad() + "/" + datei);
    EXPECT_THAT(text, HasSubstr("Umsatzsteuer-Voranmeldung Januar 2014"));
    EXPECT_THAT(text, HasSubstr("Steuernummer 198/123/45678"));
    EXPECT_THAT(text, HasSubstr("Finanzamt Musterstadt"));
    EXPECT_THAT(text, HasSubstr("Muster Anna"));
    EXPECT_THAT(text, HasSubstr("\xDC" "bermittelt von: Lieferant GmbH"));
    EXPECT_THAT(text, HasSubstr("Im Auftrag von: B\xE4" "ckerei Anna Muster"));
    EXPECT_THAT(text, HasSubstr("Weg 7, 00117 Musterdorf"));
    EXPECT_THAT(text, HasSubstr("*** Entwurf *** Version 21.3.4.0"));
}

// The slash of "../x" becomes an underscore, which leaves ".._x" as a plain part of the file name.
// The file therefore appears in the folder itself.
TEST_F(PrintEngineUStVATest, ATaxNumberWithAPathStaysInsideTheFolder) {
    std::string nxml = testing::januar2014();
    const std::string alt = "<Steuernummer>9198012345678</Steuernummer>";
    // If the sample text no longer held this element, find would return npos and replace would
    // throw, so the test cannot pass unnoticed with the old number.
    nxml.replace(nxml.find(alt), alt.size(), "<Steuernummer>../x</Steuernummer>");
    const auto mitPfad = testing::leseBlock(nxml);
    ASSERT_EQ(0, drucke(*mitPfad));
    EXPECT_EQ("2014_UStVA_.._x_Preview.pdf", ordner.eintraege());
}

}  // namespace
}  // namespace kivo::ustva
