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
    const char* what() const noexcept override { return "bad cast"; }
};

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

IdentifierImpl parseIdentifier(const std::vector<int>& kombination, const std::string& text) {
    const std::vector<std::string> teile = splitAtChar(text, '@');
    std::vector<int> werte;
    for (std::size_t i = 1; i < teile.size(); ++i) {
        const std::string& token = teile[i];
        if (token == "e") {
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

FeldMuster::FeldMuster(const std::string& text, const std::vector<int>& kombination) {
    std::vector<std::string> teile = splitAtChar(text, '@');
    name = teile.front();
    teile.erase(teile.begin());
    bereich = kombination.empty() ? IndexBereich::parse(teile) : IndexBereich::parseMitKombination(teile, kombination);
}

FeldMuster::FeldMuster(const std::string& text) : FeldMuster(text, std::vector<int>()) {}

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
    return IdentifierImpl(name, getUntergrenzen(), getUntergrenzen().empty());
}

IdentifierImpl FeldMuster::obergrenzenIdentifier() const {
    return IdentifierImpl(name, getObergrenzen(), getObergrenzen().empty());
}

bool FeldMuster::istEbeneNullOffen() const {
    return getAnzahlPositionen() > 0 && bereich->getObergrenze(0) > bereich->getUntergrenze(0);
}

bool FeldMuster::begrenzeEbene(std::size_t position, int maximum) {
    return bereich->begrenze(position, maximum);
}

void FeldMuster::fixiereEbene(std::size_t position, int wert) {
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

BereichsFeldIterator::BereichsFeldIterator(const std::vector<std::string>& gruppe,
                                           const std::vector<int>& kombination)
    : bereich(std::make_unique<IndexBereich>(std::vector<int>(), std::vector<int>())),
      bereichZustand(std::vector<int>(), std::vector<int>()) {
    if (!gruppe.empty()) {
        std::vector<std::string> teile = splitAtChar(gruppe.front(), '@');
        teile.erase(teile.begin());
        bereich = kombination.empty() ? IndexBereich::parse(teile)
                                      : IndexBereich::parseMitKombination(teile, kombination);
        for (std::size_t i = 1; i < gruppe.size(); ++i) {
            felder.emplace_back(gruppe[i], kombination);
        }
    }
    bereichZustand = bereich->beginne();
    baueFeldIteratoren();
}

void BereichsFeldIterator::baueFeldIteratoren() {
    feldIteratoren.clear();
    position = 0;
    if (!bereichZustand.isGueltig()) {
        gueltig = false;
        return;
    }
    const std::vector<int> container = bereichZustand.naechsteKombination();
    for (FeldMuster muster : felder) {
        muster.fixiereEbenen(container);
        feldIteratoren.push_back(muster.beginne());
    }
}

IdentifierImpl BereichsFeldIterator::naechstesFeld() {
    while (gueltig) {
        while (position < feldIteratoren.size()) {
            if (feldIteratoren[position].isGueltig()) {
                return feldIteratoren[position].naechstesFeld();
            }
            ++position;
        }
        naechsterBereich();
    }
    return leeresFeld();
}

void BereichsFeldIterator::naechsterBereich() {
    baueFeldIteratoren();
}

bool BereichsFeldIterator::ebeneOffenLassen(const std::vector<bool>* relevanzEbenen, std::size_t position) {
    return relevanzEbenen != nullptr && position + 1 < relevanzEbenen->size() && !(*relevanzEbenen)[position];
}

void BereichsFeldIterator::begrenze(const Laufzustand& laufzustand, const std::vector<bool>* relevanzEbenen) {
    const std::size_t containerPositionen = bereich->getAnzahlEbenen();
    for (std::size_t k = 0; k < containerPositionen; ++k) {
        if (!ebeneOffenLassen(relevanzEbenen, k)) {
            bereich->begrenze(k, laufzustand.getMaxIndex(k));
        }
    }
    bereichZustand = bereich->beginne();
    const bool letzteOffenLassen =
        relevanzEbenen != nullptr && !relevanzEbenen->empty() && !relevanzEbenen->back();
    for (FeldMuster& muster : felder) {
        const std::size_t positionen = muster.getAnzahlPositionen();
        if (positionen == 0) {
            continue;
        }
        if (!letzteOffenLassen) {
            muster.begrenzeEbene(positionen - 1, laufzustand.getMaxLetzterIndex());
        }
        for (std::size_t k = containerPositionen; k + 1 < positionen; ++k) {
            if (!ebeneOffenLassen(relevanzEbenen, k)) {
                muster.begrenzeEbene(k, laufzustand.getMaxIndex(k));
            }
        }
    }
    gueltig = true;
    baueFeldIteratoren();
}

void bildeBereichsFeldIteratoren(const std::vector<int>& kombination, const std::string& gruppenText,
                                 std::vector<BereichsFeldIterator>& iteratoren) {
    for (const std::string& gruppe : splitAtChar(gruppenText, ';')) {
        iteratoren.emplace_back(splitAtChar(gruppe, ','), kombination);
    }
}

}  // namespace palvexrules_21_0
