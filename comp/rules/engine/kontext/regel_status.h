#pragma once
// The three-valued result of every rule condition, and the two operand flags
// that field reads set and comparisons consume.

namespace palvexrules_21_0 {

class RationalNumber;

// Rules treat every value other than GILT_NICHT as true.
using RegelStatus = int;
constexpr RegelStatus GILT = 0;               // holds, every field read had a value
constexpr RegelStatus GILT_MIT_LEERWERT = 1;  // holds, but a field read had no value
constexpr RegelStatus GILT_NICHT = 2;         // does not hold, or cannot be evaluated

// Usability of one occurrence as the field functions see it.
constexpr int FELD_OHNE_WERT = 0;
constexpr int FELD_MIT_WERT = 1;
constexpr int FELD_UNBRAUCHBAR = 2;  // formal error, or outside the relevant fields

class Lesestatus {
public:
    void loesche() {
        leerwertGelesen = false;
        unbrauchbarGelesen = false;
    }
    void setzeLeerwert() { leerwertGelesen = true; }
    void setzeUnbrauchbar() { unbrauchbarGelesen = true; }
    // Records an occurrence status; true when the occurrence gives no value.
    bool merkeFeldStatus(int feldStatus);
    // The number read from an unusable occurrence: 0, with the flag set.
    RationalNumber unbrauchbarNull();

    bool isLeerwertGelesen() const { return leerwertGelesen; }
    bool isUnbrauchbarGelesen() const { return unbrauchbarGelesen; }

private:
    bool leerwertGelesen = false;
    bool unbrauchbarGelesen = false;
};

}  // namespace palvexrules_21_0
