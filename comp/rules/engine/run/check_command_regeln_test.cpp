// A payload read by the N-XML reader, checked through a validator entry with
// rule functions written as the generated code writes them.

#include <gtest/gtest.h>

#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/regel_kontext.h"
#include "rules/engine/kontext/vergleiche.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/reader/steuerungs_information.h"
#include "rules/engine/run/index_bereich.h"
#include "rules/engine/run/testing/pruef_umgebung.h"
#include "rules/engine/testing/aufzeichnender_logger.h"
#include "rules/engine/testing/meta_data_validierung_fake.h"
#include "rules/engine/validierungs_modus.h"
#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

// Both paths serve the field registration in the fixture as well as the rule paths and group
// patterns, so the three stay in step.
const std::string USTVA = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
const std::string DF = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung";

// The frame of every generated rule: one combination, conditions evaluated
// inside the handler that lets only the error limit pass.
template <typename Bedingung>
void regel(RegelKontext& kontext, const std::string& pfad, const std::string& feld, const std::string& id,
           const std::string& text, Bedingung bedingung) {
    kontext.setAktuelleRegel(pfad, 0, false);
    // Lower and upper bounds are equal, so the loop sees exactly one combination, {-2, 1, 1, 1,
    // 1}. naechsteKombination also moves the state on, which is why the for statement has no step
    // of its own.
    const IndexBereich bereich({-2, 1, 1, 1, 1}, {-2, 1, 1, 1, 1});
    for (IndexIteratorZustand zustand = bereich.beginne(); zustand.isGueltig();) {
        const std::vector<int> kombination = zustand.naechsteKombination();
        try {
            // A condition that holds means the rule is violated. The report is made inside the try
            // block, so an error limit it reaches passes through the first handler and ends the
            // run.
            if (bedingung(kombination)) {
                kontext.fuegeFehlerEin(feld, kombination, id, text);
            }
        } catch (const MaximaleAnzahlFehlerErreichtException&) {
            throw;
        } catch (const std::exception& e) {
            // Any other failure is reported for this field and combination, and the loop goes on.
            kontext.meldeAuswertungsfehler(IdentifierImpl(feld, kombination, false), id, e);
        }
    }
}

void kz35_36(RegelKontext& k, const ValidierungsModus&) {
    // Fires when exactly one of the two fields is filled. With both, the first test fails; with
    // neither, the second one does. The payload with Kz35 alone passes both tests and is reported.
    regel(k, USTVA + "/UStVA_Kz35_36_Gemeinsam", "Kz35", "110085065", "Kz35 und Kz36 gemeinsam ($Kz35@-2@1@1@1@1$)",
          [&k](const std::vector<int>& z) {
              return k.nichtGemeinsamGefuellt(z, "Kz35@-2@1@1@1@1,Kz36@-2@1@1@1@1") != GILT_NICHT &&
                     k.feldGefuellt(z, "Kz35@-2@1@1@1@1,Kz36@-2@1@1@1@1") != GILT_NICHT;
          });
}

void laengeKz09(RegelKontext& k, const ValidierungsModus&) {
    // A Kz09 of 12345 has length 5 and passes, while 1234 and an absent field are reported.
    regel(k, USTVA + "/UStVA_Laenge_Kz09", "Kz09", "110085037", "Laenge", [&k](const std::vector<int>& z) {
        return k.vergleicheZahl(1, k.laenge(parseIdentifier(z, "Kz09@-2@1@1@1@1")), RationalNumber(5)) != GILT_NICHT;
    });
}

void jahrGleichVz(RegelKontext& k, const ValidierungsModus&) {
    regel(k, USTVA + "/UStVA_Jahr_gleich_VZ", "Jahr", "110085047", "Jahr", [&k](const std::vector<int>& z) {
        return k.vergleicheDatum(1, k.feldWertDatum(z, "Jahr@-2@1@1@1@1", "yyyy"), k.veranlagungszeitraumDatum()) !=
               GILT_NICHT;
    });
}

void genauEinBereich(RegelKontext& k, const ValidierungsModus&) {
    // A semicolon separates the two groups, and commas separate the entries within one. Each group
    // starts with its section path, followed by the section's fields. A payload that fills both
    // sections is reported, one with just the first is not.
    const std::string gruppen = USTVA + "@-2@1@1@1,Kz35@-2@1@1@1@1,Kz36@-2@1@1@1@1,Kz09@-2@1@1@1@1,Jahr@-2@1@1@1@1;" +
                                DF + "@-2@1@1@1,Df_Jahr@-2@1@1@1@1";
    regel(k, "/Anmeldungssteuern/UStVA_Df_oder_Svz", "Kz09", "110085099", "Bereich", [&](const std::vector<int>& z) {
        return k.vergleicheZahl(0, k.feldWertVergleichsliste(z, gruppen), RationalNumber(1)) != GILT_NICHT ||
               k.vergleicheZahl(2, k.feldWertVergleichslisteMitMarkierung(z, gruppen), RationalNumber(1)) !=
                   GILT_NICHT;
    });
}

class RegelLaufTest : public ::testing::Test {
protected:
    // validator is declared after dispatcher and meta, so both exist when it receives their
    // addresses.
    RegelLaufTest() : validator(&dispatcher, &meta) {
        for (const char* name : {"Kz35", "Kz36", "Kz09", "Jahr"}) {
            meta.fuegeFeldHinzu(name, USTVA + "/" + name, 4);
            meta.formatDefinitionen[name] = &format;
        }
        meta.fuegeFeldHinzu("Df_Jahr", DF + "/Df_Jahr", 4);
        meta.formatDefinitionen["Df_Jahr"] = &format;
        // The order here decides the order of the reported ids, which the tests compare exactly:
        // the length rule's 110085037 comes before the year rule's 110085047.
        dispatcher.regeln = {laengeKz09, jahrGleichVz, kz35_36, genauEinBereich};
    }
    // The ids reported for a payload of the given sections.
    std::vector<std::string> pruefe(const std::string& abschnitte) {
        const std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?><Anmeldungssteuern art=\"UStVA\" "
                                 "version=\"201401\"><Steuerfall>" + abschnitte + "</Steuerfall></Anmeldungssteuern>";
        DatenImpl daten;
        SteuerungsInformation steuerung;
        std::map<std::string, std::string> zusatzdaten;
        // The context holds pointers to the three locals. The reader fills daten through it, and
        // only then can the validator check the values.
        NXMLReaderKontext kontext{&steuerung, &daten, &zusatzdaten};
        std::vector<Einlesefehler> fehler;
        NXMLReader().read(text, kontext, {}, &logger, fehler);
        ErgebnisFacade ergebnis;
        validator.checkAll(daten, {}, ergebnis, modus, logger);
        std::vector<std::string> ids;
        for (const ErgebnisEintrag& eintrag : ergebnis.getErgebnisse()) {
            ids.push_back(eintrag.getFehlerId());
            // texte belongs to the fixture and grows with every call, unlike ids, which is new
            // each time. A test that counts the texts should call pruefe once.
            texte.push_back(eintrag.getText());
        }
        return ids;
    }

    // Declared first, so the date is fixed before the other members are built and until after they
    // are destroyed.
    kivo::util::ScopedClock uhr{kivo::util::FixedClock(2014, 3, 5)};
    MetaDataValidierungFake meta;
    AkzeptierendesFormat format;
    TestDispatcher dispatcher;
    TestValidator validator;
    ValidierungsModus modus;
    AufzeichnenderLogger logger;
    std::vector<std::string> texte;
};

TEST_F(RegelLaufTest, RulesFireOnTheValuesOfThePayload) {
    struct Fall {
        std::string abschnitte;
        std::vector<std::string> ids;
    };
    const std::string u = "<Umsatzsteuervoranmeldung>";
    const std::string ue = "</Umsatzsteuervoranmeldung>";
    // The first payload satisfies every rule. The others leave out, change or add a value, so the
    // ids show which rule reacts to it.
    const Fall faelle[] = {
        {u + "<Kz09>12345</Kz09><Jahr>2014</Jahr>" + ue, {}},
        {u + "<Jahr>2014</Jahr>" + ue, {"110085037"}},                  // absent Kz09: the length rule fires
        {u + "<Kz09>1234</Kz09><Jahr>2013</Jahr>" + ue, {"110085037", "110085047"}},
        {u + "<Kz09>12345</Kz09><Jahr>2014</Jahr><Kz35>1</Kz35>" + ue, {"110085065"}},
        {u + "<Kz09>12345</Kz09><Jahr>2014</Jahr><Kz35>1</Kz35><Kz36>2</Kz36>" + ue, {}},
        {u + "<Kz09>12345</Kz09><Jahr>2014</Jahr>" + ue + "<Dauerfristverlaengerung><Df_Jahr>2014</Df_Jahr>"
             "</Dauerfristverlaengerung>", {"110085099"}},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(pruefe(fall.abschnitte), fall.ids) << fall.abschnitte;
    }
}

TEST_F(RegelLaufTest, MessagesNameTheFieldByTheDataText) {
    // Kz35 without Kz36 violates one rule, hence the single text.
    pruefe("<Umsatzsteuervoranmeldung><Kz09>12345</Kz09><Jahr>2014</Jahr><Kz35>1</Kz35></Umsatzsteuervoranmeldung>");
    ASSERT_EQ(texte.size(), 1u);
    // The rule wrote $Kz35@-2@1@1@1@1$. Here the name becomes the full path, the USB -2 disappears
    // and the four indices shrink to 1.1.
    EXPECT_EQ(texte[0], "Kz35 und Kz36 gemeinsam ($" + USTVA + "/Kz35/1.1$)");
}

}  // namespace
}  // namespace palvexrules_21_0
