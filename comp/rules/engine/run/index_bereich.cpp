#include "rules/engine/run/index_bereich.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include <boost/lexical_cast.hpp>

#include "rules/engine/string_helpers.h"

namespace palvexrules_21_0 {

namespace {

const std::string& textOhneUsb() {
    static const std::string text = std::to_string(-2);
    return text;
}

// Up to nine digits from position i on, as a number; false when there is none.
bool leseZiffern(const std::string& text, std::size_t& i, int& zahl) {
    const std::size_t anfang = i;
    zahl = 0;
    while (i < text.size() && i - anfang < 9 && text[i] >= '0' && text[i] <= '9') {
        zahl = zahl * 10 + (text[i] - '0');
        ++i;
    }
    return i > anfang;
}

// The usual texts, "7" and "1-12", read without splitting them: nine digits
// cannot leave the range of int. Every other text is left to the general way.
bool leseZiffernbereich(const std::string& text, int& von, int& bis) {
    std::size_t i = 0;
    int erste = 0;
    int letzte = 0;
    if (!leseZiffern(text, i, erste)) return false;
    if (i == text.size()) {
        letzte = erste;
    } else if (text[i] != '-' || !leseZiffern(text, ++i, letzte) || i != text.size()) {
        return false;
    }
    von = erste;
    bis = letzte;
    return true;
}

// "n" gives n..n, "a-b" gives a..b; the first and the last part count.
void leseBereichstext(const std::string& text, int& von, int& bis) {
    if (leseZiffernbereich(text, von, bis)) return;
    std::vector<std::string> teile;
    splitAtChar(text, '-', teile);
    von = boost::lexical_cast<int>(teile.front());
    bis = boost::lexical_cast<int>(teile.back());
}

int wertAusKombination(const std::vector<int>& kombination, std::size_t position,
                       const std::string& token) {
    if (position >= kombination.size()) {
        throw std::runtime_error("Der Index '" + token + "' an Position " + std::to_string(position) +
                                 " hat keinen Wert in der aktuellen Indexkombination.");
    }
    return kombination[position];
}

}  // namespace

IndexIteratorZustand::IndexIteratorZustand(std::vector<int> vonWerte, std::vector<int> bisWerte)
    : von(std::move(vonWerte)), bis(std::move(bisWerte)), aktuell(von), gueltig(true) {}

std::vector<int> IndexIteratorZustand::naechsteKombination() {
    std::vector<int> kombination = aktuell;
    weiter();
    return kombination;
}

void IndexIteratorZustand::weiter() {
    if (!gueltig) {
        return;
    }
    for (std::size_t ebene = aktuell.size(); ebene-- > 0;) {
        if (aktuell[ebene] < bis[ebene]) {
            ++aktuell[ebene];
            return;
        }
        if (ebene == 0) {
            break;
        }
        aktuell[ebene] = von[ebene];
    }
    // Also reached by a range without levels: its one empty combination is done.
    gueltig = false;
}

IndexBereich::IndexBereich(std::vector<int> vonWerte, std::vector<int> bisWerte)
    : von(std::move(vonWerte)), bis(std::move(bisWerte)) {
    if (von.size() != bis.size()) {
        throw std::runtime_error("Die Grenzen eines Indexbereichs muessen gleich viele Ebenen haben.");
    }
}

std::unique_ptr<IndexBereich> IndexBereich::parse(const std::vector<std::string>& texte) {
    return IndexBereichVorlage(texte).ohneKombination();
}

std::unique_ptr<IndexBereich> IndexBereich::parseMitKombination(const std::vector<std::string>& texte,
                                                                const std::vector<int>& kombination) {
    return IndexBereichVorlage(texte).mitKombination(kombination);
}

void IndexBereich::setLetzteEbene(int wert) {
    if (von.empty()) {
        return;
    }
    von.back() = wert;
    bis.back() = wert;
}

bool IndexBereich::fixiere(std::size_t ebene, int wert) {
    if (wert == 0) {
        return true;
    }
    if (ebene >= von.size() || wert < von[ebene] || wert > bis[ebene]) {
        return false;
    }
    von[ebene] = wert;
    bis[ebene] = wert;
    return true;
}

bool IndexBereich::fixiereAlle(const std::vector<int>& werte) {
    for (std::size_t ebene = 0; ebene < werte.size(); ++ebene) {
        if (werte[ebene] != 0 && !fixiere(ebene, werte[ebene])) {
            return false;
        }
    }
    return true;
}

bool IndexBereich::begrenze(std::size_t ebene, int maximum) {
    if (ebene >= von.size() || von[ebene] == bis[ebene] || maximum >= bis[ebene]) {
        return false;
    }
    bis[ebene] = std::max(von[ebene], maximum);
    return true;
}

IndexIteratorZustand IndexBereich::beginne() const {
    return IndexIteratorZustand(von, bis);
}

IndexBereichVorlage::IndexBereichVorlage(const std::vector<std::string>& texte) {
    ebenen.reserve(texte.size());
    for (const std::string& text : texte) {
        Ebene ebene{text, Art::Bereich, 0, 0};
        if (text == "e" || text == "z") {
            ebene.art = Art::AusKombination;
        } else if (text == textOhneUsb()) {
            ebene.art = Art::OhneUsb;
        } else {
            try {
                leseBereichstext(text, ebene.von, ebene.bis);
            } catch (const boost::bad_lexical_cast&) {
                ebene.art = Art::Unlesbar;
            }
        }
        if (ebene.art == Art::Unlesbar || (ebene.art == Art::Bereich && ebene.von != ebene.bis)) {
            fest = false;
        }
        if (ebene.art == Art::AusKombination) {
            ausKombination = true;
            kombinationsLaenge = ebenen.size() + 1;
        }
        if (ebene.art == Art::Unlesbar) {
            unlesbar = true;
        }
        ebenen.push_back(std::move(ebene));
    }
}

bool IndexBereichVorlage::istAufloesbar(const std::vector<int>& kombination) const {
    // No unreadable level, and a value in the combination for every level that takes one.
    return !unlesbar && kombination.size() >= kombinationsLaenge;
}

std::vector<int> IndexBereichVorlage::festeWerte(const std::vector<int>& kombination) const {
    std::vector<int> werte(ebenen.size(), 0);
    for (std::size_t i = 0; i < ebenen.size(); ++i) {
        const Ebene& ebene = ebenen[i];
        if (ebene.art == Art::AusKombination) {
            werte[i] = wertAusKombination(kombination, i, ebene.text);
        } else if (ebene.art == Art::OhneUsb) {
            werte[i] = -2;
        } else {
            werte[i] = ebene.von;
        }
    }
    return werte;
}

void IndexBereichVorlage::leseBereich(const Ebene& ebene, int& von, int& bis) {
    if (ebene.art == Art::Bereich) {
        von = ebene.von;
        bis = ebene.bis;
        return;
    }
    leseBereichstext(ebene.text, von, bis);
}

std::unique_ptr<IndexBereich> IndexBereichVorlage::ohneKombination() const {
    std::vector<int> von(ebenen.size(), 0);
    std::vector<int> bis(ebenen.size(), 0);
    for (std::size_t i = 0; i < ebenen.size(); ++i) {
        if (i == 0 && ebenen[i].art == Art::OhneUsb) {
            von[i] = bis[i] = -2;
            continue;
        }
        leseBereich(ebenen[i], von[i], bis[i]);
    }
    return std::make_unique<IndexBereich>(std::move(von), std::move(bis));
}

std::unique_ptr<IndexBereich> IndexBereichVorlage::mitKombination(const std::vector<int>& kombination) const {
    std::vector<int> von(ebenen.size(), 0);
    std::vector<int> bis(ebenen.size(), 0);
    for (std::size_t i = 0; i < ebenen.size(); ++i) {
        const Ebene& ebene = ebenen[i];
        if (ebene.art == Art::AusKombination) {
            von[i] = bis[i] = wertAusKombination(kombination, i, ebene.text);
        } else if (ebene.art == Art::OhneUsb) {
            von[i] = bis[i] = -2;
        } else {
            leseBereich(ebene, von[i], bis[i]);
        }
    }
    return std::make_unique<IndexBereich>(std::move(von), std::move(bis));
}

}  // namespace palvexrules_21_0
