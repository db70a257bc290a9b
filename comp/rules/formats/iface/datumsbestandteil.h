#pragma once
// One part of a date (year, month or day): its pattern letter and the text
// that stands for it when it is unknown in a partly known date.

#include <string>

namespace palvexrules_21_0 {

class Datumsbestandteil {
public:
    Datumsbestandteil(char kennung, std::string platzhalter)
        : kennung_(kennung), platzhalter_(std::move(platzhalter)) {}

    char getKennung() const { return kennung_; }
    std::string getPlatzhalter() const { return platzhalter_; }
    // True when the pattern contains the part's letter.
    bool istEnthaltenIn(const std::string& muster) const {
        return muster.find(kennung_) != std::string::npos;
    }

    // Parts are equal when their letters are.
    bool operator==(const Datumsbestandteil& other) const { return kennung_ == other.kennung_; }
    bool operator!=(const Datumsbestandteil& other) const { return !(*this == other); }

    // The three parts; no others are used.
    static const Datumsbestandteil& jahr();
    static const Datumsbestandteil& monat();
    static const Datumsbestandteil& tag();

private:
    char kennung_;
    std::string platzhalter_;
};

inline const Datumsbestandteil& Datumsbestandteil::jahr() {
    static const Datumsbestandteil teil('y', "0000");
    return teil;
}
inline const Datumsbestandteil& Datumsbestandteil::monat() {
    static const Datumsbestandteil teil('M', "00");
    return teil;
}
inline const Datumsbestandteil& Datumsbestandteil::tag() {
    static const Datumsbestandteil teil('d', "00");
    return teil;
}

}  // namespace palvexrules_21_0
