/*
 * Turns field texts, a name followed by levels after "@", into identifiers and into patterns with
 * a lower and an upper bound per level, and runs through the occurrences these cover. Texts are
 * read into templates, which a combination of index values resolves into patterns.
 * BereichsFeldIterator joins a container with its fields: for each container combination it visits
 * the fields in order, with the container's values put in. It can resolve fields late and then
 * points to the templates and to the arguments of begrenze, so these must stay alive while it is
 * used.
 */
#include "rules/engine/kontext/feld_muster.h"

#include <stdexcept>

#include <boost/lexical_cast.hpp>

#include "rules/engine/run/laufzustand.h"
#include "rules/engine/string_helpers.h"

namespace palvexrules_21_0 {

namespace {

// A token of an occurrence text that is no decimal number; its text is the
// one the rules' evaluation-error report shows.
class UngueltigerIndexToken : public boost::bad_lexical_cast {
public:
    // Replaces the library's longer message. The class still derives from bad_lexical_cast, so
    // handlers for that type catch it too.
    const char* what() const noexcept override { return "bad cast"; }
};

// The whole token must be a number that fits an int: "-2" is accepted, while "1x", an empty token
// or an overflowing number throws.
int leseToken(const std::string& token) {
    try {
        return boost::lexical_cast<int>(token);
    } catch (const boost::bad_lexical_cast&) {
        throw UngueltigerIndexToken();
    }
}

int wertAus(const std::vector<int>& kombination, std::size_t position) {
    if (position >= kombination.size()) {
        throw std::out_of_range("Die Indexkombination hat keinen Wert an Position " + std::to_string(position) + ".");
    }
    return kombination[position];
}

const IdentifierImpl& leeresFeld() {
    static const IdentifierImpl feld;
    return feld;
}

}  // namespace

// With the combination {2, 7, 3}, "A@e@z@5" gives the values {2, 3, 5}. The constructor taking a
// bool reads the first value as the USB, so the result has USB 2 and indices {3, 5}.
IdentifierImpl parseIdentifier(const std::vector<int>& kombination, const std::string& text) {
    const std::vector<std::string> teile = splitAtChar(text, '@');
    std::vector<int> werte;
    for (std::size_t i = 1; i < teile.size(); ++i) {
        const std::string& token = teile[i];
        if (token == "e") {
            // Part 0 is the name, so level i belongs to the combination's position i - 1.
            werte.push_back(wertAus(kombination, i - 1));
        } else if (token == "z") {
            if (kombination.empty()) {
                throw std::out_of_range("Die Indexkombination ist leer.");
            }
            werte.push_back(kombination.back());
        } else {
            werte.push_back(leseToken(token));
        }
    }
    if (werte.empty()) {
        return IdentifierImpl(teile.front(), werte, true);
    }
    return IdentifierImpl(teile.front(), werte, false);
}

// Delegates so that the "@" is searched for once and both the name and the levels can be
// initialized from its position.
FeldMusterVorlage::FeldMusterVorlage(const std::string& text) : FeldMusterVorlage(text, text.find('@')) {}

// The name is the text up to the first "@", each level a part after it.
FeldMusterVorlage::FeldMusterVorlage(const std::string& text, std::string::size_type erstesAt)
    : name(text, 0, erstesAt),
      ebenen(erstesAt == std::string::npos ? std::vector<std::string>()
                                           : splitAtChar(text.substr(erstesAt + 1), '@')) {
    // A template that is fixed and needs no combination has one possible occurrence. It is built
    // here once, and BereichsFeldIterator can later hand it out without resolving a pattern.
    if (ebenen.istFest() && !ebenen.brauchtKombination()) {
        festeWerte = ebenen.festeWerte({});
        festesFeld.emplace(name, festeWerte, festeWerte.empty());
    }
}

FeldMusterListe leseFeldMusterListe(const std::string& liste) {
    // Answered before splitting, so that the empty text yields no pattern at all.
    if (liste.empty()) {
        return FeldMusterListe();
    }
    return leseFeldMusterListe(splitAtChar(liste, ','));
}

FeldMusterListe leseFeldMusterListe(const std::vector<std::string>& texte) {
    FeldMusterListe muster;
    muster.reserve(texte.size());
    for (const std::string& text : texte) {
        muster.emplace_back(text);
    }
    return muster;
}

namespace {

std::vector<std::string> containerEbenen(const std::vector<std::string>& gruppe) {
    if (gruppe.empty()) {
        return {};
    }
    std::vector<std::string> teile = splitAtChar(gruppe.front(), '@');
    // The container's name is dropped; its levels alone are used.
    teile.erase(teile.begin());
    return teile;
}

}  // namespace

BereichsGruppe::BereichsGruppe(const std::vector<std::string>& texte) : container(containerEbenen(texte)) {
    for (std::size_t i = 1; i < texte.size(); ++i) {
        felder.emplace_back(texte[i]);
    }
}

// Semicolons separate groups, commas the texts within one. "X@e,A@e@1,B@e" becomes a container
// with the level "e" and the fields A@e@1 and B@e.
BereichsGruppen leseBereichsGruppen(const std::string& gruppenText) {
    BereichsGruppen gruppen;
    for (const std::string& gruppe : splitAtChar(gruppenText, ';')) {
        gruppen.emplace_back(splitAtChar(gruppe, ','));
    }
    return gruppen;
}

FeldMuster::FeldMuster(const std::string& text, const std::vector<int>& kombination)
    : FeldMuster(FeldMusterVorlage(text), kombination) {}

FeldMuster::FeldMuster(const FeldMusterVorlage& vorlage, const std::vector<int>& kombination)
    : name(vorlage.getName()),
      bereich(kombination.empty() ? vorlage.getEbenen().ohneKombination()
                                  : vorlage.getEbenen().mitKombination(kombination)) {}

FeldMuster::FeldMuster(const std::string& text) : FeldMuster(text, std::vector<int>()) {}

// Copies the bounds themselves, not the pointer, so narrowing or fixing a level in one pattern
// leaves the other unchanged.
FeldMuster::FeldMuster(const FeldMuster& other)
    : name(other.name), bereich(std::make_unique<IndexBereich>(*other.bereich)) {}

FeldMuster& FeldMuster::operator=(const FeldMuster& other) {
    if (this != &other) {
        name = other.name;
        bereich = std::make_unique<IndexBereich>(*other.bereich);
    }
    return *this;
}

IdentifierImpl FeldMuster::untergrenzenIdentifier() const {
    // As in parseIdentifier, the first bound becomes the USB: bounds {2, 1, 5} give USB 2 and
    // indices {1, 5}.
    return IdentifierImpl(name, getUntergrenzen(), getUntergrenzen().empty());
}

IdentifierImpl FeldMuster::obergrenzenIdentifier() const {
    return IdentifierImpl(name, getObergrenzen(), getObergrenzen().empty());
}

bool FeldMuster::istEbeneNullOffen() const {
    // The count is tested first because a pattern without levels has no bounds at position 0; such
    // a pattern is not open.
    return getAnzahlPositionen() > 0 && bereich->getObergrenze(0) > bereich->getUntergrenze(0);
}

bool FeldMuster::begrenzeEbene(std::size_t position, int maximum) {
    return bereich->begrenze(position, maximum);
}

void FeldMuster::fixiereEbene(std::size_t position, int wert) {
    // Positions past the last level are ignored, so fixiereEbenen may be given more values than
    // the pattern has levels. With fewer values, the remaining levels keep their bounds.
    if (position < getAnzahlPositionen()) {
        bereich->setUntergrenze(position, wert);
        bereich->setObergrenze(position, wert);
    }
}

void FeldMuster::setLetzteEbene(int wert) {
    bereich->setLetzteEbene(wert);
}

void FeldMuster::fixiereEbenen(const std::vector<int>& werte) {
    for (std::size_t position = 0; position < werte.size(); ++position) {
        fixiereEbene(position, werte[position]);
    }
}

FeldMusterIterator FeldMuster::beginne() const {
    return FeldMusterIterator(name, bereich->beginne());
}

FeldMusterIterator::FeldMusterIterator(std::string feldName, IndexIteratorZustand iteratorZustand)
    : name(std::move(feldName)), zustand(std::move(iteratorZustand)) {}

IdentifierImpl FeldMusterIterator::naechstesFeld() {
    const std::vector<int> werte = naechsteIndices();
    return IdentifierImpl(name, werte, werte.empty());
}

// Overwrites the caller's identifier, so a loop can reuse one object for successive occurrences.
void FeldMusterIterator::holeNaechstesFeld(IdentifierImpl& ziel) {
    ziel.uebernimmKombination(name, naechsteIndices());
}

BereichsFeldIterator::BereichsFeldIterator(const std::vector<std::string>& gruppe,
                                           const std::vector<int>& kombination)
    : BereichsFeldIterator(BereichsGruppe(gruppe), kombination) {}

// gruppeBleibt promises that the group outlives this iterator. Only then are pointers to its
// templates kept and fields resolved on demand; otherwise the patterns are built here and the
// group may be a temporary. The bounds given to bereichZustand are empty placeholders until the
// body sets the real state.
BereichsFeldIterator::BereichsFeldIterator(const BereichsGruppe& gruppe, const std::vector<int>& kombinationWerte,
                                           bool gruppeBleibt)
    : bereich(kombinationWerte.empty() ? gruppe.container.ohneKombination()
                                       : gruppe.container.mitKombination(kombinationWerte)),
      bereichZustand(std::vector<int>(), std::vector<int>()),
      kombination(kombinationWerte) {
    vorlagen.reserve(gruppe.felder.size());
    felder.reserve(gruppe.felder.size());
    for (const FeldMusterVorlage& vorlage : gruppe.felder) {
        // A field that could fail is resolved at once, so that it fails here as ever.
        const bool spaeter =
            gruppeBleibt && !kombination.empty() && vorlage.getEbenen().istAufloesbar(kombination);
        // vorlagen and felder run in parallel by field position; a null template marks a field
        // whose pattern is already built.
        vorlagen.push_back(spaeter ? &vorlage : nullptr);
        felder.emplace_back();
        if (!spaeter) {
            felder.back().emplace(vorlage, kombination);
        }
    }
    bereichZustand = bereich->beginne();
    baueFeldIteratoren();
}

const FeldMuster& BereichsFeldIterator::feld(std::size_t feldPosition) {
    std::optional<FeldMuster>& muster = felder[feldPosition];
    if (!muster) {
        muster.emplace(*vorlagen[feldPosition], kombination);
        // Replays the earlier calls of begrenze in their order, so a field resolved late goes
        // through the same narrowing as one resolved at once. The run state and the relevance list
        // are read through stored pointers and must still exist at this point.
        for (const Begrenzung& begrenzung : begrenzungen) {
            begrenzeFeld(*muster, *begrenzung.laufzustand, begrenzung.relevanzEbenen);
        }
    }
    return *muster;
}

// Moves to the next container combination and back to the first field; when no combination is
// left, gueltig ends the iteration. The field iterators themselves are created on demand in
// feldIterator.
void BereichsFeldIterator::baueFeldIteratoren() {
    feldIteratorAktuell.reset();
    festesFeldGeliefert = false;
    position = 0;
    if (!bereichZustand.isGueltig()) {
        gueltig = false;
        return;
    }
    container = bereichZustand.naechsteKombination();
}

FeldMusterIterator& BereichsFeldIterator::feldIterator() {
    if (!feldIteratorAktuell) {
        // The field's positions of the container take the container's values.
        const FeldMuster& muster = feld(position);
        std::vector<int> von = muster.getUntergrenzen();
        std::vector<int> bis = muster.getObergrenzen();
        // With the container {2}, field bounds {1, 1} to {3, 4} become {2, 1} to {2, 4}. The
        // pattern itself stays unchanged, since the next container combination needs its bounds
        // again.
        for (std::size_t ebene = 0; ebene < container.size() && ebene < von.size(); ++ebene) {
            von[ebene] = bis[ebene] = container[ebene];
        }
        feldIteratorAktuell.emplace(muster.getName(), IndexIteratorZustand(std::move(von), std::move(bis)));
    }
    return *feldIteratorAktuell;
}

// Null does not mean that the field is skipped: the caller then takes feldIterator, which puts the
// container's values in. A fixed {1, 5} under the container {2} comes out that way as {2, 5}.
const IdentifierImpl* BereichsFeldIterator::festesFeldImBereich() const {
    // Only a field resolved on demand is still its template; narrowing never
    // moves a fixed level, so the template's occurrence is the pattern's.
    const FeldMusterVorlage* vorlage = vorlagen[position];
    if (vorlage == nullptr || vorlage->getFestesFeld() == nullptr) {
        return nullptr;
    }
    const std::vector<int>& werte = vorlage->getFesteWerte();
    for (std::size_t ebene = 0; ebene < container.size() && ebene < werte.size(); ++ebene) {
        if (werte[ebene] != container[ebene]) {
            return nullptr;
        }
    }
    return vorlage->getFestesFeld();
}

// At the end this returns the empty identifier, whereas holeNaechstesFeld reports the end by
// false.
IdentifierImpl BereichsFeldIterator::naechstesFeld() {
    IdentifierImpl feld;
    return holeNaechstesFeld(feld) ? feld : leeresFeld();
}

bool BereichsFeldIterator::holeNaechstesFeld(IdentifierImpl& ziel) {
    while (gueltig) {
        while (position < felder.size()) {
            if (const IdentifierImpl* fest = festesFeldImBereich()) {
                // A fixed field comes once per container combination. The flag makes the following
                // call fall through to the next field.
                if (!festesFeldGeliefert) {
                    festesFeldGeliefert = true;
                    ziel.uebernimmStelle(*fest);
                    return true;
                }
            } else {
                FeldMusterIterator& iterator = feldIterator();
                if (iterator.isGueltig()) {
                    iterator.holeNaechstesFeld(ziel);
                    return true;
                }
            }
            ++position;
            // The iterator and the flag belong to the field just finished; if they were kept, the
            // next field would be taken for exhausted or already delivered.
            feldIteratorAktuell.reset();
            festesFeldGeliefert = false;
        }
        naechsterBereich();
    }
    return false;
}

void BereichsFeldIterator::naechsterBereich() {
    baueFeldIteratoren();
}

bool BereichsFeldIterator::ebeneOffenLassen(const std::vector<bool>* relevanzEbenen, std::size_t position) {
    // Without a list no level stays open, and neither does a position beyond it. The last entry is
    // left out here because begrenzeFeld applies it to the pattern's last level: with {true,
    // false, false}, position 1 stays open and position 2 does not.
    return relevanzEbenen != nullptr && position + 1 < relevanzEbenen->size() && !(*relevanzEbenen)[position];
}

void BereichsFeldIterator::begrenzeFeld(FeldMuster& muster, const Laufzustand& laufzustand,
                                        const std::vector<bool>* relevanzEbenen) const {
    const std::size_t containerPositionen = bereich->getAnzahlEbenen();
    const bool letzteOffenLassen =
        relevanzEbenen != nullptr && !relevanzEbenen->empty() && !relevanzEbenen->back();
    const std::size_t positionen = muster.getAnzahlPositionen();
    if (positionen == 0) {
        return;
    }
    // The last level has a maximum of its own, so the loop below stops before it. With one
    // container level and four positions, position 3 is narrowed here and 1 and 2 there; the
    // container's level is overwritten in feldIterator anyway.
    if (!letzteOffenLassen) {
        muster.begrenzeEbene(positionen - 1, laufzustand.getMaxLetzterIndex());
    }
    for (std::size_t k = containerPositionen; k + 1 < positionen; ++k) {
        if (!ebeneOffenLassen(relevanzEbenen, k)) {
            muster.begrenzeEbene(k, laufzustand.getMaxIndex(k));
        }
    }
}

void BereichsFeldIterator::begrenze(const Laufzustand& laufzustand, const std::vector<bool>* relevanzEbenen) {
    const std::size_t containerPositionen = bereich->getAnzahlEbenen();
    for (std::size_t k = 0; k < containerPositionen; ++k) {
        if (!ebeneOffenLassen(relevanzEbenen, k)) {
            bereich->begrenze(k, laufzustand.getMaxIndex(k));
        }
    }
    // The old state was taken before the narrowing, so a new one is drawn and the run starts again
    // from the first combination.
    bereichZustand = bereich->beginne();
    // Fields not yet resolved are narrowed the same way when resolved.
    begrenzungen.push_back({&laufzustand, relevanzEbenen});
    for (std::optional<FeldMuster>& muster : felder) {
        if (muster) {
            begrenzeFeld(*muster, laufzustand, relevanzEbenen);
        }
    }
    // Must come before baueFeldIteratoren, which clears the flag again if the narrowed container
    // has no combination.
    gueltig = true;
    baueFeldIteratoren();
}

void bildeBereichsFeldIteratoren(const std::vector<int>& kombination, const std::string& gruppenText,
                                 std::vector<BereichsFeldIterator>& iteratoren) {
    // The groups read here are temporaries that end with this call, hence false: the iterators
    // must not keep pointers to them.
    bildeBereichsFeldIteratoren(kombination, leseBereichsGruppen(gruppenText), iteratoren, false);
}

// Appends to iteratoren and keeps what it already holds. When gruppenBleiben is true, gruppen must
// stay alive and unchanged as long as the iterators are in use.
void bildeBereichsFeldIteratoren(const std::vector<int>& kombination, const BereichsGruppen& gruppen,
                                 std::vector<BereichsFeldIterator>& iteratoren, bool gruppenBleiben) {
    iteratoren.reserve(iteratoren.size() + gruppen.size());
    for (const BereichsGruppe& gruppe : gruppen) {
        iteratoren.emplace_back(gruppe, kombination, gruppenBleiben);
    }
}

}  // namespace palvexrules_21_0
