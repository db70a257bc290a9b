// The main iteration attendant: the variables it sets at each point of the
// walk, the extra space of a block's first field, and the two key mappings.

#include "kivoyel2/print/iterators/basic_iterator_attendant.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/print/testing/druck_zustand.h"
#include "print2/format_template.h"

namespace kivo::print2 {
namespace {

using kivo::yel2::testing::DruckZustand;

// The marker "<fehlt>" survives when the store has no such variable, so a test can tell a variable
// that was not set from one set to an empty text.
std::string text(FormatStateVariables& store, const std::string& name) {
    std::string wert = "<fehlt>";
    store.getStringVariable(name, wert);
    return wert;
}

// Follows one attendant through two blocks. beginBlock and beginMultiBlock each open a new block,
// and the next beginField after them counts as its first field and writes haru.platzDavor; the
// second field must leave that variable alone.
TEST(BasicIteratorAttendant, OnlyTheFirstFieldOfABlockGetsTheTemplatesSpace) {
    DruckZustand z;
    // The template's value sits in the global scope, while the space for the field is read back
    // from the local one.
    z.global().setStringVariable("layout.pdf.zeilenabstand.erstesFeldImBlock", "2");
    BasicIteratorAttendant attendant;
    attendant.beginBlock(z.state.get(), nullptr);
    attendant.beginField(z.state.get(), nullptr, DruckZustand::feld("/A/B/Kz81", "100").get());
    EXPECT_EQ(text(z.lokal(), "haru.platzDavor"), "2");
    // Replaces the "2" by a marker. Without it, a second field that wrongly wrote the same "2"
    // again would go unnoticed.
    z.lokal().setStringVariable("haru.platzDavor", "unberuehrt");
    attendant.beginField(z.state.get(), nullptr, DruckZustand::feld("/A/B/Kz86", "7").get());
    EXPECT_EQ(text(z.lokal(), "haru.platzDavor"), "unberuehrt");
    EXPECT_TRUE(z.nachrichten("warn").empty());

    // A multi-block starts the count again.
    attendant.beginMultiBlock(z.state.get(), nullptr, 3);
    EXPECT_EQ(text(z.lokal(), "mzibereich.aktuellerMZI"), "3");
    // haru.platzDavor still holds the marker here, so finding "2" afterwards proves that this
    // field wrote it.
    attendant.beginField(z.state.get(), nullptr, DruckZustand::feld("/A/B/Kz81", "100").get());
    EXPECT_EQ(text(z.lokal(), "haru.platzDavor"), "2");
}

// Nothing is put into the global scope, so the first field gets "5". The warnings are compared as
// a whole list: a second one for the same field would fail the test as well.
TEST(BasicIteratorAttendant, WithoutTheTemplatesValueTheDefaultSpaceAndAWarning) {
    DruckZustand z;
    BasicIteratorAttendant attendant;
    attendant.beginBlock(z.state.get(), nullptr);
    attendant.beginField(z.state.get(), nullptr, DruckZustand::feld("/A/B/Kz81", "100").get());
    EXPECT_EQ(text(z.lokal(), "haru.platzDavor"), "5");
    EXPECT_EQ(z.nachrichten("warn"),
              std::vector<std::string>{"Abstandswert nicht als Variable 'layout.pdf.zeilenabstand.erstesFeldImBlock' "
                                       "in der Seitenbeschreibung definiert - ignoriere und benutze Default: 5"});
}

TEST(BasicIteratorAttendant, PublishesTheFieldsFormattedValueKennzahlAndSachbereich) {
    DruckZustand z;
    auto feld = DruckZustand::feld("/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz81", "1234");
    feld->setKennzahl("81");
    feld->setSachbereich("11");
    BasicIteratorAttendant attendant;
    attendant.beginField(z.state.get(), nullptr, feld.get());
    // The two Sachbereich variables are separate: the field's own "11" arrives under
    // PRINT_OUTPUT_VAR_FIELD_SB, while PRINT_OUTPUT_VAR_FIELD_SBKEY is expected to hold "99".
    EXPECT_EQ(text(z.lokal(), PRINT_OUTPUT_VAR_FIELD_SBKEY), "99");
    EXPECT_EQ(text(z.lokal(), PRINT_OUTPUT_VAR_FIELD_SB), "11");
    EXPECT_EQ(text(z.lokal(), PRINT_OUTPUT_VAR_FIELD_VALUE), "1234");
    EXPECT_EQ(text(z.lokal(), PRINT_OUTPUT_VAR_FIELD_KZ), "81");
    // formatiereWerte has two outputs, wert and kzWert. They agree for this field, but each is
    // published under its own variable and is checked separately.
    EXPECT_EQ(text(z.lokal(), PRINT_OUTPUT_VAR_FIELD_KZVALUE), "1234");

    // A fresh state keeps the first field's values out of the way; in the old one, "11" and "81"
    // would hide that nothing was set for this field.
    DruckZustand ohne;
    attendant.beginField(ohne.state.get(), nullptr, DruckZustand::feld("/A/B/Name", "Muster").get());
    EXPECT_EQ(text(ohne.lokal(), PRINT_OUTPUT_VAR_FIELD_VALUE), "Muster");
    EXPECT_EQ(text(ohne.lokal(), PRINT_OUTPUT_VAR_FIELD_SB), "<fehlt>");
    EXPECT_EQ(text(ohne.lokal(), PRINT_OUTPUT_VAR_FIELD_KZ), "<fehlt>");
    // A missing Sachbereich or Kennzahl leaves its variable unset and is noted at debug level
    // only. The lines are searched for, not compared as a list, so further debug lines do no harm.
    const auto debug = ohne.nachrichten("debug");
    EXPECT_NE(std::find(debug.begin(), debug.end(), "Kein Sachbereich fuer Feld mit ID=/A/B/Name gesetzt"),
              debug.end());
    EXPECT_NE(std::find(debug.begin(), debug.end(), "Keine Kennzahl fuer Feld mit ID=/A/B/Name gesetzt"),
              debug.end());
}

// The form's name comes from the XDBase behind the group's template, the two numbers from the
// arguments. The numbers are read back as texts, "3" and "2".
TEST(BasicIteratorAttendant, NamesTheFormAndTheSubArea) {
    DruckZustand z;
    BaseIntrusivePtr<FormatTemplateInstanceAbstract> gruppe(new FormatTemplateInstanceAbstract(
        BaseIntrusivePtr<FormatTemplateAbstract>(new FormatTemplateAbstract(new XDBase("Anmeldungssteuern")))));
    BasicIteratorAttendant attendant;
    attendant.beginPrintout(z.state.get(), gruppe.get(), 3);
    attendant.beginSubArea(z.state.get(), gruppe.get(), 2);
    EXPECT_EQ(text(z.lokal(), "vordrucknr"), "3");
    EXPECT_EQ(text(z.lokal(), "vordruck.name"), "Anmeldungssteuern");
    EXPECT_EQ(text(z.lokal(), "untersachbereich.aktuellerUSB"), "2");
}

TEST(BasicIteratorAttendant, WithoutAStoreOrServiceAFatalLineAndNoExitTrace) {
    DruckZustand z;
    z.logger.debugAn = true;
    // Empty pointers take the place of the local store and the data service, so each of the four
    // calls below lacks what it works with and has to give up without crashing.
    z.state->setVariables(GUELTIGKEIT_LOKAL, BaseIntrusivePtr<FormatStateVariables>());
    z.state->setService(DATA_SET_SERVICE_KIVO_DATA, BaseIntrusivePtr<BaseObject>());
    BasicIteratorAttendant attendant;
    attendant.beginBlock(z.state.get(), nullptr);
    attendant.beginField(z.state.get(), nullptr, DruckZustand::feld("/A/B", "1").get());
    attendant.beginPrintout(z.state.get(), nullptr, 1);
    EXPECT_EQ(attendant.mapReligion(z.state.get(), DruckZustand::feld("/A/0100402", "01"), 2014), "");
    // Compared whole and in order: four calls, four fatal lines. The last one, about the service,
    // belongs to mapReligion, which also returns an empty text.
    EXPECT_EQ(z.nachrichten("fatal"),
              (std::vector<std::string>{
                  "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch",
                  "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch",
                  "Kann auf den Variablenspeciher mit Gueltigkeitsbereich 2 nicht zugreifen - wird ignoriert!",
                  "Kann Service DataSetServiceKivoData zum Zugriff auf KivoData nicht auffinden - wird ignoriert"}));
    EXPECT_EQ(z.logger.texte("traceMethodEnter"),
              (std::vector<std::string>{"BasicIteratorAttendant::beginBlock", "BasicIteratorAttendant::beginField",
                                        "BasicIteratorAttendant::beginPrintout",
                                        "BasicIteratorAttendant::mapReligion"}));
    // A call that gives up writes its entry but no exit, so in a log an entry without its partner
    // marks the operation that was cut short.
    EXPECT_TRUE(z.logger.texte("traceMethodLeave").empty());
}

// The key is taken as a number: "+35" and "035" give the same text as "35". A leading blank,
// letters, an empty key, a number without a text and one of twenty digits, too large for 64 bits,
// all end in the text for an unknown key. The expected texts are Latin-1, one byte per umlaut.
TEST(BasicIteratorAttendant, MapsLegalFormKeys) {
    const struct {
        const char* schluessel;
        const char* text;
    } faelle[] = {
        {"35", "Gesellschaft mit beschr\xE4nkter Haftung"},
        {"+35", "Gesellschaft mit beschr\xE4nkter Haftung"},
        {"035", "Gesellschaft mit beschr\xE4nkter Haftung"},
        {"11", "Hausgewerbetreibende oder gleichgestellte Person nach dem Heimarbeitergesetz"},
        {"17", "Schl\xFCssel unbekannt"},
        {"100", "Schl\xFCssel unbekannt"},
        {"GmbH", "Schl\xFCssel unbekannt"},
        {" 35", "Schl\xFCssel unbekannt"},
        {"", "Schl\xFCssel unbekannt"},
        {"99999999999999999999", "Schl\xFCssel unbekannt"},
    };
    BasicIteratorAttendant attendant;
    for (const auto& fall : faelle) {
        // The brackets in the failure message make a blank or empty key visible.
        EXPECT_EQ(attendant.mapRechtsform(DruckZustand::feld("/A/Rechtsform", fall.schluessel)), fall.text)
            << "[" << fall.schluessel << "]";
    }
}

// A key's text depends on the year: "06" is known in 2011 but not in 2012, "24" from 2006 but not
// in 2005. Unlike legal-form keys, these are not read as numbers, so "6" does not stand for "06".
TEST(BasicIteratorAttendant, MapsDenominationKeysByYearAndThePartnerField) {
    DruckZustand z;
    // The only field the service knows. Key "10" of 0100402 takes its text from here in 2014, with
    // or without a path before the number; 0100410 finds no such text and falls back to
    // "Sonstige".
    z.service->addFeld("0100422", DruckZustand::feld("/E/0100422", "Buddhistisch").get());
    // One literal below is split after \xFC because the next letter, d, is a hex digit and would
    // otherwise be read as part of the escape.
    const struct {
        const char* kennung;
        const char* schluessel;
        int jahr;
        const char* text;
    } faelle[] = {
        {"/E/0100402", "06", 2011, "evangelisch-uniert"},
        {"/E/0100402", "06", 2012, "Schl\xFCssel unbekannt"},
        {"/E/0100402", "24", 2005, "Schl\xFCssel unbekannt"},
        {"/E/0100402", "24", 2006, "j\xFC" "dische Gemeinde Hamburg"},
        {"/E/0100402", "10", 2014, "Buddhistisch"},
        {"/E/0100410", "10", 2014, "Sonstige"},
        {"/E/0100410", "10", 2011, "sonstige"},
        {"0100402", "10", 2014, "Buddhistisch"},
        {"/E/0100402", "6", 2011, "Schl\xFCssel unbekannt"},
    };
    BasicIteratorAttendant attendant;
    for (const auto& fall : faelle) {
        EXPECT_EQ(attendant.mapReligion(z.state.get(), DruckZustand::feld(fall.kennung, fall.schluessel), fall.jahr),
                  fall.text)
            << fall.kennung << " " << fall.schluessel << " " << fall.jahr;
    }
}

TEST(BasicIteratorAttendant, TheAllocatorCreatesTheAttendant) {
    AllocatorBasicIteratorAttendant allocator;
    // createInstance returns a bare pointer; the intrusive pointer takes hold of it, so the object
    // is released at the end of the test.
    const BaseIntrusivePtr<BaseObject> objekt(allocator.createInstance());
    EXPECT_NE(dynamic_cast<BasicIteratorAttendant*>(objekt.get()), nullptr);
}

}  // namespace
}  // namespace kivo::print2
