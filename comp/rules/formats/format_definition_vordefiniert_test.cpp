/*
 * Pins the error key, text and return value that FormatDefinitionVordefiniert produces for each
 * answer of its verifier. The fixture hands the format a lookup that records the requested type
 * name and returns a shared double, and its pruefe helper runs check and gives back the first
 * reported error. Tests set the double and the display information before they call check, because
 * both are consulted during the check. Two tests build the format from the record alone, without
 * the double.
 */
#include "rules/formats/format_definition_vordefiniert.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "rules/formats/testing/format_pruef_umgebung.h"
#include "rules/formats/verifiers/testing/defdaten_steuernummer_fake.h"

namespace palvexrules_21_0 {
namespace {

// A verifier whose answers the test sets; it records what reaches pruefe.
class VerifierDouble : public IFeldtypVordefiniert {
public:
    // Logs the value before it returns the preset answer, so a test can tell what reached the
    // verifier, and an empty log proves that the check ended earlier.
    int pruefe(const std::string& wert, const IDefdatenSteuernummer*) const override {
        geprueft.push_back(wert);
        return ergebnis;
    }
    std::pair<std::string, std::string> convertToIntern(const std::string& wert,
                                                        const IDefdatenSteuernummer*) const override {
        // The exception comes before any result exists, which makes it a different failure from a
        // conversion that returns a message in the second part of the pair.
        if (wirftBeimKonvertieren) throw std::runtime_error("kein @");
        // An empty intern means that the value passes through unchanged, so tests that don't care
        // about the conversion need not set it.
        return {intern.empty() ? wert : intern, konvertierungsMeldung};
    }
    std::pair<std::string, std::string> convertToOberflaeche(
        const std::string& wert, const IDefdatenSteuernummer*) const override {
        // The suffix marks the value as converted for display: "9181081508155" comes back as
        // "9181081508155@09".
        return {wert + "@09", ""};
    }

    int ergebnis = 0;
    std::string intern;
    std::string konvertierungsMeldung;
    bool wirftBeimKonvertieren = false;
    // Mutable because pruefe is const in the interface but has to record its calls.
    mutable std::vector<std::string> geprueft;
};

// GoogleTest builds a new fixture for each test, so answers, logs and display settings don't leak
// from one test to the next.
class Vordefiniert : public ::testing::Test {
protected:
    // Both lengths default to -1, so that a test names limits just where they matter. The lookup
    // captures this, hence the format must not be used after the fixture is gone.
    FormatDefinitionVordefiniert format(const char* typName, int minLaenge = -1, int maxLaenge = -1) {
        return FormatDefinitionVordefiniert(FormatRecordVordefiniert{minLaenge, maxLaenge, typName},
                                            [this](const std::string& name) {
                                                // The recorded name shows which type the format asks
                                                // for, since the same double answers for each type.
                                                angefragt.push_back(name);
                                                return &verifier;
                                            });
    }
    // Runs one check and returns its result with the key and text of the first error, or two empty
    // strings if nothing was reported.
    FormatPruefUmgebung::Befund pruefe(const FormatDefinitionVordefiniert& format,
                                       const std::string& wert, bool dorvModus = false) {
        // The collector is shared by the calls of a test. Without the clearing, a value that
        // passes would still show the error of the call before it.
        umgebung.ergebnis.fehler.clear();
        const FormatKontext kontext(wert, &umgebung.feld, &umgebung.ergebnis, false,
                                    umgebung.darstellung.get(), &defdaten, nullptr, &umgebung.daten,
                                    dorvModus);
        const int r = format.check(kontext, umgebung.meta);
        if (umgebung.ergebnis.fehler.empty()) return {r, "", ""};
        return {r, umgebung.ergebnis.fehler.front().fehlerId, umgebung.ergebnis.fehler.front().text};
    }

    FormatPruefUmgebung umgebung;
    VerifierDouble verifier;
    verifier_fakes::DefdatenSteuernummerFake defdaten;
    std::vector<std::string> angefragt;
};

// The double ignores the value, so "0123" serves each type and the verifier id alone decides the
// outcome. For example, 602 for "IBAN" must give "ungueltigeIBAN" and the return value 1. The last
// case answers 0, which must leave no error and return 0. Umlauts are written as single-byte
// escapes, and the comparison is byte by byte.
TEST_F(Vordefiniert, VerifierIdsBecomeTheTypesKeyAndText) {
    struct Fall {
        const char* typ;
        int id;
        const char* schluessel;
        const char* text;
    };
    const Fall faelle[] = {
        {"IBAN", 602, "ungueltigeIBAN",
         "Feld '$Kz81/1.1$': Ung\xFCltige IBAN: Der angegebene L\xE4ndercode ist ung\xFCltig oder "
         "wird aktuell im PALVEX-Verfahren nicht unterst\xFCtzt."},
        {"BIC", 101, "ungueltigeBIC",
         "Feld '$Kz81/1.1$': Ung\xFCltiger BIC: Der formale Aufbau des angegebenen BIC ist "
         "ung\xFCltig."},
        {"Steuernummer", 1004, "ungueltigeSteuernummer",
         "Feld '$Kz81/1.1$': Sie haben eine ung\xFCltige Steuernummer angegeben."},
        {"Laenderkuerzel", 801, "ungueltigesL\xE4nderk\xFCrzel",
         "Feld '$Kz81/1.1$': Ung\xFCltiges L\xE4nderk\xFCrzel: Das L\xE4nderk\xFCrzel ist "
         "ung\xFCltig oder wird aktuell im PALVEX-Verfahren nicht unterst\xFCtzt."},
        {"DATUM_TTMMJJ", 401, "ungueltigesDatumTTMMJJ",
         "Das Datum im Feld '$Kz81/1.1$' ist nicht g\xFCltig. (Erforderliches Format: TT.MM.JJ)."},
        {"IDNr", 703, "ungueltigeIDNummer", "Feld '$Kz81/1.1$': Ung\xFCltige Identifikationsnummer."},
        {"UStIdNr", 0, "", ""},
    };
    for (const Fall& fall : faelle) {
        verifier.ergebnis = fall.id;
        const auto befund = pruefe(format(fall.typ), "0123");
        EXPECT_EQ(befund.schluessel, fall.schluessel) << fall.typ;
        EXPECT_EQ(befund.text, fall.text) << fall.typ;
        EXPECT_EQ(befund.ergebnis, fall.id == 0 ? 0 : 1) << fall.typ;
    }
    // The first lookup must carry the type name from the record, here that of the first case.
    EXPECT_EQ(angefragt.front(), "IBAN");
}

// A test number is no plain success: with the verifier answer 0, "01234567890" gives 2 and still
// reports an error, while "12345678901" gives 0.
TEST_F(Vordefiniert, TestIdentificationNumberReturnsTwo) {
    verifier.ergebnis = 0;
    const auto test = pruefe(format("IDNr"), "01234567890");
    EXPECT_EQ(test.ergebnis, 2);
    EXPECT_EQ(test.schluessel, "testIDNummer");
    EXPECT_EQ(test.text, "Feld '$Kz81/1.1$' ist eine Test-Identifikationsnummer und nur f\xFCr den "
                         "Testbetrieb zugelassen.");
    EXPECT_EQ(pruefe(format("IDNr"), "12345678901").ergebnis, 0);
    // A verifier error outranks the test number result, so the same value is now reported as
    // invalid.
    verifier.ergebnis = 704;
    EXPECT_EQ(pruefe(format("IDNr"), "01234567890").schluessel, "ungueltigeIDNummer");
}

// Goes through three states: no conversion requested, conversion requested and successful,
// conversion requested but answered with a message.
TEST_F(Vordefiniert, TaxNumberConversionBeforeTheCheck) {
    verifier.intern = "9181081508155";
    // Without the display setting the verifier gets the value as typed, although the double has a
    // converted form ready.
    EXPECT_EQ(pruefe(format("Steuernummer"), "181/815/08155@09").schluessel, "");
    EXPECT_EQ(verifier.geprueft.back(), "181/815/08155@09");

    // With the setting on, the verifier must see the stored form, not the typed one.
    umgebung.setzeDarstellung({{"KonvertiereSteuernummer", "j"}});
    EXPECT_EQ(pruefe(format("Steuernummer"), "181/815/08155@09").schluessel, "");
    EXPECT_EQ(verifier.geprueft.back(), "9181081508155");

    // The log still holds the two earlier values and has to be emptied for the final expectation
    // to mean anything.
    verifier.geprueft.clear();
    // The converted value remains set, so this shows that a message alone stops the check. The
    // placeholder %1 must come out as the field name.
    verifier.konvertierungsMeldung = "Feld '$%1$': nicht konvertierbar";
    const auto befund = pruefe(format("Steuernummer"), "181/815");
    EXPECT_EQ(befund.schluessel, "ungueltigeSteuernummer");
    EXPECT_EQ(befund.text, "Feld '$Kz81/1.1$': nicht konvertierbar");
    EXPECT_TRUE(verifier.geprueft.empty());
}

// An exception from the conversion must end as an ordinary error with the general text of the
// type. The exception's own text "kein @" must not show up, and the verifier is not asked.
TEST_F(Vordefiniert, FailingTaxNumberConversionIsReportedNotThrown) {
    umgebung.setzeDarstellung({{"KonvertiereSteuernummer", "j"}});
    verifier.wirftBeimKonvertieren = true;
    const auto befund = pruefe(format("Steuernummer"), "181/815/08155");
    EXPECT_EQ(befund.ergebnis, 1);
    EXPECT_EQ(befund.schluessel, "ungueltigeSteuernummer");
    EXPECT_EQ(befund.text, "Feld '$Kz81/1.1$': Sie haben eine ung\xFCltige Steuernummer angegeben.");
    EXPECT_TRUE(verifier.geprueft.empty());
}

// Uses the constructor without a lookup, so the double plays no part. The value is 13 characters
// long, which matches both limits of the record, but it lacks the "@09" part seen in the other tax
// number tests.
TEST_F(Vordefiniert, RealTaxNumberVerifierWithoutStateNumber) {
    umgebung.setzeDarstellung({{"KonvertiereSteuernummer", "j"}});
    const FormatDefinitionVordefiniert echt(FormatRecordVordefiniert{13, 13, "Steuernummer"});
    const FormatKontext kontext("181/815/08155", &umgebung.feld, &umgebung.ergebnis, false,
                                umgebung.darstellung.get(), &defdaten, nullptr, &umgebung.daten,
                                false);
    EXPECT_EQ(echt.check(kontext, umgebung.meta), 1);
    // ASSERT stops the test here, because front() on an empty list would be undefined.
    ASSERT_EQ(umgebung.ergebnis.fehler.size(), 1u);
    EXPECT_EQ(umgebung.ergebnis.fehler.front().fehlerId, "ungueltigeSteuernummer");
}

// The last argument turns on dorvModus. The country code must then pass with 0 although the double
// would answer 801, and the empty log shows that it was never asked. An IBAN is still verified in
// the same mode.
TEST_F(Vordefiniert, TransferModeSkipsTypesThatNeedDefinitionData) {
    verifier.ergebnis = 801;
    EXPECT_EQ(pruefe(format("Laenderkuerzel"), "XX", true).ergebnis, 0);
    EXPECT_TRUE(verifier.geprueft.empty());
    verifier.ergebnis = 601;
    EXPECT_EQ(pruefe(format("IBAN"), "XX", true).schluessel, "ungueltigeIBAN");
}

TEST_F(Vordefiniert, LengthsAreCheckedForEmailAddressesOnly) {
    verifier.ergebnis = 0;
    EXPECT_EQ(pruefe(format("EMail", 5, 10), "a@b.de.example").text,
              "Das Feld '$Kz81/1.1$' darf maximal 10 Zeichen enthalten.");
    EXPECT_EQ(pruefe(format("EMail", 5, 10), "a@b").schluessel, "stringZuKurz");
    EXPECT_EQ(pruefe(format("IBAN", 22, 22), "DE").schluessel, "");
    // The value has 20 characters and so breaks the length limit too, but the verifier's error
    // must be the first one reported.
    verifier.ergebnis = 501;
    EXPECT_EQ(pruefe(format("EMail", 5, 10), "kein-at-zeichen-hier").schluessel, "ungueltigeEmail");
}

// Construction with an unknown type name must succeed; the exception belongs to check.
TEST_F(Vordefiniert, UnknownTypeFailsAtTheFirstCheck) {
    const FormatDefinitionVordefiniert echt(FormatRecordVordefiniert{1, 5, "Postleitzahl"});
    const FormatKontext kontext("12345", &umgebung.feld, &umgebung.ergebnis, false,
                                umgebung.darstellung.get(), nullptr, nullptr, &umgebung.daten, false);
    try {
        echt.check(kontext, umgebung.meta);
        // Reached when check didn't throw. FAIL ends the test function and raises no exception, so
        // the handler below doesn't catch it.
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Ung\xFCltiger Vordefinierter Typ");
    }
    // Converting doesn't need a known type here: the value comes back unchanged instead of raising
    // the error.
    EXPECT_EQ(echt.convert("12345", *umgebung.darstellung, true, nullptr), "12345");
}

// Shows that the display conversion depends on the setting: the same format object returns the
// stored value unchanged at first and with "@09" once the setting is on.
TEST_F(Vordefiniert, ConvertAndAttributes) {
    const FormatDefinitionVordefiniert steuernummer = format("Steuernummer", 13, 13);
    EXPECT_EQ(steuernummer.convert("9181081508155", *umgebung.darstellung, true, &defdaten),
              "9181081508155");
    umgebung.setzeDarstellung({{"KonvertiereSteuernummer", "j"}});
    EXPECT_EQ(steuernummer.convert("9181081508155", *umgebung.darstellung, true, &defdaten),
              "9181081508155@09");
    VordefinierterFeldtyp typ("Steuernummer", [this](const std::string&) { return &verifier; });
    // An empty value is answered with a message in the second part of the pair, not with an
    // exception.
    EXPECT_EQ(typ.convertVordefiniert("", *umgebung.darstellung, true, nullptr).second,
              "Wert mit der L\xE4nge 0 wird nicht konvertiert.");
    EXPECT_THROW(typ.getFehlerSchluessel("Postleitzahl"), std::runtime_error);

    // A boost::any_cast by value throws unless the stored type matches exactly, so these lines
    // also pin std::string and int as the attribute types.
    EXPECT_EQ(boost::any_cast<std::string>(steuernummer.getAttribut("Feldtyp")), "Steuernummer");
    EXPECT_EQ(boost::any_cast<int>(steuernummer.getAttribut("MaxLaenge")), 13);
    // An attribute this format doesn't have yields an empty boost::any.
    EXPECT_TRUE(steuernummer.getAttribut("Muster").empty());
    EXPECT_EQ(steuernummer.getTyp(), 6);
}

}  // namespace
}  // namespace palvexrules_21_0
