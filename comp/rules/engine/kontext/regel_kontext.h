#pragma once
// The rule-run context: the one object through which a generated rule
// function reaches the run. It reads the values that passed the formal pass
// (through the run state), reports errors and hints to the caller's result
// collector, applies the error limit, and offers the operators and built-ins
// of the rule language.
//
// Calling convention of the field functions: the rule's current index
// combination (USB first) and an occurrence text or a list of them joined by
// ","; every occurrence is asked, in this order, whether it has a formal
// error, whether it is relevant (partial run only) and whether it has a value.

#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "rules/engine/iface/identifier.h"
#include "rules/engine/kontext/feld_muster.h"
#include "rules/engine/kontext/regel_status.h"
#include "rules/engine/kontext/tagesnummer.h"
#include "rules/engine/rational_number.h"
#include "rules/engine/validation_logger.h"

namespace palvexrules_21_0 {

class IErgebnis;
class ILogger;
class IMetaDataValidierung;
class IValidatorIntern;
class Laufzustand;
class ValidierungsModus;

using Kombination = std::vector<int>;
using Texte = std::vector<std::string>;

class RegelKontext {
public:
    RegelKontext(IValidatorIntern* validatorIntern, Laufzustand* laufzustand, IErgebnis* ergebnis,
                 const ValidierungsModus* modus, ILogger* logger, const std::string& regelPfad,
                 IMetaDataValidierung* meta);
    ~RegelKontext();
    RegelKontext(const RegelKontext&) = delete;
    RegelKontext& operator=(const RegelKontext&) = delete;

    // --- Current rule and run (first call of every generated rule) ---
    void setAktuelleRegel(const std::string& regelPfad, int meldungsArt, bool usbUebernehmen);
    const std::string& getAktuelleRegel() const { return aktuelleRegel; }
    ValidationLogger& getValidationLogger() { return logger; }
    Lesestatus& getLesestatus() { return lesestatus; }
    IMetaDataValidierung* getMeta() const { return meta; }
    Laufzustand* getLaufzustand() const { return laufzustand; }
    const ValidierungsModus* getModus() const { return modus; }
    // Partial run only: the index levels its relevant fields leave open.
    void setzeRelevanzEbenen();
    const std::vector<bool>* getRelevanzEbenen() const { return relevanzEbenen.get(); }
    Tagesnummer getAktuellesDatum() const;
    // Narrows open positions to what the data hold; with nurRelevanteEbenen
    // only the levels that the relevant fields of a partial run leave open.
    void begrenzeMuster(FeldMuster& muster, bool nurRelevanteEbenen) const;

    // --- Error limit and preconditions ---
    // Ends the run with MaximaleAnzahlFehlerErreichtException when the count
    // of the category has reached the mode's limit (0: no limit).
    void pruefeFehlerLimit(int fehlerArt);
    bool pruefeUsbIndexFelder();

    // --- Occurrence status ---
    // 2 formal error or (partial run) not relevant, 1 has a value, 0 none.
    int feldStatus(const IdentifierImpl& feld) const;

    // --- Reading one occurrence ---
    std::string wertText(const IIdentifier& feld);
    RationalNumber wertZahl(const IIdentifier& feld);
    RationalNumber laenge(const IIdentifier& feld);
    std::string anzeigeWert(const IIdentifier& feld);
    RationalNumber ersteIndexNummer(const IIdentifier& feld);
    std::string teilText(const IIdentifier& feld, int anfang, int ende);
    std::string teilTextOhneFehler(const IIdentifier& feld, int anfang, int ende);
    RationalNumber teilTextZahl(const IIdentifier& feld, int anfang, int ende);
    Tagesnummer feldWertDatum(const Kombination& kombination, const std::string& text, const std::string& muster);
    Tagesnummer veranlagungszeitraumDatum() const;
    // Start (completed towards the start) or end (towards the end) of a date
    // range value; the field must have a date-range format.
    Tagesnummer datumBereichAnfang(const IIdentifier& feld, const std::string& muster);
    Tagesnummer datumBereichEnde(const IIdentifier& feld, const std::string& muster);
    // A partly known date completed towards the start ("01") or the end ("12",
    // the last day); no date when the value is empty or no part is known.
    Tagesnummer datumVervollstaendigt(const IIdentifier& feld, bool zumAnfang, int ohneWirkung,
                                      const std::string& muster);

    // --- Conditions over lists of occurrence texts ---
    // Each also takes the list read once (leseFeldMusterListe), for the
    // fixed lists of a form's rules.
    RegelStatus feldGefuellt(const Kombination& kombination, const std::string& liste);
    RegelStatus feldGefuellt(const Kombination& kombination, const Texte& texte);
    RegelStatus feldGefuellt(const Kombination& kombination, const FeldMusterListe& liste);
    // As feldGefuellt over a list that outlives the context, walked once per
    // list and combination: the run state stays as it is while the rules
    // run, so a list that several rules test has one answer.
    RegelStatus feldGefuelltGemerkt(const Kombination& kombination, const FeldMusterListe& liste);
    RegelStatus feldLeer(const Kombination& kombination, const std::string& liste);
    RegelStatus feldLeer(const Kombination& kombination, const Texte& texte);
    RegelStatus feldLeer(const Kombination& kombination, const FeldMusterListe& liste);
    RegelStatus alleGefuellt(const Kombination& kombination, const std::string& liste);
    RegelStatus alleGefuellt(const Kombination& kombination, const Texte& texte);
    RegelStatus alleGefuellt(const Kombination& kombination, const FeldMusterListe& liste);
    RegelStatus nichtGemeinsamGefuellt(const Kombination& kombination, const std::string& liste);
    RegelStatus nichtGemeinsamGefuellt(const Kombination& kombination, const Texte& texte);
    RegelStatus nichtGemeinsamGefuellt(const Kombination& kombination, const FeldMusterListe& liste);
    RegelStatus nichtAlleGefuellt(const Kombination& kombination, const std::string& liste);
    RegelStatus nichtAlleGefuellt(const Kombination& kombination, const Texte& texte);
    RegelStatus mehrAlsEinesGefuellt(const Kombination& kombination, const std::string& liste);
    RegelStatus mehrAlsEinesGefuellt(const Kombination& kombination, const Texte& texte);
    RegelStatus nichtGenauEinesGefuellt(const Kombination& kombination, const std::string& liste);
    RegelStatus werteDoppeltText(const Kombination& kombination, const std::string& liste);
    RegelStatus werteDoppeltZahl(const Kombination& kombination, const std::string& liste);
    // Sets are compared as numbers when the first pattern's field has a number format.
    RegelStatus keinWertInMenge(const Kombination& kombination, const std::string& liste,
                                const std::set<std::string>& menge);
    RegelStatus nichtAlleWerteInMenge(const Kombination& kombination, const std::string& liste,
                                      const std::set<std::string>& menge);
    // The first element of menge is a second list whose values form the set.
    RegelStatus keinWertInWerten(const Kombination& kombination, const std::string& liste,
                                 const std::set<std::string>& menge);
    RegelStatus nichtAlleWerteInWerten(const Kombination& kombination, const std::string& liste,
                                       const std::set<std::string>& menge);

    // --- Rows ---
    // 1 when a row after the first holds a value while the row before is empty.
    RegelStatus zeilenNichtAufsteigend(const Kombination& kombination, const std::string& liste);
    bool vorherigeZeileLeer(const Kombination& kombination, const Texte& texte);
    // 1 when the filled rows are exactly 1..n.
    RegelStatus zeilenLueckenlos(const Kombination& kombination, const std::string& liste);
    // 0 when the current row equals an earlier one in every listed field, 1
    // when they agree where both are filled, else 2. The rule keeps the two
    // row sets and the cache flag for its whole evaluation.
    RegelStatus zeilenDoppelt(const Kombination& kombination, const std::string& liste, std::set<int>& gleicheZeilen,
                              std::set<int>& teilweiseGleicheZeilen, bool& berechnet);
    // The values of the listed fields in row zeile: numbers for number fields,
    // texts for the others, each with a present flag.
    void zeilenWerte(int zeile, const Kombination& kombination, const Texte& texte,
                     std::vector<std::pair<std::string, bool>>& textWerte,
                     std::vector<std::pair<RationalNumber, bool>>& zahlWerte);

    // --- Containers ---
    // form sheet a and USB b; 0 stands for any.
    RegelStatus bereichsFeldVorhanden(const std::string& containerPfad, int blatt, int usb);
    RegelStatus bereichNichtVorhanden(const std::string& containerPfad, int blatt, int usb);
    RegelStatus bereicheNichtLueckenlos(const std::string& containerPfad, int ohneWirkung, int usb);
    RationalNumber bereichAnzahl(const std::string& containerPfad, int usb);
    RationalNumber bereichAnzahlMitLeerwert(const std::string& containerPfad, int usb);

    // --- Counts and aggregates ---
    RationalNumber anzahl(const Kombination& kombination, const std::string& liste);
    RationalNumber anzahlMitMarkierung(const Kombination& kombination, const std::string& liste);
    // Groups joined by ";", each the container occurrence followed by field
    // texts: the number of container occurrences with at least one value.
    RationalNumber feldWertVergleichsliste(const Kombination& kombination, const std::string& gruppen);
    RationalNumber feldWertVergleichsliste(const Kombination& kombination, const BereichsGruppen& gruppen);
    RationalNumber feldWertVergleichslisteMitMarkierung(const Kombination& kombination, const std::string& gruppen);
    RationalNumber feldWertVergleichslisteMitMarkierung(const Kombination& kombination,
                                                        const BereichsGruppen& gruppen);
    RationalNumber anzahlUsb();
    RationalNumber anzahlUsbMitLeerwert();
    RationalNumber zeilenAnzahl(const Kombination& kombination, const std::string& liste);
    RationalNumber maximum(const Kombination& kombination, const std::string& liste);
    RationalNumber minimum(const Kombination& kombination, const std::string& liste);
    RationalNumber zeilenAnzahlMitMarkierung(const Kombination& kombination, const std::string& liste) {
        return zeilenAnzahl(kombination, liste);
    }
    RationalNumber maximumMitMarkierung(const Kombination& kombination, const std::string& liste) {
        return maximum(kombination, liste);
    }
    RationalNumber minimumMitMarkierung(const Kombination& kombination, const std::string& liste) {
        return minimum(kombination, liste);
    }
    static RationalNumber maximumVon(const std::set<RationalNumber>& zahlen);
    static RationalNumber minimumVon(const std::set<RationalNumber>& zahlen);
    RationalNumber indexNachEbene(int ebene) const;

    // --- Collections ---
    void werteMenge(const Kombination& kombination, const Texte& texte, std::set<std::string>& werte);
    void zahlenMenge(const Kombination& kombination, const Texte& texte, std::set<RationalNumber>& zahlen);
    // false when an unusable occurrence was met; unvollstaendig when a bound
    // was narrowed or an occurrence had no value.
    bool werteSammeln(const Kombination& kombination, const Texte& texte, std::set<std::string>& werte,
                      bool& unvollstaendig);
    std::size_t werteFuerMeldung(const Kombination& kombination, const Texte& texte, Texte& werte);

    // --- Rounding and absolute value ---
    RationalNumber abrundenOp(const IIdentifier& feld, int kommastellen);
    RationalNumber aufrundenOP(const IIdentifier& feld, int kommastellen);
    RationalNumber rundenOp(const IIdentifier& feld, int kommastellen);
    RationalNumber absOp(const IIdentifier& feld);
    RationalNumber abrundenOp(const std::set<RationalNumber>& liste, int kommastellen);
    RationalNumber aufrundenOP(const std::set<RationalNumber>& liste, int kommastellen);
    RationalNumber rundenOp(const std::set<RationalNumber>& liste, int kommastellen);
    RationalNumber absOp(const std::set<RationalNumber>& liste);

    // --- Comparisons: the core comparison folded with the operand flags ---
    RegelStatus vergleicheZahl(int operatorCode, const RationalNumber& a, const RationalNumber& b);
    RegelStatus vergleicheDatum(int operatorCode, Tagesnummer a, Tagesnummer b);
    RegelStatus vergleicheText(int operatorCode, const std::string& a, const std::string& b);
    RegelStatus zahlInMenge(const Kombination& kombination, const std::string& text, const std::set<RationalNumber>& menge);
    RegelStatus textInMenge(const Kombination& kombination, const std::string& text, const std::set<std::string>& menge);
    RegelStatus zahlNichtInMenge(const Kombination& kombination, const std::string& text, const std::set<RationalNumber>& menge);
    RegelStatus textNichtInMenge(const Kombination& kombination, const std::string& text, const std::set<std::string>& menge);
    RegelStatus statusAusBedingung(bool bedingung);

    // --- Reporting ---
    // werte: the USB followed by the indices (the rule's current combination).
    void fuegeFehlerEin(const std::string& feldname, const std::vector<int>& werte, const std::string& fehlerId,
                        const std::string& text);
    void fuegeFehlerEin(const std::string& feldname, const std::vector<int>& werte, const std::string& fehlerId,
                        int fehlerArt, const std::string& text);
    void fuegeFehlerEin(const IIdentifier& feld, const std::string& fehlerId, const std::string& text);
    // "Es trat ein Fehler beim Auswerten der Datenpr\xFC" "fung auf: " + what().
    void meldeAuswertungsfehler(const IIdentifier& feld, const std::string& fehlerId, const std::exception& e);
    void fuegeErgebnisEin(const IIdentifier& feld, const std::string& fehlerId, int fehlerArt, const std::string& text);
    std::string expandMessagePlaceholders(const IIdentifier& feld, std::string text);
    RegelStatus praefixUngleich(const Kombination& kombination, const std::string& liste);
    RegelStatus praefixUngleich(const Kombination& kombination, const Texte& texte);
    RegelStatus finanzamtAbfrageUngleich(const Kombination& kombination, const std::string& liste);
    RegelStatus finanzamtAbfrageUngleich(const Kombination& kombination, const Texte& texte);
    // Adds every value read, equal amounts included.
    RationalNumber summe(const Kombination& kombination, const std::string& liste);
    RationalNumber summe(const Kombination& kombination, const Texte& texte);

    // --- Application conditions ---
    void pruefeApplikationsbedingung(RegelStatus& ergebnis, const std::string& name, const IIdentifier& feld);

private:
    // Every non-empty value of the patterns, equal values included, as
    // werteMenge collects them.
    void werteListe(const Kombination& kombination, const Texte& texte, Texte& werte);
    // Whether the values of the list are read as numbers, and whether a value is in the set.
    bool alsZahlen(const Texte& texte) const;
    Tagesnummer datumBereichTeil(const IIdentifier& feld, const std::string& muster, bool anfang);
    bool inMenge(const IdentifierImpl& feld, bool zahlen, const std::set<std::string>& menge);
    template <typename Rumpf>
    RegelStatus mitZweiterListe(const Kombination& kombination, const std::set<std::string>& menge, Rumpf rumpf);
    bool istRelevant(const IdentifierImpl& feld) const;
    bool usbPruefungBestanden(const FeldMuster& muster) const;
    // Narrows the USB and the container levels (except those a partial run
    // leaves open) to what the data hold, the row not; true when that cut a
    // range short.
    bool begrenzeContainerEbenen(FeldMuster& muster) const;
    std::string expandPlaceholder(const std::string& platzhalter, const IIdentifier& feld);
    IdentifierImpl usbRegisterIdentifier(const IIdentifier& feld) const;
    RationalNumber rundeFeld(const IIdentifier& feld, int kommastellen, int modus);
    RationalNumber rundeListe(const std::set<RationalNumber>& liste, int kommastellen, int modus,
                              const char* name);

    Laufzustand* laufzustand;
    IValidatorIntern* validatorIntern;
    IErgebnis* ergebnis;
    int meldungsArt = 0;
    std::string aktuelleRegel;
    bool usbUebernehmen = false;
    std::unique_ptr<std::vector<bool>> relevanzEbenen;
    const ValidierungsModus* modus;
    ValidationLogger logger;
    Lesestatus lesestatus;
    IMetaDataValidierung* meta;
    // The answers of feldGefuelltGemerkt so far.
    struct GemerkteFuellung {
        const FeldMusterListe* liste;
        Kombination kombination;
        RegelStatus status;
    };
    std::vector<GemerkteFuellung> gemerkteFuellungen;
};

// 0 when the date ranges of two of the occurrences overlap, else 2.
RegelStatus zeitraeumeUeberschneidenSich(RegelKontext& kontext, const Kombination& kombination, const Texte& texte);
RegelStatus zeitraeumeUeberschneidenSich(RegelKontext& kontext, const Kombination& kombination,
                                         const std::string& liste);

// Compares two rows of optional values: 2 when a position is filled in one
// row only, or the values differ, or no position is filled in either; else 0
// when every position is filled in both, else 1.
RegelStatus zeilenGleich(const std::vector<std::pair<std::string, bool>>& textA,
                         const std::vector<std::pair<std::string, bool>>& textB,
                         const std::vector<std::pair<RationalNumber, bool>>& zahlA,
                         const std::vector<std::pair<RationalNumber, bool>>& zahlB);

// Fills the relevance bit vector of a partial run with every level open.
void relevanzEbenenVorbelegung(const RegelKontext& kontext, std::vector<bool>& ebenen);

// The value of "#+n" and "#-n" texts: wert plus or minus n, "0" when negative.
std::string indexMitVersatz(const std::string& text, int wert);

}  // namespace palvexrules_21_0
