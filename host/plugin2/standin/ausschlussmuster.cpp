/*
 * Decides whether a regular expression may serve as an exclusion pattern and returns the reason
 * when it may not. The pattern is first compiled by the matching library, which finds syntax
 * errors, and the compiled form is dropped. A recursive-descent reader then walks the same text
 * and computes for each part in how many ways it can cover 0 to 13 characters; parts in a row
 * multiply these counts, alternatives add them. The reader reports a refusal by exception, which
 * the entry function turns into the returned text. The compile comes first because the reader
 * skips over details such as the ranges inside a class.
 */
#include "plugin2/standin/ausschlussmuster.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstring>

#include <boost/xpressive/xpressive_dynamic.hpp>

namespace kivo::plugin2::standin {

namespace {

// The library's own traits read each digit of a pattern ("{5}", "\\x41")
// through a string stream of their own, some 4,700 instructions a digit, so
// checking the default settings' two dozen patterns cost almost half a
// million instructions at every start. These traits read ASCII digits of
// base 8, 10 and 16 directly, with the same answers, and keep everything else.
struct SchnelleZiffern : boost::xpressive::cpp_regex_traits<char> {
    // Hides the base class's member of the same name, which takes effect because the compiler
    // below is instantiated with this type. Gives -1 for anything that is no digit of the base:
    // 'a' is 10 in base 16, while '9' in base 8 yields -1.
    static int value(char zeichen, int basis) {
        int wert = -1;
        if (zeichen >= '0' && zeichen <= '9') wert = zeichen - '0';
        else if (zeichen >= 'a' && zeichen <= 'f') wert = zeichen - 'a' + 10;
        else if (zeichen >= 'A' && zeichen <= 'F') wert = zeichen - 'A' + 10;
        return wert < basis ? wert : -1;
    }
};

// The length of the numbers the patterns are matched against.
constexpr std::size_t STELLEN = 13;

// For each length 0 to 13, the ways a part of the pattern can cover that many
// characters, counted as if every character matched every class: a bound on
// the paths a backtracking match tries. Counts stop just above the limit.
using Wege = std::array<std::uint64_t, STELLEN + 1>;

// Saturates at 10001, enough to tell that the limit is passed. With factors this small, the
// products and sums in nacheinander stay far below the 64-bit range.
std::uint64_t gekappt(std::uint64_t anzahl) { return std::min(anzahl, HOECHSTE_WEGE + 1); }

// The neutral start for nacheinander: nothing covers zero characters in exactly one way. With all
// counts zero every later product would be zero too.
Wege keinZeichen() {
    Wege wege{};
    wege[0] = 1;
    return wege;
}

// Each length is split in every way between the front and the back part. For "a?" followed by
// "a?", counts 1,1 and 1,1 give 1,2,1: a single character can come from either part. Sums above 13
// are left out.
Wege nacheinander(const Wege& vorne, const Wege& hinten) {
    Wege wege{};
    for (std::size_t i = 0; i <= STELLEN; ++i) {
        for (std::size_t j = 0; i + j <= STELLEN; ++j) {
            wege[i + j] = gekappt(wege[i + j] + vorne[i] * hinten[j]);
        }
    }
    return wege;
}

Wege zusammen(const Wege& eine, const Wege& andere) {
    Wege wege{};
    for (std::size_t i = 0; i <= STELLEN; ++i) wege[i] = gekappt(eine[i] + andere[i]);
    return wege;
}

// A part of the pattern. A fixed part (no "|", no repetition but exact
// counts) covers exactly `breite` characters in one way.
struct Teil {
    Wege wege = keinZeichen();
    bool fest = true;
    std::size_t breite = 0;
};

// A part of one fixed width, 0 for anchors. Widths above 13 leave every count zero, since such a
// part can't fit into the number.
Teil zeichen(std::size_t breite) {
    Teil teil;
    teil.breite = breite;
    teil.wege = Wege{};
    if (breite <= STELLEN) teil.wege[breite] = 1;
    return teil;
}

struct Abgelehnt {
    std::string grund;
};

// alternativen reads branches through folge, folge reads single parts through einzeln and
// wiederholt, and a group leads back to alternativen. All share pos, and each leaves it just
// behind what it has read. The pattern is held by reference and must outlive the reader.
class Leser {
public:
    explicit Leser(const std::string& muster) : text(muster) {}

    Teil ganzesMuster() {
        Teil teil = alternativen();
        // folge stops at ")" and only gruppe consumes it, so text left over at the top level
        // starts with an unmatched one.
        if (pos < text.size()) throw Abgelehnt{"\")\" ohne \"(\""};
        return teil;
    }

private:
    bool ende() const { return pos >= text.size(); }
    char jetzt() const { return text[pos]; }

    Teil alternativen() {
        Teil teil = folge();
        while (!ende() && jetzt() == '|') {
            ++pos;
            const Teil weitere = folge();
            teil.wege = zusammen(teil.wege, weitere.wege);
            // Cleared even when all branches are equally long. breite still holds the first
            // branch's width, but wiederholt refuses a part that isn't fixed before it uses the
            // width.
            teil.fest = false;
        }
        return teil;
    }

    Teil folge() {
        Teil teil;
        while (!ende() && jetzt() != '|' && jetzt() != ')') {
            const Teil stueck = wiederholt(einzeln());
            teil.wege = nacheinander(teil.wege, stueck.wege);
            teil.fest = teil.fest && stueck.fest;
            // Capped at 14, which already means "longer than the number", so long patterns can't
            // make the width grow without bound.
            teil.breite = std::min(teil.breite + stueck.breite, STELLEN + 1);
        }
        return teil;
    }

    // A character, a class, an escape, an anchor or a group.
    Teil einzeln() {
        // Reads without an end check; folge calls this only while a character is left.
        const char c = text[pos++];
        switch (c) {
            case '(': return gruppe();
            case '[': return klasse();
            case '\\': return escape();
            case '^':
            case '$': return zeichen(0);
            case '*':
            case '+':
            case '?': throw Abgelehnt{std::string("\"") + c + "\" ohne etwas davor"};
            default: return zeichen(1);
        }
    }

    Teil gruppe() {
        if (!ende() && jetzt() == '?') {
            if (text.compare(pos, 2, "?:") != 0) {
                throw Abgelehnt{"Gruppen nur als ( ) oder (?: ), nicht als (" + text.substr(pos, 2)};
            }
            pos += 2;
        }
        Teil teil = alternativen();
        if (ende()) throw Abgelehnt{"\"(\" ohne \")\""};
        // alternativen returns only at the end or at ")", so after the end check this skips the
        // closing parenthesis.
        ++pos;
        return teil;
    }

    Teil klasse() {
        if (!ende() && jetzt() == '^') ++pos;
        // A "]" directly after "[" or "[^" is a member of the class and doesn't close it: "[]a]"
        // is one class.
        if (!ende() && jetzt() == ']') ++pos;
        while (!ende() && jetzt() != ']') {
            // A named class such as "[:digit:]" is skipped whole, because its own "]" would
            // otherwise end the outer class too early.
            if (text.compare(pos, 2, "[:") == 0) {
                const std::size_t schluss = text.find(":]", pos + 2);
                pos = schluss == std::string::npos ? text.size() : schluss + 2;
            } else {
                // An escaped character is skipped with its backslash, so "\]" doesn't close the
                // class. pos may land past the end, which ende() covers.
                pos += jetzt() == '\\' ? 2 : 1;
            }
        }
        if (ende()) throw Abgelehnt{"\"[\" ohne \"]\""};
        ++pos;
        return zeichen(1);
    }

    Teil escape() {
        if (ende()) throw Abgelehnt{"\"\\\" am Ende"};
        const char c = text[pos++];
        if (std::strchr("bBAzZ", c) != nullptr) return zeichen(0);
        if (std::strchr("dDwWsStnrfve", c) != nullptr) return zeichen(1);
        if (c == 'c') {
            if (!ende()) ++pos;
            return zeichen(1);
        }
        if (c == 'x') {
            if (!ende() && jetzt() == '{') {
                const std::size_t schluss = text.find('}', pos);
                pos = schluss == std::string::npos ? text.size() : schluss + 1;
            } else {
                pos = std::min(pos + 2, text.size());
            }
            return zeichen(1);
        }
        const bool ziffer = c >= '0' && c <= '9';
        const bool buchstabe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        // Refuses every digit, including 0. The literal is split after \xFC because the "c" that
        // follows would be read as another hex digit; other messages are split for the same
        // reason.
        if (ziffer) throw Abgelehnt{std::string("R\xFC" "ckverweise wie \\") + c + " sind nicht erlaubt"};
        if (buchstabe) throw Abgelehnt{std::string("\\") + c + " ist nicht erlaubt"};
        return zeichen(1);
    }

    // Reads {n}, {n,} or {n,m} at the position; false (and the position
    // kept) when the text there is no count.
    bool anzahl(std::size_t& mindestens, std::size_t& hoechstens) {
        std::size_t i = pos + 1;
        const auto zahl = [&](std::size_t& wert) {
            const std::size_t anfang = i;
            wert = 0;
            while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
                // Clamped after each digit, so a long row of digits can't wrap a 64-bit size_t.
                wert = std::min<std::size_t>(wert * 10 + static_cast<std::size_t>(text[i] - '0'), INT_MAX);
                ++i;
            }
            return i > anfang;
        };
        if (!zahl(mindestens)) return false;
        hoechstens = mindestens;
        if (i < text.size() && text[i] == ',') {
            ++i;
            // "{2,}" has no second number and so has no upper bound.
            if (!zahl(hoechstens)) hoechstens = SIZE_MAX;
        }
        if (i >= text.size() || text[i] != '}') return false;
        pos = i + 1;
        return true;
    }

    bool wiederholungszeichen(std::size_t& mindestens, std::size_t& hoechstens) {
        if (ende()) return false;
        switch (jetzt()) {
            case '?': mindestens = 0, hoechstens = 1; break;
            case '*': mindestens = 0, hoechstens = SIZE_MAX; break;
            case '+': mindestens = 1, hoechstens = SIZE_MAX; break;
            case '{': return anzahl(mindestens, hoechstens);
            default: return false;
        }
        ++pos;
        return true;
    }

    Teil wiederholt(const Teil& stueck) {
        std::size_t mindestens = 0;
        std::size_t hoechstens = 0;
        if (!wiederholungszeichen(mindestens, hoechstens)) return stueck;
        // "(ab)+" passes with width 2 and "(a{2}){3}" with width 2 repeated three times, while
        // "(a+)+" and "(a|b)+" are refused.
        if (!stueck.fest) {
            throw Abgelehnt{"eine Wiederholung darf nur einem Zeichen, einer Klasse oder einer Gruppe ohne \"|\" "
                            "und ohne Wiederholung folgen (verschachtelte Wiederholung)"};
        }
        // A lazy mark changes the order in which the counts are tried, not how many there are. It
        // must be consumed before the next check, or "a+?" would look like two repetitions.
        if (!ende() && jetzt() == '?') ++pos;
        std::size_t weitere = 0;
        std::size_t egal = 0;
        if (wiederholungszeichen(weitere, egal)) throw Abgelehnt{"zwei Wiederholungen hintereinander"};

        // An exact count stays fixed and may be repeated again: "[0-9]{5}" becomes one part of
        // width 5 with one way.
        if (mindestens == hoechstens) return zeichen(std::min(stueck.breite * mindestens, STELLEN + 1));
        Teil teil;
        teil.fest = false;
        teil.wege = Wege{};
        // Repeating something without width, such as "\b*", covers only length zero. Without this
        // branch the loop below would never reach its length limit.
        if (stueck.breite == 0) {
            teil.wege[0] = 1;
            return teil;
        }
        // One way per possible count: "(ab)+" gets a 1 at lengths 2, 4, 6, 8, 10 and 12.
        for (std::size_t mal = mindestens; mal <= hoechstens && mal * stueck.breite <= STELLEN; ++mal) {
            teil.wege[mal * stueck.breite] = 1;
        }
        return teil;
    }

    const std::string& text;
    std::size_t pos = 0;
};

// What the engine's compile error says, in the words of the settings.
std::string syntaxfehler(const boost::xpressive::regex_error& fehler) {
    namespace rc = boost::xpressive::regex_constants;
    static const std::pair<rc::error_type, const char*> texte[] = {
        {rc::error_collate, "unbekanntes Sortierelement"},
        {rc::error_ctype, "unbekannte Zeichenklasse"},
        {rc::error_escape, "ung\xFCltige Escape-Folge"},
        {rc::error_subreg, "ung\xFCltiger R\xFC" "ckverweis"},
        {rc::error_brack, "\"[\" und \"]\" passen nicht zusammen"},
        {rc::error_paren, "\"(\" und \")\" passen nicht zusammen"},
        {rc::error_brace, "\"{\" und \"}\" passen nicht zusammen"},
        {rc::error_badbrace, "ung\xFCltige Anzahl in { }"},
        {rc::error_range, "ung\xFCltiger Zeichenbereich"},
        {rc::error_badrepeat, "Wiederholungszeichen ohne etwas davor"},
        {rc::error_badmark, "ung\xFCltiger Name einer Gruppe"},
        {rc::error_badlookbehind, "R\xFC" "ckschau mit ver\xE4nderlicher L\xE4nge"},
    };
    // Codes not in the table fall through to the general text below.
    for (const auto& [art, text] : texte) {
        if (fehler.code() == art) return text;
    }
    return "nicht \xFC" "bersetzbar";
}

}  // namespace

std::string fehlerImAusschlussmuster(const std::string& muster) {
    try {
        boost::xpressive::regex_compiler<std::string::const_iterator, SchnelleZiffern> uebersetzer;
        uebersetzer.compile(muster);
    } catch (const boost::xpressive::regex_error& e) {
        return "kein g\xFCltiger regul\xE4rer Ausdruck: " + syntaxfehler(e);
    }
    try {
        const Teil teil = Leser(muster).ganzesMuster();
        std::uint64_t wege = 0;
        // Adds up all lengths. "\d*\d*" has k+1 ways for length k, together 105, and passes; six
        // ".*" in a row have 27,132 and are refused.
        for (const std::uint64_t anzahl : teil.wege) wege = gekappt(wege + anzahl);
        if (wege > HOECHSTE_WEGE) {
            return "mehr als " + std::to_string(HOECHSTE_WEGE) +
                   " Wege, 13 Ziffern zu pr\xFC" "fen (zu viele Wiederholungen oder Alternativen)";
        }
    } catch (const Abgelehnt& a) {
        return a.grund;
    }
    return std::string();
}

}  // namespace kivo::plugin2::standin
