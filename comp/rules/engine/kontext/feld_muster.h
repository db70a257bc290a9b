#pragma once
// Field patterns of the rule language: an occurrence text such as
// "Kz81@-2@1@1@1@1-3" resolved against the rule's current index combination,
// and the walks over the occurrences it denotes.

#include <memory>
#include <optional>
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
    // The one occurrence of a text fixed on every level without taking a
    // value from the combination; null for any other text. Resolved against
    // a non-empty combination, the pattern walks exactly this occurrence.
    const IdentifierImpl* getFestesFeld() const { return festesFeld ? &*festesFeld : nullptr; }
    // Its USB and indices in one list, as a combination gives them; empty
    // without a fixed occurrence.
    const std::vector<int>& getFesteWerte() const { return festeWerte; }

private:
    FeldMusterVorlage(const std::string& text, std::string::size_type erstesAt);

    std::string name;
    IndexBereichVorlage ebenen;
    std::optional<IdentifierImpl> festesFeld;
    std::vector<int> festeWerte;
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
    // The same into `ziel`, reusing its memory.
    void holeNaechstesFeld(IdentifierImpl& ziel);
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
    // gruppeBleibt: the group outlives the iterator, so a field whose texts
    // resolve without fault is resolved only when the walk reaches it.
    BereichsFeldIterator(const BereichsGruppe& gruppe, const std::vector<int>& kombination,
                         bool gruppeBleibt = false);

    bool isGueltig() const { return gueltig; }
    // The next field occurrence; the empty occurrence (empty name, USB -2)
    // once the container has no further occurrence.
    IdentifierImpl naechstesFeld();
    // The same into `ziel`, reusing its memory; false, leaving `ziel` as it
    // was, once the container has no further occurrence.
    bool holeNaechstesFeld(IdentifierImpl& ziel);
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
    // The one occurrence of the current field when its text is fixed and
    // agrees with the container occurrence: the walk of that field is just
    // this occurrence, so no walk is built. Null otherwise.
    const IdentifierImpl* festesFeldImBereich() const;
    static bool ebeneOffenLassen(const std::vector<bool>* relevanzEbenen, std::size_t position);

    // The field at the position, resolved and narrowed as begrenze did with
    // the fields resolved at once.
    const FeldMuster& feld(std::size_t feldPosition);
    void begrenzeFeld(FeldMuster& muster, const Laufzustand& laufzustand,
                      const std::vector<bool>* relevanzEbenen) const;

    struct Begrenzung {
        const Laufzustand* laufzustand;
        const std::vector<bool>* relevanzEbenen;
    };

    std::unique_ptr<IndexBereich> bereich;
    IndexIteratorZustand bereichZustand;
    std::vector<int> kombination;
    // Per field its template (when resolved on demand) and, once resolved, its pattern.
    std::vector<const FeldMusterVorlage*> vorlagen;
    std::vector<std::optional<FeldMuster>> felder;
    std::vector<Begrenzung> begrenzungen;
    std::vector<int> container;
    // The walk of the field at `position`, once built; or, for a fixed field,
    // whether its occurrence has been handed out.
    std::optional<FeldMusterIterator> feldIteratorAktuell;
    bool festesFeldGeliefert = false;
    std::size_t position = 0;
    bool gueltig = true;
};

// Splits the group list at ";" and each group at "," and appends one
// iterator per group.
void bildeBereichsFeldIteratoren(const std::vector<int>& kombination, const std::string& gruppenText,
                                 std::vector<BereichsFeldIterator>& iteratoren);
// gruppenBleiben as for BereichsFeldIterator.
void bildeBereichsFeldIteratoren(const std::vector<int>& kombination, const BereichsGruppen& gruppen,
                                 std::vector<BereichsFeldIterator>& iteratoren, bool gruppenBleiben = false);

}  // namespace palvexrules_21_0
