#pragma once
// Field patterns of the rule language: an occurrence text such as
// "Kz81@-2@1@1@1@1-3" resolved against the rule's current index combination,
// and the walks over the occurrences it denotes.

#include <memory>
#include <string>
#include <vector>

#include "rules/engine/iface/identifier.h"
#include "rules/engine/run/index_bereich.h"

namespace palvexrules_21_0 {

class FeldMusterIterator;
class Laufzustand;

// The occurrence of a rule text: the first token is the USB, the others are
// the indices. "e" takes the combination's value at the same position, "z"
// its last value; any other token must be a decimal int (else
// boost::bad_lexical_cast, "bad cast").
IdentifierImpl parseIdentifier(const std::vector<int>& kombination, const std::string& text);

// An occurrence text read once: the field name and the level texts. A
// FeldMuster made from it equals one made from the text, exceptions included.
class FeldMusterVorlage {
public:
    explicit FeldMusterVorlage(const std::string& text);

    const std::string& getName() const { return name; }
    const IndexBereichVorlage& getEbenen() const { return ebenen; }

private:
    FeldMusterVorlage(std::vector<std::string> teile);

    std::string name;
    IndexBereichVorlage ebenen;
};

// A list of occurrence texts joined by ",", read once; an empty text is an
// empty list.
using FeldMusterListe = std::vector<FeldMusterVorlage>;
FeldMusterListe leseFeldMusterListe(const std::string& liste);
FeldMusterListe leseFeldMusterListe(const std::vector<std::string>& texte);

// One group of a group list read once: the container occurrence and the
// field occurrences of that container.
struct BereichsGruppe {
    explicit BereichsGruppe(const std::vector<std::string>& texte);

    IndexBereichVorlage container;
    FeldMusterListe felder;
};

// Groups joined by ";", each joined by ",", read once.
using BereichsGruppen = std::vector<BereichsGruppe>;
BereichsGruppen leseBereichsGruppen(const std::string& gruppenText);

class FeldMuster {
public:
    // Tokens resolved against the combination; with an empty combination as
    // the text-only form (numbers and ranges only).
    FeldMuster(const std::string& text, const std::vector<int>& kombination);
    FeldMuster(const FeldMusterVorlage& vorlage, const std::vector<int>& kombination);
    explicit FeldMuster(const std::string& text);
    FeldMuster(const FeldMuster& other);
    FeldMuster& operator=(const FeldMuster& other);

    const std::string& getName() const { return name; }
    std::size_t getAnzahlPositionen() const { return bereich->getAnzahlEbenen(); }
    const std::vector<int>& getUntergrenzen() const { return bereich->getUntergrenzen(); }
    const std::vector<int>& getObergrenzen() const { return bereich->getObergrenzen(); }
    // The occurrence at the lower bounds (first bound as USB).
    IdentifierImpl untergrenzenIdentifier() const;
    // The occurrence at the upper bounds.
    IdentifierImpl obergrenzenIdentifier() const;
    bool istEbeneNullOffen() const;
    // Lowers the upper bound of an open position; true when it changed.
    bool begrenzeEbene(std::size_t position, int maximum);
    void fixiereEbene(std::size_t position, int wert);
    void setLetzteEbene(int wert);
    // Fixes positions 0 .. werte.size()-1 to the given values.
    void fixiereEbenen(const std::vector<int>& werte);

    FeldMusterIterator beginne() const;

private:
    std::string name;
    std::unique_ptr<IndexBereich> bereich;
};

class FeldMusterIterator {
public:
    FeldMusterIterator(std::string name, IndexIteratorZustand zustand);
    bool isGueltig() const { return zustand.isGueltig(); }
    // The current combination (USB first); the iteration then moves on.
    std::vector<int> naechsteIndices() { return zustand.naechsteKombination(); }
    // The current occurrence; the iteration then moves on.
    IdentifierImpl naechstesFeld();
    const std::string& getName() const { return name; }

private:
    std::string name;
    IndexIteratorZustand zustand;
};

// Walks the occurrences of one container and, for each, the listed fields of
// that container at the same indices. Built from the texts of one group: the
// container occurrence first, then the field texts.
class BereichsFeldIterator {
public:
    BereichsFeldIterator(const std::vector<std::string>& gruppe, const std::vector<int>& kombination);
    BereichsFeldIterator(const BereichsGruppe& gruppe, const std::vector<int>& kombination);

    bool isGueltig() const { return gueltig; }
    // The next field occurrence; the empty occurrence (empty name, USB -2)
    // once the container has no further occurrence.
    IdentifierImpl naechstesFeld();
    // Skips the rest of the current container occurrence.
    void naechsterBereich();
    // Narrows the container and the fields to what the data hold; relevanzEbenen
    // may be null (full run).
    void begrenze(const Laufzustand& laufzustand, const std::vector<bool>* relevanzEbenen);

private:
    // Moves to the next container occurrence; the fields' walks start afresh.
    void baueFeldIteratoren();
    // The walk of the current field at the current container occurrence,
    // built when the walk reaches the field: a walk often stops at its first
    // filled field.
    FeldMusterIterator& feldIterator();
    static bool ebeneOffenLassen(const std::vector<bool>* relevanzEbenen, std::size_t position);

    std::unique_ptr<IndexBereich> bereich;
    IndexIteratorZustand bereichZustand;
    std::vector<FeldMuster> felder;
    std::vector<int> container;
    std::vector<FeldMusterIterator> feldIteratoren;
    std::size_t position = 0;
    bool gueltig = true;
};

// Splits the group list at ";" and each group at "," and appends one
// iterator per group.
void bildeBereichsFeldIteratoren(const std::vector<int>& kombination, const std::string& gruppenText,
                                 std::vector<BereichsFeldIterator>& iteratoren);
void bildeBereichsFeldIteratoren(const std::vector<int>& kombination, const BereichsGruppen& gruppen,
                                 std::vector<BereichsFeldIterator>& iteratoren);

}  // namespace palvexrules_21_0
