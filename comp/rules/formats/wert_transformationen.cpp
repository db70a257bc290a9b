/*
 * Turns the text of a source field into the text of a target field, with one transformation class
 * for each kind of source type. Each transform reads what it needs, such as formats, separators or
 * true and false texts, from the two fields' metadata and applies the requested conversion kind.
 * Where the target's type does not fit, most of them return the value unchanged. The classes keep
 * no state between calls, so the functions at the end give out one shared constant instance of
 * each.
 */
#include "rules/formats/wert_transformationen.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include <boost/any.hpp>
#include <boost/lexical_cast.hpp>

#include "rules/engine/rational_number.h"
#include "rules/engine/string_helpers.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_schluessel.h"

namespace palvexrules_21_0 {

using namespace feld_schluessel;

namespace {

// any_cast needs the exact stored type and throws boost::bad_any_cast otherwise: a key stored as
// const char* fails here, as an unsigned one does in zahl.
std::string text(const IMetaFeld& feld, const std::string& schluessel) {
    return boost::any_cast<std::string>(feld.getWert(schluessel));
}

int zahl(const IMetaFeld& feld, const std::string& schluessel) {
    return boost::any_cast<int>(feld.getWert(schluessel));
}

char trenner(const IMetaFeld& feld) { return boost::any_cast<char>(feld.getWert(KEY_DezimalTrenner)); }

// Only target fields of these types are asked for their decimal places.
bool istZahlfeld(const std::string& feldtyp) {
    return feldtyp == "Zahl" || feldtyp == "GeldBetragMitCent" || feldtyp == "GeldBetragOhneCent";
}

// The position of the first letter in the format, or a bare std::exception
// when the source format lacks a part the target asks for.
std::size_t stelleIn(const std::string& format, char buchstabe) {
    const std::size_t stelle = format.find(buchstabe);
    if (stelle == std::string::npos) throw std::exception();
    return stelle;
}

bool istSchaltjahr(int jahr) { return (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0; }

}  // namespace

WertTransformationString::WertTransformationString()
    : WertTransformation({NONE, KONSTANTE_ZUORDNUNG, TRUNCATE}) {}

std::string WertTransformationString::transform(const std::string& wert,
                                                const Konvertierung& konvertierung,
                                                const IMetaFeld&, const IMetaFeld& ziel) const {
    // The maximum length is read for TRUNCATE alone, so other kinds work with targets that lack
    // that key.
    if (konvertierung.getArt() != TRUNCATE) return wert;
    // Compared as unsigned numbers: a negative maximum never cuts.
    const auto maxLaenge = static_cast<unsigned>(zahl(ziel, KEY_MaxLaenge));
    return wert.size() > maxLaenge ? wert.substr(0, maxLaenge) : wert;
}

WertTransformationZahl::WertTransformationZahl()
    : WertTransformation({NONE, ABRUNDEN, ABRUNDEN_UND_VORZEICHEN_WECHSEL, AUFRUNDEN,
                          AUFRUNDEN_UND_VORZEICHEN_WECHSEL, RUNDEN, RUNDEN_UND_VORZEICHEN_WECHSEL,
                          VORZEICHEN_WECHSEL}) {}

std::string WertTransformationZahl::transform(const std::string& wert,
                                              const Konvertierung& konvertierung,
                                              const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    // Both stay 0 for a target that is not a number field, so the rounding kinds then write a
    // whole number without decimals.
    int n = 0;
    int m = 0;
    if (istZahlfeld(text(ziel, KEY_Feldtyp))) {
        n = zahl(ziel, KEY_Nachkommastellen);
        m = zahl(ziel, KEY_MaxNachkommastellen);
    }
    const char s = trenner(quelle);
    const char t = trenner(ziel);
    // The number is parsed for every kind, also for NONE and KONSTANTE_ZUORDNUNG, which do not use
    // x afterwards.
    RationalNumber x(replaceChar(wert, s, '.'));

    // Rounds to a whole number with the mode, optionally negates, writes n decimals.
    auto gerundet = [&](int modus, bool vorzeichenWechsel) {
        // Rounding comes before the sign change, so the mode sees the sign of the source value.
        // The n decimals written afterwards only pad, as x is already whole.
        x.runde(0, modus);
        if (vorzeichenWechsel) x *= RationalNumber(-1);
        return x.toString(n, modus);
    };
    std::string r;
    switch (konvertierung.getArt()) {
        case RUNDEN: r = gerundet(0, false); break;
        case AUFRUNDEN: r = gerundet(1, false); break;
        case ABRUNDEN: r = gerundet(2, false); break;
        case RUNDEN_UND_VORZEICHEN_WECHSEL: r = gerundet(0, true); break;
        case AUFRUNDEN_UND_VORZEICHEN_WECHSEL: r = gerundet(1, true); break;
        case ABRUNDEN_UND_VORZEICHEN_WECHSEL: r = gerundet(2, true); break;
        case VORZEICHEN_WECHSEL: {
            int d = n;
            const std::size_t stelle = wert.find(s);
            // A target with n = 0 keeps the source's decimals up to its maximum m: "12,5" with m =
            // 2 gives d = min(4 - 2 - 1, 2) = 1. Without this the sign change would also round the
            // value.
            if (n == 0 && stelle != std::string::npos) {
                d = std::min(static_cast<int>(wert.size() - stelle - 1), m);
            }
            x *= RationalNumber(-1);
            // A negative n is passed as 0, because the cast to unsigned would turn it into a huge
            // count.
            r = entferneNachkommaNullen(x.toString(d, 0), n < 0 ? 0u : static_cast<unsigned>(n));
            break;
        }
        case KONSTANTE_ZUORDNUNG: r = konvertierung.getKonstante(); break;
        // Works on the text and not on x, so surplus decimals survive: "1.234" with n = 2 stays as
        // long as it is.
        case NONE: r = replaceChar(ergaenzeNachkommastellen(wert, n), s, t); break;
        default:
            throw std::runtime_error("Konvertierungsart '" +
                                     std::to_string(static_cast<int>(konvertierung.getArt())) +
                                     "' f\xFCr Quellfelder vom Typ Zahl und GeldBetrag nicht erlaubt.");
    }
    // Looks for the minus sign in the finished text, so a positive source made negative by the
    // sign change counts too. With n = 2 and a comma as the target's separator the result is
    // "0,00".
    if (konvertierung.isNegativAufNull() && r.find('-') != std::string::npos) {
        r = replaceChar(ergaenzeNachkommastellen("0", n), '.', t);
    }
    // Applies to whatever the switch produced, so a comma inside a constant is replaced as well.
    return replaceChar(r, ',', t);
}

// Pads to at least n decimals and never cuts: with n = 2, "12" becomes "12.00", "12,5" becomes
// "12,50" and "1.234" stays. A point is preferred as the separator; a comma counts only when there
// is none.
std::string ergaenzeNachkommastellen(const std::string& text, int n) {
    if (n < 1) return text;
    std::string ergebnis = text;
    std::size_t trenner = ergebnis.find('.');
    if (trenner == std::string::npos) trenner = ergebnis.find(',');
    if (trenner == std::string::npos) {
        trenner = ergebnis.size();
        ergebnis += '.';
    }
    const std::size_t nachkomma = ergebnis.size() - trenner - 1;
    if (nachkomma < static_cast<std::size_t>(n)) ergebnis.append(n - nachkomma, '0');
    return ergebnis;
}

// Fills a copy of the target format g with the parts that the source format f locates in the
// value: "20140305" with JJJJMMTT and TT.MM.JJJJ takes the day from position 6, the month from 4
// and the year from 0, giving "05.03.2014". Only parts that g names are looked up, so f may
// contain more than g but not less. The year must be filled in last, see below.
std::string konvertiereDatum(const std::string& wert, const Konvertierung& konvertierung,
                             const std::string& f, const std::string& g) {
    std::string r = g;
    if (g.find('T') != std::string::npos) {
        r = replaceAll(r, "TT", wert.substr(stelleIn(f, 'T'), 2));
    }
    if (g.find('M') != std::string::npos) {
        r = replaceAll(r, "MM", wert.substr(stelleIn(f, 'M'), 2));
    }
    if (g.find('J') != std::string::npos) {
        std::string jahr = wert.substr(stelleIn(f, 'J'), 4);
        // The year "0000" is kept and not counted up. Any other text that is no number makes
        // lexical_cast throw.
        if (konvertierung.getArt() == FOLGE_JAHR && jahr != "0000") {
            const int y = boost::lexical_cast<int>(jahr);
            // A source format without month has no 29 February to move.
            const std::size_t monat = f.find('M');
            if (istSchaltjahr(y) && monat != std::string::npos && wert.compare(monat, 2, "02") == 0) {
                // The year after a leap year has no 29 February, so 29.02.2028 becomes 28.02.2029.
                // The year is still the placeholder JJJJ here; had it been filled in already, the
                // 29 in 2029 would be replaced too.
                r = replaceAll(r, "29", "28");
            }
            jahr = std::to_string(y + 1);
        }
        r = replaceAll(r, "JJJJ", jahr);
    }
    return r;
}

WertTransformationDatum::WertTransformationDatum()
    : WertTransformation({NONE, FOLGE_JAHR, KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationDatum::transform(const std::string& wert,
                                               const Konvertierung& konvertierung,
                                               const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    if (text(ziel, KEY_Feldtyp) != "Datum") return wert;
    return konvertiereDatum(wert, konvertierung, text(quelle, KEY_Format), text(ziel, KEY_Format));
}

WertTransformationDatumBereich::WertTransformationDatumBereich()
    : WertTransformationDatum({NONE, FOLGE_JAHR, KONSTANTE_ZUORDNUNG}),
      bereichsArten{NONE, KONSTANTE_ZUORDNUNG} {}

std::string WertTransformationDatumBereich::transform(const std::string& wert,
                                                      const Konvertierung& konvertierung,
                                                      const IMetaFeld& quelle,
                                                      const IMetaFeld& ziel) const {
    if (text(ziel, KEY_Feldtyp) != "DatumBereich") return wert;
    const std::string f = text(quelle, KEY_Format);
    const std::string g = text(ziel, KEY_Format);
    // A range format is two date formats of equal length, with one separator between them if the
    // total is odd: TT.MM.JJJJ-TT.MM.JJJJ has 21 characters, so each half has 10 and oa is 1. An
    // even length means no separator. The value is cut where the source format is, the separator
    // is taken from the target format, and FOLGE_JAHR moves both dates.
    const std::size_t ha = f.size() / 2;
    const std::size_t hb = g.size() / 2;
    const std::size_t oa = f.size() % 2;
    const std::size_t ob = g.size() % 2;
    // substr throws std::out_of_range for a value shorter than the first half.
    return konvertiereDatum(wert.substr(0, ha), konvertierung, f.substr(0, ha), g.substr(0, hb)) +
           g.substr(hb, ob) +
           konvertiereDatum(wert.substr(ha + oa), konvertierung, f.substr(ha + oa),
                            g.substr(hb + ob));
}

WertTransformationJa::WertTransformationJa() : WertTransformation({NONE, KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationJa::transform(const std::string& wert, const Konvertierung&,
                                            const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    const std::string zielTyp = text(ziel, KEY_Feldtyp);
    // Only the source's own text for true is translated; anything else, an empty value included,
    // passes as it is unless it equals that text.
    if ((zielTyp == "Ja" || zielTyp == "JaNein") && wert == text(quelle, KEY_WertWahr)) {
        return text(ziel, KEY_WertWahr);
    }
    return wert;
}

WertTransformationJaNein::WertTransformationJaNein()
    : WertTransformation({NONE, KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationJaNein::transform(const std::string& wert, const Konvertierung&,
                                                const IMetaFeld& quelle, const IMetaFeld& ziel) const {
    if (text(ziel, KEY_Feldtyp) != "JaNein") return wert;
    // True is compared first, so it wins if a source field uses the same text for both. A value
    // matching neither is passed on unchanged.
    if (wert == text(quelle, KEY_WertWahr)) return text(ziel, KEY_WertWahr);
    if (wert == text(quelle, KEY_WertFalsch)) return text(ziel, KEY_WertFalsch);
    return wert;
}

WertTransformationEnumeration::WertTransformationEnumeration()
    : WertTransformation({NONE, KONSTANTE_ZUORDNUNG, WERTE_ZUORDNUNG}) {}

std::string WertTransformationEnumeration::transform(const std::string& wert,
                                                     const Konvertierung& konvertierung,
                                                     const IMetaFeld& quelle,
                                                     const IMetaFeld& ziel) const {
    const std::string zielTyp = text(ziel, KEY_Feldtyp);
    if ((zielTyp != "String" && zielTyp != "Enumeration") || konvertierung.getArt() != WERTE_ZUORDNUNG) {
        return wert;
    }
    // The mapping belongs to the pair of fields: the source is asked for it with the target's name
    // as parameter.
    const auto zuordnung = boost::any_cast<std::map<std::string, std::string>>(
        quelle.getWertParams(KEY_WertZuordnung, {boost::any(text(ziel, KEY_Name))}));
    auto gefunden = zuordnung.find(wert);
    // A value without an entry is no error and passes unchanged.
    return gefunden == zuordnung.end() ? wert : gefunden->second;
}

WertTransformationVordefiniert::WertTransformationVordefiniert()
    : WertTransformation({NONE, KONSTANTE_ZUORDNUNG}) {}

std::string WertTransformationVordefiniert::transform(const std::string& wert, const Konvertierung&,
                                                      const IMetaFeld&, const IMetaFeld&) const {
    return wert;
}

// This getter and the ones below build their instance on the first call, which C++ makes safe for
// several threads. Callers share the object and must not delete it.
const WertTransformation* getWertTransformationString() {
    static const WertTransformationString instanz;
    return &instanz;
}
const WertTransformation* getWertTransformationZahl() {
    static const WertTransformationZahl instanz;
    return &instanz;
}
const WertTransformation* getWertTransformationDatum() {
    static const WertTransformationDatum instanz;
    return &instanz;
}
const WertTransformation* getWertTransformationDatumBereich() {
    static const WertTransformationDatumBereich instanz;
    return &instanz;
}
const WertTransformation* getWertTransformationJa() {
    static const WertTransformationJa instanz;
    return &instanz;
}
const WertTransformation* getWertTransformationJaNein() {
    static const WertTransformationJaNein instanz;
    return &instanz;
}
const WertTransformation* getWertTransformationEnumeration() {
    static const WertTransformationEnumeration instanz;
    return &instanz;
}
const WertTransformation* getWertTransformationVordefiniert() {
    static const WertTransformationVordefiniert instanz;
    return &instanz;
}

}  // namespace palvexrules_21_0
