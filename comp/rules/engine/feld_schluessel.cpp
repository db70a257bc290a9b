/*
 * Parses, checks, compares and prints field keys. Both constructors end in the four-argument one,
 * which checks the name, so parse and direct construction obey the same naming rule. The rule
 * keeps the text form readable, since a dot followed by a digit starts the second number.
 */
#include "rules/engine/feld_schluessel.h"

#include <sstream>
#include <stdexcept>

#include <boost/xpressive/xpressive.hpp>

namespace palvexrules_21_0 {

namespace xp = boost::xpressive;

namespace {

// The pattern is compiled on the first call and then reused; schluesselMuster works the same way.
const xp::sregex& punktVorZiffer() {
    static const xp::sregex muster = xp::sregex::compile("\\.\\d");
    return muster;
}

// The name group is lazy and the whole text must match, so the optional
// numbers are recognised only at the end and only in the order "/", ".", "@".
const xp::sregex& schluesselMuster() {
    static const xp::sregex muster = xp::sregex::compile("([^/@*]+?)(/\\d+)?(\\.\\d+)?(@\\d+)?");
    return muster;
}

[[noreturn]] void ungueltigeBeschreibung(const std::string& text) {
    throw std::runtime_error("Ungueltige Feldschluesselbeschreibung: '" + text + "'");
}

// Digits after the leading marker; numbers beyond 32 bits keep their low 32 bits.
std::uint32_t leseNummer(const std::string& gruppe) {
    std::uint32_t wert = 0;
    for (std::string::size_type i = 1; i < gruppe.size(); ++i) {
        wert = wert * 10u + static_cast<std::uint32_t>(gruppe[i] - '0');
    }
    return wert;
}

}  // namespace

FeldSchluessel::FeldSchluessel(const std::string& name_, std::uint32_t erste, std::uint32_t zweite)
    : FeldSchluessel(name_, erste, zweite, NICHT_GESETZT) {}

FeldSchluessel::FeldSchluessel(const std::string& name_, std::uint32_t erste, std::uint32_t zweite,
                               std::uint32_t dritte)
    : name(name_), ersteNummer(erste), zweiteNummer(zweite), dritteNummer(dritte) {
    pruefeFeldname(name);
}

void FeldSchluessel::pruefeFeldname(const std::string& name) {
    if (name.empty()) {
        throw std::runtime_error(
            "Leerer Feldname beim Erzeugen eines FeldSchluessel-Objektes oder beim Setzen des Feldnamens.");
    }
    if (xp::regex_search(name, punktVorZiffer())) {
        throw std::runtime_error("Punkt vor Ziffer in Feldname");
    }
}

FeldSchluessel FeldSchluessel::parse(const std::string& text) {
    // The dot checks are needed because the pattern lets dots into the name: ".Kz" or "Kz." would
    // otherwise match as plain names.
    if (text.empty() || text.front() == '.' || text.back() == '/' || text.back() == '.' || text.back() == '@') {
        ungueltigeBeschreibung(text);
    }
    xp::smatch treffer;
    if (!xp::regex_match(text, treffer, schluesselMuster())) {
        ungueltigeBeschreibung(text);
    }
    const std::string name = treffer[1].str();
    // "Kz.1.2" matches the pattern with the name "Kz.1" and the second number 2; this check then
    // refuses it.
    pruefeFeldname(name);
    std::uint32_t nummern[3] = {1, 1, NICHT_GESETZT};
    for (int gruppe = 2; gruppe <= 4; ++gruppe) {
        if (!treffer[gruppe].matched) {
            continue;
        }
        const std::string teil = treffer[gruppe].str();
        // The marker picks the slot, and a part left out keeps its default. "Kz.3@5" gives 1, 3
        // and 5, while "Kz" gives 1, 1 and an unset third number.
        const int stelle = teil[0] == '/' ? 0 : (teil[0] == '.' ? 1 : 2);
        nummern[stelle] = leseNummer(teil);
    }
    return FeldSchluessel(name, nummern[0], nummern[1], nummern[2]);
}

bool FeldSchluessel::operator==(const FeldSchluessel& other) const {
    return name == other.name && ersteNummer == other.ersteNummer && zweiteNummer == other.zweiteNummer &&
           dritteNummer == other.dritteNummer;
}

// Uses the same four members as operator==, so keys that a std::set treats as equivalent are also
// equal. Numbers compare by value: 2 sorts before 10, which a comparison of the text forms would
// reverse.
bool FeldSchluessel::operator<(const FeldSchluessel& other) const {
    const int namen = name.compare(other.name);
    if (namen != 0) {
        return namen < 0;
    }
    if (ersteNummer != other.ersteNummer) {
        return ersteNummer < other.ersteNummer;
    }
    if (zweiteNummer != other.zweiteNummer) {
        return zweiteNummer < other.zweiteNummer;
    }
    return dritteNummer < other.dritteNummer;
}

std::string FeldSchluessel::toString() const {
    std::ostringstream text;
    text << *this;
    return text.str();
}

// Defaults are written out, so a key parsed from "Kz81" prints as "Kz81/1.1". An unset third
// number leaves out the "@" part, so its marker value does not show up in the text.
std::ostream& operator<<(std::ostream& out, const FeldSchluessel& schluessel) {
    out << schluessel.getName() << '/' << schluessel.getErsteNummer() << '.' << schluessel.getZweiteNummer();
    if (schluessel.istDritteNummerGesetzt()) {
        out << '@' << schluessel.getDritteNummer();
    }
    return out;
}

}  // namespace palvexrules_21_0
