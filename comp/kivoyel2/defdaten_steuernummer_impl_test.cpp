/*
 * Exercises the adapter against a provider with fixed answers, and the tax-office record on its
 * own. TabellenProvider hands out heap records that count themselves in lebendeSaetze, notes the
 * arguments it receives, and can be switched to throw or to return null. The adapter tests check
 * three things: values land in the right slot, a repeated query refills the same object, and the
 * host's records are destroyed even on an exception. The counter is shared by all tests in the
 * process, so a record leaked by one test also fails the later checks for zero.
 */
#include "kivoyel2/defdaten_steuernummer_impl.h"

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kivoyel2/finanzamtsdaten.h"
#include "plugin2/iface/definition_provider.h"

namespace kivo::yel2 {
namespace {

using Liste = std::vector<std::pair<std::string, std::string>>;

// Counts the host records alive, so that a leak or a double delete shows.
int lebendeSaetze = 0;

// Derives its numbers from the state, so a mixed-up slot is visible: state 91 gives 91, 92, 93 and
// 94 for the four numbers, and the prefix "P91".
class Formatierungssatz : public plugin2::iface::IFormatierungsdaten {
public:
    explicit Formatierungssatz(int land, bool wirft) : land(land), wirft(wirft) { ++lebendeSaetze; }
    ~Formatierungssatz() override { --lebendeSaetze; }
    int getStellenGruppe1() const override { return land; }
    int getStellenFinanzamt() const override { return land + 1; }
    int getZahl3() const override { return land + 2; }
    int getStellenGruppe2() const override {
        // The adapter reads this number fourth, so the exception comes when the record is alive
        // and partly copied.
        if (wirft) throw std::runtime_error("Formatierung nicht lesbar");
        return land + 3;
    }
    std::string getPraefix() const override { return "P" + std::to_string(land); }
    std::string getTrennerNachFinanzamt() const override { return "/"; }
    std::string getTrennerNachGruppe1() const override { return " "; }
    std::string getTrennerNachGruppe2() const override { return ""; }

private:
    int land;
    bool wirft;
};

// Counterpart for the check-digit method. Both lists have twelve entries with zeros at the same
// places, but differ elsewhere, so swapping factors and summands would fail the test.
class Verfahrenssatz : public plugin2::iface::IPruefziffernverfahrensdaten {
public:
    explicit Verfahrenssatz(bool wirft) : wirft(wirft) { ++lebendeSaetze; }
    ~Verfahrenssatz() override { --lebendeSaetze; }
    std::string getName() const override { return "2er-Verfahren"; }
    std::vector<int> getFaktoren() const override {
        // Thrown at the second of the adapter's three reads, after the name has been copied.
        if (wirft) throw std::runtime_error("Faktoren nicht lesbar");
        return {0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2};
    }
    std::vector<int> getSummanden() const override { return {0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}; }

private:
    bool wirft;
};

// Answers from fixed tables and records the arguments it was given.
class TabellenProvider : public plugin2::iface::IDefinitionProvider {
public:
    int konvertiereSteuernummer(const std::string&, std::string&) override { return 1; }
    // Knows two offices, one with every address line and one with gaps. For others it answers 1
    // and writes nothing to the record.
    int getFinanzamtsdaten(const std::string& nummer, plugin2::iface::IFinanzamtsdaten* daten, int option) override {
        gefragteAemter.push_back(nummer);
        letzteOption = option;
        if (nummer == "9198") {
            daten->setFinanzamtName("Finanzamt Musterstadt");
            daten->setAdresszeile1("Lindenallee 7");
            daten->setAdresszeile2("12345 Musterstadt");
            daten->setAdresszeile3("Postfach 1");
            daten->setText6("nicht Teil der Adresse");
            return 0;
        }
        if (nummer == "2166") {
            daten->setFinanzamtName("Finanzamt Beispielhausen");
            daten->setAdresszeile1("Ahornweg 3");
            return 0;
        }
        return 1;
    }
    bool istFinanzamtBekannt(int nummer) override { return nummer == 9198; }
    std::string getLand(int nummer) override { return nummer == 91 ? "Bayern" : ""; }
    plugin2::iface::IFormatierungsdaten* getFormatierung(int land) override {
        // The caller receives ownership; nothing in this class deletes the record.
        return ohneSaetze ? nullptr : new Formatierungssatz(land, wirftBeiFormatierung);
    }
    plugin2::iface::IPruefziffernverfahrensdaten* getPruefziffernverfahren(int land, int amt, int bezirk) override {
        verfahrensArgumente = {land, amt, bezirk};
        return ohneSaetze ? nullptr : new Verfahrenssatz(wirftBeiVerfahren);
    }
    // operator[] adds an empty list for a state that has none, so an unlisted state answers empty
    // instead of failing.
    Liste getFinanzamtListe(int land) override { return listen[land]; }
    bool istLaenderkuerzelBekannt(const std::string& kuerzel) override { return kuerzel == "AT"; }

    std::map<int, Liste> listen;
    std::vector<std::string> gefragteAemter;
    std::vector<int> verfahrensArgumente;
    // Starts at -1, a value the adapter does not send, so the check for 0 proves that a call took
    // place.
    int letzteOption = -1;
    bool wirftBeiFormatierung = false;
    bool wirftBeiVerfahren = false;
    // Makes both record queries return null, whatever the throw switches say.
    bool ohneSaetze = false;
};

TEST(DefdatenSteuernummerImpl, RefusesANullProvider) {
    EXPECT_THROW(DefdatenSteuernummerImpl(nullptr), std::invalid_argument);
}

// Three queries in a row share one address object; each must wipe what the one before left.
TEST(DefdatenSteuernummerImpl, AddressIsRefilledInPlaceFromTexts3To5AndTheName) {
    TabellenProvider provider;
    const DefdatenSteuernummerImpl defdaten(&provider);

    const palvexrules_21_0::IFinanzamtAdresse& erste = defdaten.getFinanzamtAdresse(9198);
    EXPECT_EQ(erste.getAdressteil1(), "Lindenallee 7");
    EXPECT_EQ(erste.getAdressteil2(), "12345 Musterstadt");
    EXPECT_EQ(erste.getAdressteil3(), "Postfach 1");
    EXPECT_EQ(erste.getFinanzamtName(), "Finanzamt Musterstadt");

    const palvexrules_21_0::IFinanzamtAdresse& zweite = defdaten.getFinanzamtAdresse(2166);
    // Same address, so erste now shows office 2166 as well.
    EXPECT_EQ(&erste, &zweite);
    EXPECT_EQ(zweite.getAdressteil1(), "Ahornweg 3");
    // Would still read "12345 Musterstadt" if the second query had not overwritten every slot.
    EXPECT_EQ(zweite.getAdressteil2(), "");
    EXPECT_EQ(zweite.getFinanzamtName(), "Finanzamt Beispielhausen");

    // An office the provider does not know leaves four empty texts.
    defdaten.getFinanzamtAdresse(42);
    // zweite is read again without a new reference, since the query for 42 changed the object
    // behind it.
    EXPECT_EQ(zweite.getAdressteil1(), "");
    EXPECT_EQ(zweite.getFinanzamtName(), "");

    // One provider call for each query, in order: the adapter does not cache or skip a question.
    EXPECT_EQ(provider.gefragteAemter, (std::vector<std::string>{"9198", "2166", "42"}));
    EXPECT_EQ(provider.letzteOption, 0);
}

// Two states in a row; the expected values are those of 91, which shows that nothing of 28
// remained.
TEST(DefdatenSteuernummerImpl, FormattingIsRefilledInPlaceAndTheHostRecordIsDestroyed) {
    TabellenProvider provider;
    const DefdatenSteuernummerImpl defdaten(&provider);

    const palvexrules_21_0::IFormatierung& erste = defdaten.getFormatierung(28);
    const palvexrules_21_0::IFormatierung& zweite = defdaten.getFormatierung(91);
    EXPECT_EQ(&erste, &zweite);
    EXPECT_EQ(zweite.getStellenGruppe1(), 91);
    EXPECT_EQ(zweite.getStellenFinanzamt(), 92);
    EXPECT_EQ(zweite.getZahl3(), 93);
    EXPECT_EQ(zweite.getStellenGruppe2(), 94);
    EXPECT_EQ(zweite.getPraefix(), "P91");
    EXPECT_EQ(zweite.getTrennerNachFinanzamt(), "/");
    EXPECT_EQ(zweite.getTrennerNachGruppe1(), " ");
    EXPECT_EQ(zweite.getTrennerNachGruppe2(), "");
    // Zero means that both host records were deleted, once each; a leak would leave a positive
    // count.
    EXPECT_EQ(lebendeSaetze, 0);
}

// The three arguments are distinct, so passing them on in another order would be noticed.
TEST(DefdatenSteuernummerImpl, CheckDigitMethodIsCopiedWithTheQueryArguments) {
    TabellenProvider provider;
    const DefdatenSteuernummerImpl defdaten(&provider);

    const palvexrules_21_0::IPruefziffernverfahrenDefinition& verfahren = defdaten.getPruefziffernverfahren(28, 2801, 123);
    EXPECT_EQ(provider.verfahrensArgumente, (std::vector<int>{28, 2801, 123}));
    EXPECT_EQ(verfahren.getName(), "2er-Verfahren");
    EXPECT_EQ(verfahren.getFaktoren(), (std::vector<int>{0, 0, 512, 256, 0, 128, 64, 32, 16, 8, 4, 2}));
    EXPECT_EQ(verfahren.getSummanden(), (std::vector<int>{0, 0, 9, 8, 0, 7, 6, 5, 4, 3, 2, 1}));
    EXPECT_EQ(lebendeSaetze, 0);
}

// Both switches are set at once because each one affects a different query. The count must return
// to zero although the copying broke off in the middle.
TEST(DefdatenSteuernummerImpl, HostRecordIsDestroyedWhenItsGetterThrows) {
    TabellenProvider provider;
    provider.wirftBeiFormatierung = true;
    provider.wirftBeiVerfahren = true;
    const DefdatenSteuernummerImpl defdaten(&provider);

    EXPECT_THROW(defdaten.getFormatierung(28), std::runtime_error);
    EXPECT_THROW(defdaten.getPruefziffernverfahren(28, 2801, 1), std::runtime_error);
    EXPECT_EQ(lebendeSaetze, 0);
}

// Null must become an exception of the adapter before any getter is called on it.
TEST(DefdatenSteuernummerImpl, AMissingHostRecordIsABrokenContract) {
    TabellenProvider provider;
    provider.ohneSaetze = true;
    const DefdatenSteuernummerImpl defdaten(&provider);

    EXPECT_THROW(defdaten.getFormatierung(28), std::runtime_error);
    EXPECT_THROW(defdaten.getPruefziffernverfahren(28, 2801, 1), std::runtime_error);
}

TEST(DefdatenSteuernummerImpl, OfficeListIsReplacedWholeByEachAnswer) {
    TabellenProvider provider;
    provider.listen[28] = {{"a", "1"}, {"b", "2"}, {"c", "3"}};
    const DefdatenSteuernummerImpl defdaten(&provider);

    // Bound to the adapter's own list, so the later queries change what liste shows.
    const Liste& liste = defdaten.getUngueltigeMuster(11);
    EXPECT_TRUE(liste.empty());
    // The query for 28 runs inside this check and fills the list with the three pairs compared
    // next.
    EXPECT_EQ(&defdaten.getUngueltigeMuster(28), &liste);
    EXPECT_EQ(liste, provider.listen[28]);
    defdaten.getUngueltigeMuster(11);
    // Back to empty after three entries: the answer replaces the list and is not appended.
    EXPECT_TRUE(liste.empty());
}

// The remaining queries have no record to copy. The lower-case "at" shows that the adapter does
// not change the case before asking.
TEST(DefdatenSteuernummerImpl, PlainQueriesAnswerWhatTheProviderAnswers) {
    TabellenProvider provider;
    const DefdatenSteuernummerImpl defdaten(&provider);

    EXPECT_TRUE(defdaten.istBundesfinanzamtsnummerBekannt(9198));
    EXPECT_FALSE(defdaten.istBundesfinanzamtsnummerBekannt(9199));
    EXPECT_EQ(defdaten.finanzamtAbfrage(91), "Bayern");
    EXPECT_EQ(defdaten.finanzamtAbfrage(7), "");
    EXPECT_TRUE(defdaten.istLaenderkuerzelZulaessig("AT"));
    EXPECT_FALSE(defdaten.istLaenderkuerzelZulaessig("at"));
}

// Flag A is the difference: set in an empty record, clear in one built with a number.
TEST(Finanzamtsdaten, ConstructorsSetTheFlagsDifferently) {
    const Finanzamtsdaten leer;
    EXPECT_EQ(leer.getFinanzamtsnummer(), "");
    EXPECT_TRUE(leer.getKennzeichenA());
    EXPECT_FALSE(leer.getKennzeichenB());
    EXPECT_EQ(leer.getFinanzamtName(), "");
    EXPECT_EQ(leer.getText30(), "");

    const Finanzamtsdaten mitNummer("9198");
    EXPECT_EQ(mitNummer.getFinanzamtsnummer(), "9198");
    EXPECT_FALSE(mitNummer.getKennzeichenA());
    EXPECT_FALSE(mitNummer.getKennzeichenB());
}

TEST(Finanzamtsdaten, EachTextHasItsOwnPlace) {
    Finanzamtsdaten daten;
    daten.setFinanzamtName("Name");
    daten.setFinanzamtNameZusatz("Zusatz");
    daten.setAdresszeile3("Zeile 3");
    daten.setText6("sechs");
    daten.setText30("dreissig");
    EXPECT_EQ(daten.getFinanzamtName(), "Name");
    EXPECT_EQ(daten.getFinanzamtNameZusatz(), "Zusatz");
    EXPECT_EQ(daten.getAdresszeile1(), "");
    EXPECT_EQ(daten.getAdresszeile3(), "Zeile 3");
    EXPECT_EQ(daten.getText6(), "sechs");
    EXPECT_EQ(daten.getText29(), "");
    EXPECT_EQ(daten.getText30(), "dreissig");
}

}  // namespace
}  // namespace kivo::yel2
