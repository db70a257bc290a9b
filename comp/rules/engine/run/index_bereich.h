#pragma once
// Index ranges of a rule and the walk over all index combinations inside one.
//
// A combination holds one value per level; for rules and field patterns
// position 0 is the USB and the positions after it are the indices from the
// outermost level to the row.

#include <memory>
#include <string>
#include <vector>

namespace palvexrules_21_0 {

// Walks the combinations of a range like an odometer, the last level fastest.
class IndexIteratorZustand {
public:
    IndexIteratorZustand(std::vector<int> von, std::vector<int> bis);

    bool isGueltig() const { return gueltig; }
    // The current combination; the iteration then moves on.
    std::vector<int> naechsteKombination();
    void weiter();

    const std::vector<int>& getVon() const { return von; }
    const std::vector<int>& getBis() const { return bis; }
    const std::vector<int>& getAktuell() const { return aktuell; }

private:
    std::vector<int> von;
    std::vector<int> bis;
    std::vector<int> aktuell;
    bool gueltig;
};

// Lower and upper bound per level; a level is fixed when both are equal.
class IndexBereich {
public:
    IndexBereich(std::vector<int> von, std::vector<int> bis);

    // One level per text: a number n gives n..n, "a-b" gives a..b; the text
    // "-2" is allowed at level 0 only. Other texts throw boost::bad_lexical_cast.
    static std::unique_ptr<IndexBereich> parse(const std::vector<std::string>& texte);
    // As parse, but "e" and "z" take the combination's value at the same
    // position and "-2" is allowed at every level.
    static std::unique_ptr<IndexBereich> parseMitKombination(const std::vector<std::string>& texte,
                                                             const std::vector<int>& kombination);

    std::size_t getAnzahlEbenen() const { return von.size(); }
    int getErsteUntergrenze() const { return von.front(); }
    int getErsteObergrenze() const { return bis.front(); }
    int getLetzteUntergrenze() const { return von.back(); }
    const std::vector<int>& getUntergrenzen() const { return von; }
    const std::vector<int>& getObergrenzen() const { return bis; }
    int getUntergrenze(std::size_t ebene) const { return von.at(ebene); }
    int getObergrenze(std::size_t ebene) const { return bis.at(ebene); }
    bool istFixiert(std::size_t ebene) const { return von.at(ebene) == bis.at(ebene); }

    void setUntergrenze(std::size_t ebene, int wert) { von.at(ebene) = wert; }
    void setObergrenze(std::size_t ebene, int wert) { bis.at(ebene) = wert; }
    void setLetzteEbene(int wert);

    // 0 leaves the level open and answers true; a value outside the bounds
    // answers false; otherwise both bounds become the value.
    bool fixiere(std::size_t ebene, int wert);
    // fixiere for every level whose value is not 0; stops at the first failure.
    bool fixiereAlle(const std::vector<int>& werte);
    // Lowers the upper bound of an open level to the maximum (never below the
    // lower bound); false when the level is fixed or nothing would change.
    bool begrenze(std::size_t ebene, int maximum);

    IndexIteratorZustand beginne() const;

private:
    std::vector<int> von;
    std::vector<int> bis;
};

// The level texts of a range, read once. A fixed text of the rules is read
// where it is built; each use then only resolves the levels against the
// current combination. The ranges and the exceptions are those of
// IndexBereich::parse and parseMitKombination over the same texts, which
// are built on this class.
class IndexBereichVorlage {
public:
    explicit IndexBereichVorlage(const std::vector<std::string>& texte);

    std::size_t getAnzahlEbenen() const { return ebenen.size(); }
    // Whether, resolved against a combination, every level has one value.
    bool istFest() const { return fest; }
    // Whether a level takes its value from the combination ("e", "z").
    bool brauchtKombination() const { return ausKombination; }
    // Whether resolving against the (non-empty) combination throws nothing.
    bool istAufloesbar(const std::vector<int>& kombination) const;
    // For a fixed template: the one value of each level, as the bounds of
    // mitKombination(kombination) give them.
    std::vector<int> festeWerte(const std::vector<int>& kombination) const;
    // As IndexBereich::parse.
    std::unique_ptr<IndexBereich> ohneKombination() const;
    // As IndexBereich::parseMitKombination.
    std::unique_ptr<IndexBereich> mitKombination(const std::vector<int>& kombination) const;

private:
    enum class Art {
        Bereich,      // "n" or "a-b", read
        AusKombination,  // "e" or "z"
        OhneUsb,      // "-2"
        Unlesbar,     // anything else: reading it again throws where it is used
    };
    struct Ebene {
        std::string text;
        Art art;
        int von;
        int bis;
    };
    // The level's bounds from its "n" or "a-b" text.
    static void leseBereich(const Ebene& ebene, int& von, int& bis);

    std::vector<Ebene> ebenen;
    bool fest = true;
    bool ausKombination = false;
    bool unlesbar = false;
    // The combination's length that the last level taking a value from it needs.
    std::size_t kombinationsLaenge = 0;
};

}  // namespace palvexrules_21_0
