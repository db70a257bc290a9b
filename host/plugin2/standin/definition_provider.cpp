/*
 * Answers a plug-in's questions about offices, states and tax numbers by looking them up in a
 * HostKonfiguration held by reference. Lookups that yield a record or a format go through that
 * configuration on each call, so later changes to it show up in later answers. Formats and
 * check-digit methods are handed out as new objects with their own copy of the data, which makes
 * them independent of both the provider and the configuration. Failures are reported by a return
 * value of 1 or by an empty text.
 */
#include "plugin2/standin/definition_provider.h"

#include "plugin2/iface/finanzamtsdaten.h"

namespace kivo::plugin2::standin {

namespace {

// Holds a copy, not a reference, so the object stays usable after the configuration's entry for
// the state is erased or replaced.
class Formatierungsdaten : public kivo::plugin2::iface::IFormatierungsdaten {
public:
    explicit Formatierungsdaten(const Steuernummerdaten& d) : d(d) {}
    int getStellenGruppe1() const override { return d.stellenGruppe1; }
    int getStellenFinanzamt() const override { return d.stellenFinanzamt; }
    int getZahl3() const override { return d.zahl3; }
    int getStellenGruppe2() const override { return d.stellenGruppe2; }
    std::string getPraefix() const override { return d.praefix; }
    std::string getTrennerNachFinanzamt() const override { return d.trennerNachFinanzamt; }
    std::string getTrennerNachGruppe1() const override { return d.trennerNachGruppe1; }
    std::string getTrennerNachGruppe2() const override { return d.trennerNachGruppe2; }

private:
    Steuernummerdaten d;
};

class Pruefziffernverfahrensdaten : public kivo::plugin2::iface::IPruefziffernverfahrensdaten {
public:
    explicit Pruefziffernverfahrensdaten(Pruefverfahren v) : v(std::move(v)) {}
    std::string getName() const override { return v.name; }
    std::vector<int> getFaktoren() const override { return v.faktoren; }
    std::vector<int> getSummanden() const override { return v.summanden; }

private:
    Pruefverfahren v;
};

// The empty text counts as no number, so std::stoi on an accepted text finds at least one digit.
// Signs and blanks are refused, which std::stoi alone would let through.
bool nurZiffern(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Copies an office record into the caller's object, one setter per text and then the two flags.
void fuelle(kivo::plugin2::iface::IFinanzamtsdaten& daten, const Finanzamtseintrag& eintrag) {
    using R = kivo::plugin2::iface::IFinanzamtsdaten;
    using Setter = void (R::*)(const std::string&);
    // The position in this table is the index into eintrag.texte: 0 is the office number, 1 the
    // name, 3 to 5 the address lines, and from 6 on the index equals the number in the setter's
    // name. setzeFinanzamt writes by the same indices, so a change of order here must be made
    // there as well.
    static const Setter setter[31] = {
        &R::setFinanzamtsnummer, &R::setFinanzamtName, &R::setFinanzamtNameZusatz, &R::setAdresszeile1,
        &R::setAdresszeile2,     &R::setAdresszeile3,  &R::setText6,              &R::setText7,
        &R::setText8,            &R::setText9,         &R::setText10,             &R::setText11,
        &R::setText12,           &R::setText13,        &R::setText14,             &R::setText15,
        &R::setText16,           &R::setText17,        &R::setText18,             &R::setText19,
        &R::setText20,           &R::setText21,        &R::setText22,             &R::setText23,
        &R::setText24,           &R::setText25,        &R::setText26,             &R::setText27,
        &R::setText28,           &R::setText29,        &R::setText30,
    };
    for (std::size_t i = 0; i < 31; ++i) {
        (daten.*setter[i])(eintrag.texte[i]);
    }
    daten.setKennzeichenA(eintrag.kennzeichenA);
    daten.setKennzeichenB(eintrag.kennzeichenB);
}

}  // namespace

DefinitionProvider::DefinitionProvider(const HostKonfiguration& konfiguration) : konfiguration(konfiguration) {}

DefinitionProvider::~DefinitionProvider() = default;

int DefinitionProvider::konvertiereSteuernummer(const std::string& steuernummer, std::string& ergebnis) {
    // The length and digit check comes first because the substr and std::stoi calls below rely on
    // 13 digits.
    if (steuernummer.size() != 13 || !nurZiffern(steuernummer)) return 1;
    const Steuernummerdaten& d = konfiguration.steuernummerdaten(std::stoi(steuernummer.substr(0, 2)));
    const int f = d.stellenFinanzamt;
    const int b = d.stellenGruppe1;
    const int u = d.stellenGruppe2;
    // Keeps the substr positions inside the text: 4 - f must not turn negative, and 5 + b + u of
    // at most 12 leaves one digit or more for the last part.
    if (f < 1 || f > 4 || b < 1 || u < 1 || 5 + b + u > 12) return 1;
    // The first part is the last f of the four leading digits, and the fifth digit is dropped.
    // With f = 2, b = 3, u = 4, no prefix and "/" after the first two parts, 1234056789012 becomes
    // 34/567/89012.
    ergebnis = d.praefix + steuernummer.substr(4 - f, f) + d.trennerNachFinanzamt + steuernummer.substr(5, b) +
               d.trennerNachGruppe1 + steuernummer.substr(5 + b, u) + d.trennerNachGruppe2 +
               steuernummer.substr(5 + b + u);
    return 0;
}

int DefinitionProvider::getFinanzamtsdaten(const std::string& finanzamtsnummer,
                                           kivo::plugin2::iface::IFinanzamtsdaten* daten, int) {
    // On a return of 1 the caller's object is left untouched. The unnamed third parameter has no
    // influence on the result.
    if (daten == nullptr || finanzamtsnummer.size() != 4 || !nurZiffern(finanzamtsnummer)) return 1;
    // The map is keyed by number, so "0999" is looked up as 999; the settings keys are converted
    // the same way.
    const auto eintrag = konfiguration.finanzaemter.find(std::stoi(finanzamtsnummer));
    if (eintrag == konfiguration.finanzaemter.end()) return 1;
    fuelle(*daten, eintrag->second);
    return 0;
}

bool DefinitionProvider::istFinanzamtBekannt(int finanzamtsnummer) {
    return konfiguration.istFinanzamtBekannt(finanzamtsnummer);
}

std::string DefinitionProvider::getLand(int nummer) {
    const auto land = konfiguration.laender.find(nummer);
    return land == konfiguration.laender.end() ? std::string() : land->second;
}

kivo::plugin2::iface::IFormatierungsdaten* DefinitionProvider::getFormatierung(int land) {
    // The provider keeps no pointer to the new object, so the caller holds the sole one and has to
    // see to its deletion.
    return new Formatierungsdaten(konfiguration.steuernummerdaten(land));
}

kivo::plugin2::iface::IPruefziffernverfahrensdaten* DefinitionProvider::getPruefziffernverfahren(
    int land, int finanzamtsnummer, int bezirk) {
    // Office and district do matter here: pruefverfahren lets their settings override those of the
    // state. Ownership is as for getFormatierung.
    return new Pruefziffernverfahrensdaten(konfiguration.pruefverfahren(land, finanzamtsnummer, bezirk));
}

// Returns pairs of exclusion pattern and reason, in the order of their numbers. With patterns 1
// and 3 set, slot 2 is empty and the list has two pairs.
std::vector<std::pair<std::string, std::string>> DefinitionProvider::getFinanzamtListe(int land) {
    std::vector<std::pair<std::string, std::string>> liste;
    for (const auto& ausschluss : konfiguration.steuernummerdaten(land).ausschluesse) {
        // Gaps in the numbering of a file's patterns are no patterns.
        if (!ausschluss.first.empty()) liste.push_back(ausschluss);
    }
    return liste;
}

bool DefinitionProvider::istLaenderkuerzelBekannt(const std::string& laenderkuerzel) {
    return konfiguration.laenderkuerzel.count(laenderkuerzel) > 0;
}

}  // namespace kivo::plugin2::standin
