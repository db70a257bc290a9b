/*
 * Converts dates and date ranges between a stored pattern and the form shown to the user, steered
 * by separator, range separator, order and optional zeros. The constructor reads and checks these
 * settings once, so the other methods can rely on a consistent set. Both directions run through
 * reformatiere, with the stored pattern and the one from getAnzeigeMuster swapping roles as source
 * and target. Ranges are split into two halves that take the same path, and the length methods
 * measure the same display pattern.
 */
#include "rules/formats/iface/datums_darstellung.h"

#include <stdexcept>

#include "rules/formats/iface/datums_muster.h"
#include "rules/formats/iface/teilbekanntes_datum.h"

namespace palvexrules_21_0 {

namespace {

const std::string kNull = "null";
const std::string kJahrToken = "yyyy";

const char* const kGueltigeReihenfolgen[] = {"JMT", "JTM", "MTJ", "MJT", "TMJ", "TJM"};

bool istGueltigeReihenfolge(const std::string& reihenfolge) {
    for (const char* gueltig : kGueltigeReihenfolgen) {
        if (reihenfolge == gueltig) return true;
    }
    return false;
}

bool enthaelt(const std::string& text, char zeichen) {
    return text.find(zeichen) != std::string::npos;
}

}  // namespace

// Accepts the capitals J, M and T for year, month and day; other characters, lower case included,
// throw.
const Datumsbestandteil& datumsbestandteilZuBuchstabe(char buchstabe) {
    switch (buchstabe) {
        case 'J':
            return Datumsbestandteil::jahr();
        case 'M':
            return Datumsbestandteil::monat();
        case 'T':
            return Datumsbestandteil::tag();
        default:
            throw std::runtime_error("Unerlaubte Eingabe " + std::string(1, buchstabe));
    }
}

DatumsDarstellung::DatumsDarstellung(const DarstellungsInformation& liste, int jahr)
    : datumTrenner_(liste.getWert("DatumTrenner")),
      datumBereichTrenner_(liste.getWert("DatumBereichTrenner")),
      nullenOptional_(false),
      jahr_(jahr) {
    const std::string& reihenfolge = liste.getWert("DatumReihenfolge");
    if (reihenfolge != kNull) {
        if (!istGueltigeReihenfolge(reihenfolge)) {
            throw UngueltigeDarstellungsInformationException(
                "Ungueltige Reihenfolge '" + reihenfolge + "' fuer Datumsbestandteile.");
        }
        for (char buchstabe : reihenfolge) {
            reihenfolge_.push_back(datumsbestandteilZuBuchstabe(buchstabe));
        }
    }
    nullenOptional_ = liste.getWert("DatumNullenOptional") == "j";
    // The check reads reihenfolge_ and nullenOptional_, so it must come after both are filled. A
    // bad order is therefore reported before a bad separator.
    pruefe(liste);
}

// Comparing with "null" tells an unset value from an empty one: an empty date separator is allowed
// and gives forms such as "yyyyMMdd", while an empty range separator is refused.
void DatumsDarstellung::pruefe(const DarstellungsInformation& liste) const {
    const std::string& nullenOptional = liste.getWert("DatumNullenOptional");
    if (nullenOptional != kNull && nullenOptional != "j" && nullenOptional != "n") {
        throw UngueltigeDarstellungsInformationException(
            "Schl\xFCssel 'DatumNullenOptional' hat unzul\xE4ssigen Wert '" + nullenOptional + "'");
    }
    if (datumTrenner_ != kNull) {
        if (datumTrenner_ == " ") {
            throw UngueltigeDarstellungsInformationException(
                "Datumstrenner darf nicht das Leerzeichen sein");
        }
        if (datumTrenner_.size() >= 2) {
            throw UngueltigeDarstellungsInformationException(
                "Datumstrenner darf nur ein Zeichen umfassen ('" + datumTrenner_ + "')");
        }
    }
    if (datumBereichTrenner_ != kNull && datumBereichTrenner_.size() != 1) {
        throw UngueltigeDarstellungsInformationException(
            "DatumsBereichtrenner darf nur ein Zeichen umfassen");
    }
    const bool trennerGegeben = datumTrenner_ != kNull;
    const bool bereichTrennerGegeben = datumBereichTrenner_ != kNull;
    const bool reihenfolgeGegeben = !reihenfolge_.empty();
    // Two comparisons are enough to require that the three settings are either all set or all
    // unset.
    if (trennerGegeben != bereichTrennerGegeben || trennerGegeben != reihenfolgeGegeben) {
        throw UngueltigeDarstellungsInformationException(
            std::string("Wenn f\xFCr einen der Schl\xFCssel 'DatumTrenner', 'DatumBereichTrenner' ") +
            "oder 'DatumReihenfolge' ein Wert spezifiziert wird, muss f\xFCr die anderen "
            "Schl\xFCssel auch ein Wert spezifiziert werden.");
    }
    // Without a separator, optional zeros make a date ambiguous: "1112014" could be 1 November or
    // 11 January.
    if (nullenOptional_ && (!trennerGegeben || datumTrenner_.empty())) {
        throw UngueltigeDarstellungsInformationException(
            "DatumNullenOptional gew\xE4hlt, aber keinen DatumTrenner spezifiziert.");
    }
    // A range is split at the first range separator found, so a shared "." would cut "01.02.2014"
    // right after the day.
    if (trennerGegeben && datumTrenner_ == datumBereichTrenner_) {
        throw UngueltigeDarstellungsInformationException(
            "DatumTrenner und DatumBereichTrenner m\xFCssen verschieden sein.");
    }
}

// Follows the configured order and skips parts the stored pattern lacks: with "." and TMJ,
// "yyyyMMdd" becomes "dd.MM.yyyy" and "ddMM" becomes "dd.MM". With neither an order nor optional
// zeros the stored pattern is used as it is.
std::string DatumsDarstellung::getAnzeigeMuster(const std::string& muster) const {
    if (reihenfolge_.empty() && !nullenOptional_) return muster;
    const std::string trenner = datumTrenner_ != kNull ? datumTrenner_ : getTrenner(muster);
    if (reihenfolge_.empty()) return musterOhneFuehrendeNullen(muster);
    std::string anzeige;
    bool erstes = true;
    for (const Datumsbestandteil& teil : reihenfolge_) {
        if (!teil.istEnthaltenIn(muster)) continue;
        if (!erstes) anzeige += trenner;
        erstes = false;
        if (teil == Datumsbestandteil::jahr()) {
            anzeige += kJahrToken;
        } else if (teil == Datumsbestandteil::monat()) {
            anzeige += getMonatsToken(nullenOptional_);
        } else {
            anzeige += getTagesToken(nullenOptional_);
        }
    }
    return anzeige;
}

std::string DatumsDarstellung::getDatumBereichTrenner(const std::string& trenner) const {
    return datumBereichTrenner_ != kNull ? datumBereichTrenner_ : trenner;
}

std::string DatumsDarstellung::reformatiere(DatumMitMuster datum,
                                            const std::string& zielMuster) const {
    // Kept aside because the next steps may extend the text, and a text that does not fit must go
    // back without those additions.
    const std::string unveraendert = datum.wert;
    // The endings must agree before the year is added. For "01.02." with "dd.MM" the pattern
    // becomes "dd.MM.", and the year then gives "01.02.2014"; otherwise the text would become
    // "01.02..2014".
    datum.gleicheTrennerAn();
    // Day and month alone would be read as a date in 1970, which has no 29 February; jahr_ decides
    // instead.
    if (istTagMonatOhneJahr(datum.muster)) datum.ergaenzeJahr(jahr_);
    // The lenient parse reads a text that does not fit as 1 January 1970;
    // such a text is handed back as it is rather than becoming that date.
    if (!passtZumMuster(datum)) return unveraendert;
    // A text of the right shape with an impossible date, such as 31.02.2014, throws here.
    return formatiereDatum(parseDatumOhnePruefung(datum), zielMuster);
}

std::string DatumsDarstellung::datumZurOberflaeche(const std::string& wert,
                                                   const std::string& muster,
                                                   bool teilbekanntErlaubt) const {
    DatumMitMuster datum(wert, muster);
    std::vector<Datumsbestandteil> ersetzt;
    // Unknown parts are replaced before the conversion, and ersetzt carries the record of them to
    // the last step. With "." and TMJ, "20140000" thus comes out as "00.00.2014". If partly known
    // dates are not allowed, the list stays empty.
    if (teilbekanntErlaubt) ersetzeUnbekannteTeile(datum, ersetzt);
    const std::string anzeigeMuster = getAnzeigeMuster(muster);
    DatumMitMuster ergebnis(reformatiere(datum, anzeigeMuster), anzeigeMuster);
    setzePlatzhalterZurueck(ergebnis, ersetzt);
    return ergebnis.wert;
}

std::string DatumsDarstellung::datumVonOberflaeche(const std::string& wert,
                                                   const std::string& muster,
                                                   bool teilbekanntErlaubt) const {
    // The entered text is read with the display pattern; the stored pattern is the target in this
    // direction.
    DatumMitMuster datum(wert, getAnzeigeMuster(muster));
    std::vector<Datumsbestandteil> ersetzt;
    if (teilbekanntErlaubt) ersetzeUnbekannteTeile(datum, ersetzt);
    DatumMitMuster ergebnis(reformatiere(datum, muster), muster);
    setzePlatzhalterZurueck(ergebnis, ersetzt);
    return ergebnis.wert;
}

// A text without the separator yields two equal halves, so a single date is shown as a range from
// that date to itself.
std::string DatumsDarstellung::datumBereichZurOberflaeche(const std::string& wert,
                                                          const std::string& muster,
                                                          const std::string& trenner) const {
    std::vector<std::string> haelften;
    teileDatumsbereich(wert, trenner, haelften);
    return datumZurOberflaeche(haelften[0], muster, false) + getDatumBereichTrenner(trenner) +
           datumZurOberflaeche(haelften[1], muster, false);
}

std::string DatumsDarstellung::datumBereichVonOberflaeche(const std::string& wert,
                                                          const std::string& muster,
                                                          const std::string& trenner) const {
    std::vector<std::string> haelften;
    // The entered text carries the display separator and the stored one uses trenner, so split and
    // join swap separators compared with the other direction.
    teileDatumsbereich(wert, getDatumBereichTrenner(trenner), haelften);
    return datumVonOberflaeche(haelften[0], muster, false) + trenner +
           datumVonOberflaeche(haelften[1], muster, false);
}

bool DatumsDarstellung::istTagMonatMitPunkt(const std::string& anzeigeMuster) const {
    if (datumTrenner_ != "." || reihenfolge_.empty()) return false;
    if (enthaelt(anzeigeMuster, 'y') || !enthaelt(anzeigeMuster, 'd') ||
        !enthaelt(anzeigeMuster, 'M')) {
        return false;
    }
    // Day first or month last holds for exactly the orders TMJ, TJM and JTM, in which the day
    // precedes the month.
    return reihenfolge_.front() == Datumsbestandteil::tag() ||
           reihenfolge_.back() == Datumsbestandteil::monat();
}

unsigned DatumsDarstellung::getLaengeDatum(const std::string& muster) const {
    return static_cast<unsigned>(getAnzeigeMuster(muster).size());
}

unsigned DatumsDarstellung::getLaengeDatumBereich(const std::string& muster,
                                                  const std::string& trenner) const {
    return 2 * getLaengeDatum(muster) + getLaengeDatumBereichTrenner(trenner);
}

unsigned DatumsDarstellung::getMaxLaengeDatum(const std::string& muster) const {
    std::string anzeigeMuster = getAnzeigeMuster(muster);
    // Leaves room for a closing dot, as in "01.02.": "d.M" grows to "d.M." and, with leading
    // zeros, to "dd.MM.", six characters.
    if (istTagMonatMitPunkt(anzeigeMuster)) anzeigeMuster += ".";
    return static_cast<unsigned>(musterMitFuehrendenNullen(anzeigeMuster).size());
}

unsigned DatumsDarstellung::getMaxLaengeDatumBereich(const std::string& muster,
                                                     const std::string& trenner) const {
    return getLaengeDatumBereichTrenner(trenner) + 2 * getMaxLaengeDatum(muster);
}

unsigned DatumsDarstellung::getLaengeDatumBereichTrenner(const std::string& trenner) const {
    return static_cast<unsigned>(getDatumBereichTrenner(trenner).size());
}

bool DatumsDarstellung::istBestandteilAnPositionIn(std::size_t position,
                                                   const std::string& muster) const {
    // Positions count from zero; a position past the end of the order, or an order that is not
    // set, gives false.
    return position < reihenfolge_.size() && reihenfolge_[position].istEnthaltenIn(muster);
}

}  // namespace palvexrules_21_0
