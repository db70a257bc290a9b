#pragma once
// The conversion kinds of value transfers and the record that carries one
// kind together with its constant and its negative-to-zero flag.

#include <cstdint>
#include <string>

namespace palvexrules_21_0 {

// The codes are stored in mapping records and sets of supported kinds, so the
// numbering binds; NONE (11) is the default wherever no kind is given.
enum Konvertierungsart : std::int32_t {
    RUNDEN = 0,
    AUFRUNDEN = 1,
    ABRUNDEN = 2,
    TRUNCATE = 3,
    VORZEICHEN_WECHSEL = 4,
    AUFRUNDEN_UND_VORZEICHEN_WECHSEL = 5,
    ABRUNDEN_UND_VORZEICHEN_WECHSEL = 6,
    RUNDEN_UND_VORZEICHEN_WECHSEL = 7,
    WERTE_ZUORDNUNG = 8,
    FOLGE_JAHR = 9,
    KONSTANTE_ZUORDNUNG = 10,
    NONE = 11,
};

// The empty text is NONE; otherwise the enumerator's name, compared without
// regard to case and without trimming. Unknown texts throw std::runtime_error.
Konvertierungsart parseKonvertierungsart(const std::string& text);
// The enumerator's name; a code outside 0 to 11 throws std::runtime_error.
std::string konvertierungsartName(Konvertierungsart art);

class Konvertierung {
public:
    explicit Konvertierung(Konvertierungsart art) : art(art), negativAufNull(false) {}
    Konvertierung(Konvertierungsart art, const std::string& konstante, bool negativAufNull)
        : art(art), konstante(konstante), negativAufNull(negativAufNull) {}
    // A constant alone puts that constant into the target.
    explicit Konvertierung(const std::string& konstante)
        : art(KONSTANTE_ZUORDNUNG), konstante(konstante), negativAufNull(false) {}

    Konvertierungsart getArt() const { return art; }
    const std::string& getKonstante() const { return konstante; }
    bool isNegativAufNull() const { return negativAufNull; }
    void setNegativAufNull(bool wert) { negativAufNull = wert; }

private:
    Konvertierungsart art;
    std::string konstante;
    bool negativAufNull;
};

}  // namespace palvexrules_21_0
