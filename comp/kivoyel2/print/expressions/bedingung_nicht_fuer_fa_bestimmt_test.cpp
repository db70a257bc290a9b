// The condition of the hint "not for the tax office", and the field helpers
// of the conditions' base.

#include "kivoyel2/print/expressions/bedingung_nicht_fuer_fa_bestimmt.h"

#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/print/testing/druck_zustand.h"

namespace kivo::print2 {
namespace {

using kivo::yel2::testing::DruckZustand;

// Both texts are compared as a whole with the logged ones, so a change to a message in evaluate
// has to be repeated here.
const char* const OHNE_BETRIEBSMODUS =
    "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon ausgegangen, dass "
    "fuer FA bestimmt ist";
const char* const OHNE_SIGNATUR =
    "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird davon "
    "ausgegangen, dass fuer FA bestimmt ist";

// Runs through the combinations of operating mode, print mode and signature and checks the answer
// together with the error lines. An empty optional means that the variable is not set at all,
// which is a different case from "unbekannt" or "nein". The rows with "Server" and "Ja" fix that
// the comparisons are case-sensitive: "Server" with print mode 1 gives true, where "server" gives
// false.
TEST(BedingungNichtFuerFABestimmt, TruthTable) {
    const std::optional<std::string> fehlt;
    const struct Fall {
        std::optional<std::string> betriebsmodus;
        std::optional<int> druckmodus;
        std::optional<std::string> signiert;
        bool ergebnis;
        std::vector<std::string> fehler;
    } faelle[] = {
        {std::string("server"), 1, std::string("ja"), false, {}},
        {std::string("server"), 2, fehlt, false, {}},
        {std::string("client"), 1, std::string("nein"), true, {}},
        {std::string("client"), 3, fehlt, true, {}},
        {std::string("client"), 2, std::string("ja"), true, {}},
        {std::string("client"), 2, std::string("nein"), false, {}},
        {std::string("client"), std::nullopt, std::string("ja"), true, {}},
        {std::string("client"), std::nullopt, std::string("Ja"), false, {}},
        {std::string("Server"), 1, fehlt, true, {}},
        {std::string("Server"), 2, std::string("nein"), false, {}},
        {std::string("unbekannt"), 1, fehlt, true, {OHNE_BETRIEBSMODUS}},
        {fehlt, 2, fehlt, false, {OHNE_BETRIEBSMODUS, OHNE_SIGNATUR}},
        {fehlt, 2, std::string("ja"), true, {OHNE_BETRIEBSMODUS}},
        {std::string("client"), 2, fehlt, false, {OHNE_SIGNATUR}},
    };
    for (const Fall& fall : faelle) {
        // Names the row in a failure message, with "-" for an unset variable, for example "client
        // / 2 / -".
        SCOPED_TRACE(fall.betriebsmodus.value_or("-") + " / " +
                     (fall.druckmodus ? std::to_string(*fall.druckmodus) : "-") + " / " + fall.signiert.value_or("-"));
        // A new state for each row keeps variables and logged lines of one row out of the next.
        DruckZustand z;
        if (fall.betriebsmodus) z.global().setStringVariable("export.kivoprint.betriebsmodus", *fall.betriebsmodus);
        if (fall.druckmodus) z.global().setIntVariable(KIVOPRINT2_CONTEXT_PRINT_MODE, *fall.druckmodus);
        if (fall.signiert) z.global().setStringVariable("export.steuerfall.istSigniert", *fall.signiert);
        Bedingung_nichtFuerFABestimmt bedingung;
        EXPECT_EQ(bedingung.evaluate(z.state.get(), nullptr), fall.ergebnis);
        EXPECT_EQ(z.nachrichten("error"), fall.fehler);
    }
}

// Takes away the data service and then the global store. Each must give false and exactly one
// fatal line, since the whole list of lines is compared.
TEST(BedingungNichtFuerFABestimmt, WithoutStoreOrServiceFalse) {
    DruckZustand ohneService;
    // These two values alone would give true, so the false below can only come from the missing
    // service.
    ohneService.global().setStringVariable("export.kivoprint.betriebsmodus", "client");
    ohneService.global().setIntVariable(KIVOPRINT2_CONTEXT_PRINT_MODE, 1);
    ohneService.state->setService(DATA_SET_SERVICE_KIVO_DATA, BaseIntrusivePtr<BaseObject>());
    Bedingung_nichtFuerFABestimmt bedingung;
    EXPECT_FALSE(bedingung.evaluate(ohneService.state.get(), nullptr));
    EXPECT_EQ(ohneService.nachrichten("fatal"),
              std::vector<std::string>{"Kann Service DataSetServiceKivoData zum Zugriff auf KivoData nicht auffinden "
                                       "- Bedingung wird ignoriert"});

    DruckZustand ohneGlobal;
    ohneGlobal.state->setVariables(GUELTIGKEIT_GLOBAL, BaseIntrusivePtr<FormatStateVariables>());
    EXPECT_FALSE(bedingung.evaluate(ohneGlobal.state.get(), nullptr));
    EXPECT_EQ(ohneGlobal.nachrichten("fatal"),
              std::vector<std::string>{"Kann auf den Variablenspeciher mit Gueltigkeitsbereich 1 nicht zugreifen - "
                                       "Bedingung wird ignoriert!"});
}

// Checks the answer and also the last debug line, which shows by which way the method came to it.
// Two rows give false for different reasons, and only that line tells them apart.
TEST(BasicBedingung, SachbereichswechselAgainstTheFieldBefore) {
    const std::optional<std::string> keiner;
    const struct {
        std::optional<std::string> aktuell;  // none: the current field has no Sachbereich
        std::optional<std::string> letzter;
        bool ergebnis;
        const char* letzteDebugZeile;
    } faelle[] = {
        {std::string("11"), keiner, true, "Kein vorangangener Sachbereich"},
        {std::string("11"), std::string("11"), false, "Letzter Sachbereich ist=11"},
        {std::string("12"), std::string("11"), true, "Aktueller Sachbereich ist=12"},
        {keiner, std::string("11"), false, "Kein aktueller Sachbereich"},
    };
    for (const auto& fall : faelle) {
        DruckZustand z;
        auto feld = DruckZustand::feld("/A/Kz81", "1");
        if (fall.aktuell) feld->setSachbereich(*fall.aktuell);
        z.service->setAktuellesFeld(feld);
        if (fall.letzter) z.global().setStringVariable(CONTEXT_KEY_LETZTER_SB, *fall.letzter);
        Bedingung_nichtFuerFABestimmt bedingung;
        EXPECT_EQ(bedingung.istSachbereichswechsel(z.state.get()), fall.ergebnis);
        // Ends the test if nothing was logged, because back() on an empty vector is undefined.
        ASSERT_FALSE(z.nachrichten("debug").empty());
        EXPECT_EQ(z.nachrichten("debug").back(), fall.letzteDebugZeile);
    }
    // Here no current field is set; the single debug line shows that the method stops before it
    // asks for a Sachbereich.
    DruckZustand ohneFeld;
    Bedingung_nichtFuerFABestimmt bedingung;
    EXPECT_FALSE(bedingung.istSachbereichswechsel(ohneFeld.state.get()));
    EXPECT_EQ(ohneFeld.nachrichten("debug"), std::vector<std::string>{"keine Daten vorhanden"});
}

// Calls the inherited field tests with a missing, a bare and a filled field. The eight calls leave
// six debug lines: a field without Kennzahl and a Mzi of 2 are answered silently. The expected
// list follows the order of the calls, so moving a call means moving its line.
TEST(BasicBedingung, FieldHelpers) {
    // None of the helpers receives this state, yet their debug lines are read from it at the end,
    // so it has to exist before the first call.
    DruckZustand z;
    Bedingung_nichtFuerFABestimmt b;
    auto leer = DruckZustand::feld("/A/X", "1");
    auto voll = DruckZustand::feld("/A/Kz81", "1");
    voll->setKennzahl("81");
    voll->setMzi(1);
    voll->setUntersachbereich(2);
    auto mzi2 = DruckZustand::feld("/A/Kz81", "1");
    mzi2->setMzi(2);
    EXPECT_FALSE(b.hatKennzahl(nullptr));
    EXPECT_FALSE(b.hatKennzahl(leer));
    EXPECT_TRUE(b.hatKennzahl(voll));
    EXPECT_FALSE(b.hatMZI_1(leer));
    EXPECT_TRUE(b.hatMZI_1(voll));
    EXPECT_FALSE(b.hatMZI_1(mzi2));
    EXPECT_FALSE(b.hatUntersachbereich(leer));
    EXPECT_TRUE(b.hatUntersachbereich(voll));
    EXPECT_EQ(z.nachrichten("debug"),
              (std::vector<std::string>{"keine Daten vorhanden", "eine kennzahl vorhanden ", "kein Mzi", "Mzi ist 1",
                                        "hat kein USB", "hat USB"}));
}

}  // namespace
}  // namespace kivo::print2
