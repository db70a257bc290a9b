// The meaning of the module's codes: exit status and summary line by step.

#include "kivohost/status.h"

#include <gtest/gtest.h>

namespace kivo::kivohost {
namespace {

// The expected statuses are written out here and not read from codetabelle, so changing the status
// of a row listed here fails the test until both places agree.
TEST(StatusTest, EachCodeHasItsStatusInEachStep) {
    struct Fall {
        int code;
        Schritt schritt;
        int status;
    };
    // 610001001 stands here twice because the step decides: refused when reading, internal when
    // printing. 42 and -1 have no row in the table and reach the fallback of bedeutung.
    const Fall faelle[] = {
        {0, Schritt::Pruefen, EXIT_ERFOLG},
        {610001002, Schritt::Pruefen, EXIT_FUNDE},
        {610001001, Schritt::Lesen, EXIT_ABGEWIESEN},
        {610001001, Schritt::Drucken, EXIT_INTERN},
        {610001008, Schritt::Auswahlliste, EXIT_ABGEWIESEN},
        {610001017, Schritt::Pruefen, EXIT_INTERN},
        {610001032, Schritt::Pruefen, EXIT_INTERN},
        {610001038, Schritt::Pruefen, EXIT_ABGEWIESEN},
        {610001044, Schritt::Pruefen, EXIT_ABGEWIESEN},
        {610001865, Schritt::Pruefen, EXIT_ABGEWIESEN},
        {610001867, Schritt::Drucken, EXIT_ABGEWIESEN},
        {610301006, Schritt::Lesen, EXIT_ABGEWIESEN},
        {610301106, Schritt::Pruefen, EXIT_ABGEWIESEN},
        {720000001, Schritt::Drucken, EXIT_INTERN},
        {720000005, Schritt::Drucken, EXIT_EINGABE},
        {42, Schritt::Pruefen, EXIT_INTERN},
        {-1, Schritt::Lesen, EXIT_INTERN},
    };
    for (const Fall& fall : faelle) {
        // Streams the code so that a failure names its case; the loop goes on to the remaining
        // cases.
        EXPECT_EQ(exitStatus(fall.code, fall.schritt), fall.status) << fall.code;
    }
}

TEST(StatusTest, SummaryLinesNameTheFileAndWhatHappened) {
    struct Fall {
        int code;
        Schritt schritt;
        std::size_t funde;
        const char* zeile;
    };
    // The cases reach each form of the line: done, a number of findings, and the three words of
    // art. funde is 4 only for 610001002, as the other forms do not print it.
    const Fall faelle[] = {
        {0, Schritt::Pruefen, 0, "x.xml: geprueft, keine Fehler"},
        {0, Schritt::Lesen, 0, "x.xml: gelesen"},
        {610001002, Schritt::Pruefen, 4, "x.xml: 4 Fehler"},
        {610001044, Schritt::Pruefen, 0, "x.xml: abgewiesen (610001044: Jahr passt nicht zur Anmeldung)"},
        {610001001, Schritt::Drucken, 0, "x.xml: interner Fehler (610001001: PDF-Erstellung fehlgeschlagen)"},
        {720000005, Schritt::Drucken, 0, "x.xml: nicht geschrieben (720000005: PDF-Datei kann nicht geschrieben werden)"},
        {7, Schritt::Pruefen, 0, "x.xml: interner Fehler (7: unbekannter Code)"},
    };
    for (const Fall& fall : faelle) {
        // Compares the whole line, so a reworded table text fails here too.
        EXPECT_EQ(zusammenfassung("x.xml", fall.code, fall.schritt, fall.funde), fall.zeile);
    }
}

TEST(StatusTest, FindingsAreCountedByTheirElement) {
    EXPECT_EQ(zaehleFunde("<KivoBearbeiteVorgang><Erfolg/></KivoBearbeiteVorgang>"), 0u);
    // Two findings with their closing tags: counting those as well would give 4.
    EXPECT_EQ(zaehleFunde("<K><FehlerRegelpruefung><Text>a</Text></FehlerRegelpruefung>"
                          "<FehlerRegelpruefung><Text>b</Text></FehlerRegelpruefung></K>"),
              2u);
}

}  // namespace
}  // namespace kivo::kivohost
