// The property-publishing attendant: its mode, the names it publishes under
// and what it refuses to publish.

#include "kivoyel2/print/iterators/property_publisher_attendant.h"

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/print/testing/druck_zustand.h"

namespace kivo::print2 {
namespace {

using kivo::yel2::testing::DruckZustand;

// Passes the mode in through the parameters, as beginIteration expects it, and opens the protected
// exportModus to the tests.
class Attendant : public PropertyPublisherAttendant {
public:
    explicit Attendant(const char* modus) {
        // A null pointer leaves the parameters unset, which is a different case from an empty
        // text: one has no "exportModus" at all, the other an empty one.
        if (modus != nullptr) {
            SimplyTypedMap parameter;
            parameter.setStringVariable("exportModus", modus);
            setParameters(parameter);
        }
    }
    // Bypasses beginIteration, which can only produce 1 or 2. A later beginIteration would
    // overwrite the value.
    void setzeModus(int modus) { exportModus = modus; }
};

// Upper and lower case make no difference, but a trailing blank does: "MAPPING " is no match and
// gives 1, as do unknown, empty and missing values.
TEST(PropertyPublisherAttendant, TheModeComesFromTheParameterInAnyCase) {
    const struct {
        const char* parameter;
        int modus;
    } faelle[] = {{"MAPPING", 2}, {"mapping", 2}, {"Mapping", 2}, {"DURCHREICHEN", 1}, {"MAPPING ", 1},
                  {"anders", 1},  {"", 1},        {nullptr, 1}};
    for (const auto& fall : faelle) {
        Attendant attendant(fall.parameter);
        // Null is fine for both arguments because beginIteration uses neither; it reads only the
        // parameters.
        attendant.beginIteration(nullptr, nullptr);
        EXPECT_EQ(attendant.getExportModus(), fall.modus) << (fall.parameter ? fall.parameter : "(none)");
    }
}

TEST(PropertyPublisherAttendant, MapsTheThirteenPropertiesInTheirOrder) {
    using P = DataItemSetKivoData2;
    // Written out in full, prefix included, so a changed short name in the table shows up here.
    // Templates use these names, so changing one breaks the texts that refer to it.
    const std::vector<std::pair<std::string, std::string>> zeilen = {
        {P::PROPERTY_FELDKENNUNG, "feld.kennung"},
        {P::PROPERTY_KENNZAHL, "feld.kennzahl"},
        {P::PROPERTY_KENNZAHL_IGNORIERT, "feld.kennzahlIgnoriert"},
        {P::PROPERTY_LFDNR_VORDRUCK, "feld.lfdnrvordruck"},
        {P::PROPERTY_MZI, "feld.mzi"},
        {P::PROPERTY_SACHBEREICH, "feld.sachbereich"},
        {P::PROPERTY_SONDERDRUCK, "feld.sonderdruck"},
        {P::PROPERTY_UNTERSACHBEREICH, "feld.untersachbereich"},
        {P::PROPERTY_WERT, "feld.wert"},
        {P::PROPERTY_FORMAT, "feld.format"},
        {P::PROPERTY_ANZAHLNACHKOMMASTELLEN, "feld.anzahlNachkommastellen"},
        {P::PROPERTY_FELDFORMAT, "feld.feldformat.wird.nicht.exportiert"},
        {P::PROPERTY_ERSTE_SEITE_FELD, "feld.ersteSeiteFeld.wird.nicht.exportiert"},
    };
    Attendant attendant("MAPPING");
    attendant.beginIteration(nullptr, nullptr);
    for (const auto& [property, erwartet] : zeilen) {
        // Starts with a value that is no expected name, so a call that returned true without
        // writing would be caught.
        std::string schluessel = "alt";
        EXPECT_TRUE(attendant.getExportSchluessel(property, schluessel)) << property;
        EXPECT_EQ(schluessel, erwartet);
    }
    std::string schluessel = "alt";
    // An unknown property is refused in mapping mode and must not touch the caller's text.
    EXPECT_FALSE(attendant.getExportSchluessel("unbekannt", schluessel));
    EXPECT_EQ(schluessel, "alt");

    Attendant durch("DURCHREICHEN");
    durch.beginIteration(nullptr, nullptr);
    // The same unknown name is accepted in pass-through, which consults no table. schluessel still
    // holds "alt" from above, so the new value proves the write.
    EXPECT_TRUE(durch.getExportSchluessel("unbekannt", schluessel));
    EXPECT_EQ(schluessel, "unbekannt");
}

// Prints on several threads start their attendants at the same time; the
// shared table of names stays whole for each of them.
TEST(PropertyPublisherAttendant, AttendantsOnSeveralThreadsMapAlike) {
    constexpr int anzahlThreads = 8;
    // One counter per thread: each thread writes only its own element, so the vector needs no
    // lock.
    std::vector<int> fehlend(anzahlThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < anzahlThreads; ++t) {
        // t is captured by value because the loop goes on counting while the thread runs; by
        // reference, threads could hit the wrong counter.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 200; ++i) {
                // A new attendant in each round repeats the whole start, including initMapping, so
                // the eight threads reach the shared table together many times.
                Attendant attendant("MAPPING");
                attendant.beginIteration(nullptr, nullptr);
                std::string schluessel;
                if (!attendant.getExportSchluessel(DataItemSetKivoData2::PROPERTY_WERT, schluessel) ||
                    schluessel != "feld.wert") {
                    ++fehlend[t];
                }
            }
        });
    }
    // The counters may be read only after every thread has finished.
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(fehlend, std::vector<int>(anzahlThreads, 0));
}

// One field carries a value of each kind that beginField tells apart: texts, an int, an unsigned
// and a double it has no setter for. It is then published in both modes, each into a state of its
// own so that the results cannot mix.
TEST(PropertyPublisherAttendant, PublishesTheItemsPropertiesByTheirTypes) {
    auto feld = DruckZustand::feld("/A/Kz81", "1234");
    feld->getDataItem()->setProperty(DataItemSetKivoData2::PROPERTY_MZI, 3);
    feld->getDataItem()->setProperty(DataItemSetKivoData2::PROPERTY_LFDNR_VORDRUCK, 2u);
    feld->getDataItem()->setProperty(DataItemSetKivoData2::PROPERTY_FORMAT, 1.5);
    // A property outside the table: mapping has no name for it, pass-through uses the name as it
    // is.
    feld->getDataItem()->setProperty("eigene", std::string("x"));

    DruckZustand mapping;
    Attendant gemappt("MAPPING");
    gemappt.beginIteration(mapping.state.get(), nullptr);
    gemappt.beginField(mapping.state.get(), nullptr, feld.get());
    std::string text;
    int zahl = 0;
    unsigned int natuerlich = 0;
    EXPECT_TRUE(mapping.lokal().getStringVariable("feld.wert", text));
    EXPECT_EQ(text, "1234");
    EXPECT_TRUE(mapping.lokal().getIntVariable("feld.mzi", zahl));
    EXPECT_EQ(zahl, 3);
    EXPECT_TRUE(mapping.lokal().getUnsignedVariable("feld.lfdnrvordruck", natuerlich));
    EXPECT_EQ(natuerlich, 2u);
    // The two are missing for different reasons. The format has a name, but its value 1.5 has no
    // fitting type, which gives a warning; "eigene" fails earlier, at the name, which gives an
    // error.
    EXPECT_FALSE(mapping.lokal().hasVariable("feld.format"));
    EXPECT_FALSE(mapping.lokal().hasVariable("eigene"));
    EXPECT_EQ(mapping.nachrichten("error"),
              std::vector<std::string>{
                  "Fehlende Information, worunter die Property [eigene] veroeffentlicht werden soll - wird ignoriert"});
    // The warning names the property itself, not the mapped "feld.format".
    EXPECT_EQ(mapping.nachrichten("warn"),
              std::vector<std::string>{std::string("Property nicht exportiert: ") +
                                       DataItemSetKivoData2::PROPERTY_FORMAT});

    DruckZustand durch;
    Attendant durchgereicht(nullptr);
    durchgereicht.beginIteration(durch.state.get(), nullptr);
    durchgereicht.beginField(durch.state.get(), nullptr, feld.get());
    EXPECT_TRUE(durch.lokal().getStringVariable(DataItemSetKivoData2::PROPERTY_WERT, text));
    EXPECT_EQ(text, "1234");
    EXPECT_TRUE(durch.lokal().getStringVariable("eigene", text));
    // No name can be missing in pass-through, hence no errors. The double is still not published
    // in this mode.
    EXPECT_TRUE(durch.nachrichten("error").empty());
}

TEST(PropertyPublisherAttendant, RefusesFieldsWithoutDataItemAndUnknownModes) {
    DruckZustand z;
    Attendant attendant("MAPPING");
    attendant.beginIteration(z.state.get(), nullptr);
    // A plain DataField has no data item behind it, so beginField stops with one error before it
    // looks at any property.
    const BaseIntrusivePtr<DataField> alt(new DataField("/A/Kz81", "1"));
    attendant.beginField(z.state.get(), nullptr, alt.get());
    EXPECT_EQ(z.nachrichten("error"),
              std::vector<std::string>{"Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann "
                                       "nur mit dem neuen Data API benutzt werden!"});
    // Any value but 1 and 2 reaches the default branch of getExportSchluessel.
    attendant.setzeModus(7);
    std::string schluessel = "alt";
    EXPECT_FALSE(attendant.getExportSchluessel(DataItemSetKivoData2::PROPERTY_WERT, schluessel));
    EXPECT_EQ(schluessel, "alt");
    // getExportSchluessel is handed no state, yet its fatal line is found in z, with the offending
    // number in the text.
    EXPECT_EQ(z.nachrichten("fatal"), std::vector<std::string>{"Unbekannter Exportmodus: 7"});
}

}  // namespace
}  // namespace kivo::print2
