/*
 * Checks number texts against the limits of a record, reports the first rule broken, and converts
 * the decimal separator between stored and displayed form. The constructor turns the record into
 * patterns, bounds and attributes, and the const methods just read them afterwards. In check the
 * order of the tests decides which error a value gets, since the first failure returns at once.
 * Most failures pass through melde, which gets a text id from formaleFehlerId and fills in the
 * limits. Index 0 stands for a dot and 1 for a comma in each pair of patterns.
 */
#include "rules/formats/format_definition_zahl.h"

#include <algorithm>

#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/formale_fehler_constants.h"
#include "rules/formats/iface/formale_fehler_meldung.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"
#include "rules/formats/iface/read_attribut_regex.h"
#include "rules/meta/iface/meta_data_validierung.h"
#include "rules/formats/iface/regex_treffer.h"

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;
using K = IFormaleFehlerConstants;

namespace {

// The most digits a number without a declared maximum length may have.
constexpr int kMaxStellenOhneLaenge = 15;

// Patterns that don't depend on a record, so one set serves all formats. A leading plus has
// patterns of its own because erlaubteZeichen doesn't admit one. Both need a digit on each side of
// the separator, so "5." and ".5" match neither.
struct ProzessweiteMuster {
    xp::sregex plus[2];
    xp::sregex erlaubteZeichen[2];

    ProzessweiteMuster() {
        readAttributRegex(plus[0], "[+][0-9]+(\\.[0-9]+)?", 0);
        readAttributRegex(plus[1], "[+][0-9]+(,[0-9]+)?", 0);
        readAttributRegex(erlaubteZeichen[0], "[-]?[0-9]+(\\.[0-9]+)?", 0);
        readAttributRegex(erlaubteZeichen[1], "[-]?[0-9]+(,[0-9]+)?", 0);
    }
};

const ProzessweiteMuster& prozessweiteMuster() {
    // A local static is built on first use, and C++ guarantees that this happens once even with
    // several threads.
    static const ProzessweiteMuster muster;
    return muster;
}

// Whole-value match; a pattern that was never built matches nothing.
bool passt(const std::string& text, const xp::sregex& muster) {
    return muster.regex_id() != 0 && passtGanz(text, muster);
}

bool enthaelt(const std::string& text, char zeichen) {
    return text.find(zeichen) != std::string::npos;
}

// Building a std::string from a null pointer is undefined, so null becomes the empty text, which
// means "no bound" for the minimum and maximum.
std::string text(const char* zeiger) { return zeiger ? std::string(zeiger) : std::string(); }

// The cast keeps comparisons with the int limits signed. Against an unsigned size, a limit of -1
// would turn into a huge number.
int laenge(const std::string& text) { return static_cast<int>(text.size()); }

}  // namespace

// In the record, -1 means that a count or length is not declared. The attributes are filled first,
// from the declared values, then the patterns and finally the bounds.
FormatDefinitionZahl::FormatDefinitionZahl(const FormatRecordZahl& record)
    : vorkommastellen_(record.vorkommastellen),
      nachkommastellen_(record.nachkommastellen),
      maxNachkommastellen_(record.maxNachkommastellen),
      minLaenge_(record.minLaenge),
      maxLaenge_(record.maxLaenge),
      vorzeichen_(record.vorzeichen),
      nullErlaubt_(record.nullErlaubt),
      fuehrendeNullen_(record.fuehrendeNullen),
      istZahl_(!record.geldBetrag),
      minWertText_(text(record.minWert)),
      maxWertText_(text(record.maxWert)) {
    if (istZahl_) {
        feldtypAttribut_ = std::string("Zahl");
    } else {
        // Looks at the declared count, before -1 is turned into 0 further down. Moving that step
        // up would change the name for such an amount.
        feldtypAttribut_ = std::string(nachkommastellen_ == 0 ? "GeldBetragOhneCent"
                                                              : "GeldBetragMitCent");
    }
    // An undeclared count leaves this attribute empty, whereas undeclared decimals are reported as
    // 0.
    if (vorkommastellen_ != -1) vorkommastellenAttribut_ = vorkommastellen_;
    nachkommastellenAttribut_ = nachkommastellen_ == -1 ? 0 : nachkommastellen_;
    // Without a maximum of its own, the fixed number of decimals is also the maximum: 3 and -1 are
    // reported as 3. The explicit boost::any gives both branches the same type.
    maxNachkommastellenAttribut_ =
        maxNachkommastellen_ == -1 ? nachkommastellenAttribut_ : boost::any(maxNachkommastellen_);
    // The reported lengths are separate record values and may differ from those check enforces. A
    // record can enforce no minimum (-1) and still report 4.
    minLaengeAttribut_ = static_cast<int>(record.minLaengeGemeldet);
    maxLaengeAttribut_ = static_cast<int>(record.maxLaengeGemeldet);
    vorzeichenAttribut_ = vorzeichen_;
    nullErlaubtAttribut_ = nullErlaubt_;
    fuehrendeNullenAttribut_ = fuehrendeNullen_;

    // Builds the patterns for both separators, since the one in use is known only when a value is
    // checked. The three conditions on decimals exclude each other, so at most one of those
    // patterns exists per separator.
    for (int i = 0; i < 2; ++i) {
        const std::string trenner = dezimalTrennerMuster(i);
        // Fixed number of decimals: with 3, "1.250" matches and "1.25" doesn't.
        if (nachkommastellen_ > 0 && maxNachkommastellen_ == -1) {
            readAttributRegex(musterExakt_[i],
                              "[-]?[0-9]+" + trenner + "[0-9]{" +
                                  std::to_string(nachkommastellen_) + "}",
                              0);
        }
        // Decimals are optional up to the maximum: with 2, both "5" and "5.25" match and "5.255"
        // doesn't. The pattern would also take "5.", but check has already refused that by its
        // character test.
        if (maxNachkommastellen_ > 0 && nachkommastellen_ <= 0) {
            readAttributRegex(musterOptional_[i],
                              "[-]?[0-9]+(" + trenner + "[0-9]{0," +
                                  std::to_string(maxNachkommastellen_) + "})?",
                              0);
        }
        // Between the two counts: with 2 and 2 exactly two decimals match, so "5.50" passes and
        // "5.5" doesn't.
        if (maxNachkommastellen_ > 0 && nachkommastellen_ > 0) {
            readAttributRegex(musterBereich_[i],
                              "[-]?[0-9]+" + trenner + "[0-9]{" +
                                  std::to_string(nachkommastellen_) + "," +
                                  std::to_string(maxNachkommastellen_) + "}",
                              0);
        }
        // Matched against the part before the separator. The minus is outside the counted digits:
        // with 11, a minus and eleven digits still match.
        if (vorkommastellen_ > 0) {
            readAttributRegex(musterVorkomma_[i],
                              "[-]?[0-9]{1," + std::to_string(vorkommastellen_) + "}", 0);
        }
    }
    // Zeros for the sample format in messages and in getErwartetesFormat, "000" for three
    // decimals. They exist for the fixed count only, so a range such as 2 to 2 leaves the text
    // empty.
    if (nachkommastellen_ > 0 && maxNachkommastellen_ == -1) {
        nullen_ = std::string(static_cast<std::size_t>(nachkommastellen_), '0');
    }
    // The test of musterOptional_ in check compares the count with 0. Left at -1, it would be
    // skipped and too many decimals would go unnoticed.
    if (maxNachkommastellen_ > 0 && nachkommastellen_ <= 0) nachkommastellen_ = 0;

    // An empty text means that there is no bound. Bounds are normalised here and the value in
    // check, so both sides of the comparison are prepared alike.
    if (!minWertText_.empty()) {
        minWert_ = RationalNumber(minWertText_);
        minWert_.normalisiere();
    }
    if (!maxWertText_.empty()) {
        maxWert_ = RationalNumber(maxWertText_);
        maxWert_.normalisiere();
    }
}

// Returns 0 when the value passes, otherwise what the reporting function returns. The tests go
// from the shape of the text through its digits to the numeric value, so later tests can rely on a
// well-formed number.
int FormatDefinitionZahl::check(const FormatKontext& kontext, const IMetaDataValidierung&) const {
    const std::string& wert = kontext.getWert();
    // A context without display information is read with a dot as the separator.
    const char trenner = kontext.getDarstellungsinformation()
                             ? kontext.getDarstellungsinformation()->getDezimalTrenner()
                             : '.';
    const int k = trenner == '.' ? 0 : 1;
    RationalNumber zahl(wert);
    zahl.normalisiere();
    // The number is built before the characters are tested, so it may be invalid at this point,
    // and an invalid number must not count as zero.
    const bool istNull = !zahl.isUngueltig() && zahl == RationalNumber(0);
    const bool mitMinus = enthaelt(wert, '-');
    const ProzessweiteMuster& muster = prozessweiteMuster();

    // Has to precede the character test, which would report "+5" as having invalid characters
    // instead of an unwanted plus.
    if (passt(wert, muster.plus[k])) return melde(K::zahlMitPlus, MitPlus, kontext, k);
    if (!passt(wert, muster.erlaubteZeichen[k])) {
        return melde(K::zahlHatUngueltigeZeichen, UngueltigeZeichen, kontext, k);
    }
    // The limit concerns digits, so minus and separator are dropped: "1234567890123.456" leaves 16
    // digits and fails.
    std::string ziffern = wert;
    ziffern.erase(std::remove(ziffern.begin(), ziffern.end(), '-'), ziffern.end());
    ziffern.erase(std::remove(ziffern.begin(), ziffern.end(), trenner), ziffern.end());
    if (laenge(ziffern) > kMaxStellenOhneLaenge && maxLaenge_ == -1) {
        // Bypasses melde, which would put the undeclared maximum length, -1, in place of %7. Here
        // the fixed limit has to appear.
        std::string meldung = replaceAll(getFormalFehlertextFuerModus(6, kontext), "%7",
                                         std::to_string(kMaxStellenOhneLaenge));
        return meldeFormalenFehler(K::stelligkeitZuLang, meldung, kontext);
    }
    // A minus is allowed in general here, but not in front of an allowed zero, so "-0" fails.
    if (istNull && nullErlaubt_ && vorzeichen_ && mitMinus) {
        return melde(K::zahlNullEnthaeltVorzeichen, NullMitVorzeichen, kontext, k);
    }
    if (!vorzeichen_ && mitMinus) {
        // For a money amount that allows neither sign nor zero, "-0" is reported as zero rather
        // than as signed. A plain number gets the sign error.
        if (istNull && !nullErlaubt_ && !istZahl_) return melde(K::zahlIstNull, IstNull, kontext, k);
        return melde(K::zahlMitVorzeichen, MitVorzeichen, kontext, k);
    }
    // Whole numbers: the maximum may be 0 or undeclared, and "5.5" is then told that no separator
    // is allowed.
    if (nachkommastellen_ == 0 && maxNachkommastellen_ < 1 && enthaelt(wert, trenner)) {
        return melde(K::zahlHatDezimalTrenner, HatDezimalTrenner, kontext, k);
    }
    // Reported apart from a wrong number of decimals, so "5" and "5.5" get different keys when two
    // decimals are needed.
    if (nachkommastellen_ > 0 && !enthaelt(wert, trenner)) {
        return melde(K::zahlOhneDezimalTrenner, OhneDezimalTrenner, kontext, k);
    }
    // The conditions mirror those under which the constructor builds each pattern. They must
    // change together, because a pattern that was not built matches nothing and would refuse each
    // value.
    if ((nachkommastellen_ > 0 && maxNachkommastellen_ == -1 && !passt(wert, musterExakt_[k])) ||
        (maxNachkommastellen_ > 0 && nachkommastellen_ == 0 && !passt(wert, musterOptional_[k])) ||
        (maxNachkommastellen_ > 0 && nachkommastellen_ > 0 && !passt(wert, musterBereich_[k]))) {
        return melde(K::zahlFalscheAnzahlNachkommastellen, FalscheNachkommastellen, kontext, k);
    }
    // Without a separator find returns npos, and substr then yields the whole value. With at most
    // 11 digits, "123456789012.00" fails on its 12.
    if (vorkommastellen_ >= 0 && !passt(wert.substr(0, wert.find(trenner)), musterVorkomma_[k])) {
        return melde(K::zahlZuvieleVorkommastellen, ZuVieleVorkommastellen, kontext, k);
    }
    // Comes after the format tests, so a zero with the wrong number of decimals is reported for
    // its decimals first.
    if (istNull && !nullErlaubt_) return melde(K::zahlIstNull, IstNull, kontext, k);
    if (!fuehrendeNullen_) {
        // Skips a sign. A single zero, or one directly before the separator, is no leading zero:
        // "0" and "0.50" pass, "007" fails.
        const std::size_t i = (!wert.empty() && (wert[0] == '+' || wert[0] == '-')) ? 1 : 0;
        if (wert.size() > i + 1 && wert[i] == '0' && wert[i + 1] != trenner) {
            return melde(K::zahlHatFuehrendeNullen, FuehrendeNullen, kontext, k);
        }
    }
    // Lengths count the whole text, with minus and separator: "-12345678901.99" has 15 characters
    // and just fits a maximum of 15.
    if (minLaenge_ != -1 && laenge(wert) < minLaenge_) return melde(K::zahlZuKurz, ZuKurz, kontext, k);
    if (maxLaenge_ != -1 && laenge(wert) > maxLaenge_) return melde(K::zahlZuLang, ZuLang, kontext, k);
    if (!minWertText_.empty() && zahl.isUngueltig() == minWert_.isUngueltig() && zahl < minWert_) {
        return melde(K::zahlZuKlein, ZuKlein, kontext, k);
    }
    // The comparison is strict, so a value equal to the maximum passes.
    if (!maxWertText_.empty() && maxWert_ < zahl) return melde(K::zahlZuGross, ZuGross, kontext, k);
    return 0;
}

// Picks the text id by kind of number: plain numbers, amounts with two decimals and other amounts
// have separate ranges. The error key passed to melde doesn't vary this way, so callers see the
// same key with different wording.
int FormatDefinitionZahl::formaleFehlerId(Fehlercode code) const {
    const bool v = vorzeichen_;
    // Zero has the same text for all kinds; only the permitted sign matters.
    if (code == IstNull) return v ? 16 : 15;
    if (istZahl_) {
        switch (code) {
            case UngueltigeZeichen:
            case OhneDezimalTrenner:
            case FalscheNachkommastellen:
                // Describes the expected format, so three different failures share a text. Three
                // fixed decimals with a sign allowed give 3, without one 2, and a declared maximum
                // above 0 gives 4.
                if (nachkommastellen_ == 0 && maxNachkommastellen_ == -1) return 1;
                if (maxNachkommastellen_ > 0) return 4;
                if (nachkommastellen_ > 0 && maxNachkommastellen_ == -1) return v ? 3 : 2;
                return 5;
            case ZuLang: return 19;
            case MitVorzeichen: return 7;
            // Where no sign is allowed, a plus gets the same text as a minus. Where a minus is
            // allowed, the text has to speak of the plus alone.
            case MitPlus: return v ? 8 : 7;
            case FuehrendeNullen: return 17;
            case HatDezimalTrenner: return 9;
            case ZuVieleVorkommastellen:
                // Same condition as the separator test in check: whole numbers get wording of
                // their own for too many digits.
                if (nachkommastellen_ == 0 && maxNachkommastellen_ < 1) return v ? 14 : 13;
                return v ? 12 : 11;
            case NullMitVorzeichen: return 10;
            case ZuKurz: return 18;
            case ZuKlein: return 20;
            case ZuGross: return 21;
            default: return 0;
        }
    }
    // An amount with two decimals: "5" where a sign is allowed yields 34.
    if (nachkommastellen_ == 2) {
        switch (code) {
            case UngueltigeZeichen:
            case OhneDezimalTrenner:
            case FalscheNachkommastellen: return v ? 34 : 33;
            case ZuLang: return 42;
            case MitVorzeichen: return 35;
            case MitPlus: return v ? 36 : 35;
            case FuehrendeNullen: return 40;
            case HatDezimalTrenner: return 33;
            case ZuVieleVorkommastellen: return v ? 39 : 38;
            case NullMitVorzeichen: return 37;
            case ZuKurz: return 41;
            case ZuKlein: return 43;
            case ZuGross: return 44;
            default: return 0;
        }
    }
    // The remaining amounts: "+5" yields 24 if a minus is allowed and 23 if not.
    switch (code) {
        case UngueltigeZeichen:
        case OhneDezimalTrenner:
        case FalscheNachkommastellen: return 22;
        case ZuLang: return 30;
        case MitVorzeichen: return 23;
        case MitPlus: return v ? 24 : 23;
        case FuehrendeNullen: return 28;
        case HatDezimalTrenner: return 22;
        case ZuVieleVorkommastellen: return v ? 27 : 26;
        case NullMitVorzeichen: return 25;
        case ZuKurz: return 29;
        case ZuKlein: return 31;
        case ZuGross: return 32;
        default: return 0;
    }
}

// Replacing a placeholder that the text lacks changes nothing, so one list serves all texts. The
// field placeholder %1 is not touched here: it is a prefix of %10 to %14, and replacing it ahead
// of them would destroy them.
int FormatDefinitionZahl::melde(const std::string& errorKey, Fehlercode code,
                                const FormatKontext& kontext, int k) const {
    std::string meldung = getFormalFehlertextFuerModus(formaleFehlerId(code), kontext);
    meldung = replaceAll(meldung, "%10", k == 0 ? "." : ",");
    meldung = replaceAll(meldung, "%11", k == 0 ? "Punkt" : "Komma");
    // Names the other separator, the one the user must not type: with a dot in use the text warns
    // of "Kommata".
    meldung = replaceAll(meldung, "%12", k == 0 ? "Kommata" : "Punkte");
    meldung = replaceAll(meldung, "%2", nullen_);
    meldung = replaceAll(meldung, "%3", std::to_string(nachkommastellen_));
    meldung = replaceAll(meldung, "%4", std::to_string(maxNachkommastellen_));
    meldung = replaceAll(meldung, "%5", std::to_string(vorkommastellen_));
    meldung = replaceAll(meldung, "%6", std::to_string(minLaenge_));
    meldung = replaceAll(meldung, "%7", std::to_string(maxLaenge_));
    meldung = replaceAll(meldung, "%13", minWertText_);
    meldung = replaceAll(meldung, "%14", maxWertText_);
    return meldeFormalenFehler(errorKey, meldung, kontext);
}

// Hands out references to members, so they are valid no longer than this format. An unknown key
// yields the shared empty value instead of an error, and a known one may be empty too, if the
// record doesn't declare it.
const boost::any& FormatDefinitionZahl::getAttribut(const std::string& schluessel) const {
    if (schluessel == "Feldtyp") return feldtypAttribut_;
    if (schluessel == "Vorkommastellen") return vorkommastellenAttribut_;
    if (schluessel == "Nachkommastellen") return nachkommastellenAttribut_;
    if (schluessel == "MaxNachkommastellen") return maxNachkommastellenAttribut_;
    if (schluessel == "MinLaenge") return minLaengeAttribut_;
    if (schluessel == "MaxLaenge") return maxLaengeAttribut_;
    if (schluessel == "Vorzeichen") return vorzeichenAttribut_;
    if (schluessel == "NullErlaubt") return nullErlaubtAttribut_;
    if (schluessel == "FuehrendeNullen") return fuehrendeNullenAttribut_;
    return leererWert;
}

std::string FormatDefinitionZahl::getErwartetesFormat(
    const IMetaDataValidierung& meta, const DarstellungsInformation& darstellung) const {
    // Without a fixed number of decimals the sample is a plain "0", even for an amount that needs
    // two.
    if (nullen_.empty()) return "0";
    // Combines the default separator from the metadata with the display settings, so three
    // decimals give "0,000" or "0.000".
    const GepruefteDarstellungsInformation gepruefte(meta.getDezimaltrenner(), darstellung,
                                                     meta.getVZZahl());
    return "0" + std::string(1, gepruefte.getDezimalTrenner()) + nullen_;
}

// Swaps the separator in the given direction: "1234.50" becomes "1234,50" for display and turns
// back for storage. The value is not validated, and it stays as it is when empty or when no
// display separator is set.
std::string FormatDefinitionZahl::convert(const std::string& wert,
                                          const GepruefteDarstellungsInformation& darstellung,
                                          bool zurOberflaeche, const void*) const {
    if (wert.empty() || !darstellung.istDezimalTrennerGesetzt()) return wert;
    const char gespeichert = darstellung.getStandardDezimalTrenner();
    const char angezeigt = darstellung.getDezimalTrenner();
    return zurOberflaeche ? replaceChar(wert, gespeichert, angezeigt)
                          : replaceChar(wert, angezeigt, gespeichert);
}

}  // namespace palvexrules_21_0
