/*
 * Turns characters into digit values and numbers and computes the sums that the country validators
 * compare with check digits. A validator cuts out a part with teil, then either passes it through
 * ziffern to one of the sums or reads it whole with zahl or zahl64. Both number readers end in
 * leseAlsZahl, whose failure zahlOderAusnahme turns into the exception the validators catch.
 * Nothing is kept between calls.
 */
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_base.h"

#include <algorithm>
#include <limits>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

namespace palvexrules_21_0 {

std::vector<int> UstIdNrValidatorBase::ziffern(const std::string& text) {
    std::vector<int> werte;
    werte.reserve(text.size());
    for (char zeichen : text) {
        werte.push_back(zifferWert(zeichen));
    }
    return werte;
}

// For 7 this is 14 / 10 + 14 % 10 = 5; a non-digit's -1 becomes -2.
int UstIdNrValidatorBase::doppelteQuersumme(int x) {
    return (2 * x) / 10 + (2 * x) % 10;
}

// The number of weights decides how many digits are read, so a check digit after them stays out of
// the sum. A list that is too short makes at() throw std::out_of_range, hence the length checks in
// the validators.
int UstIdNrValidatorBase::gewichteteSumme(const std::vector<int>& d,
                                          std::initializer_list<int> gewichte, std::size_t ab) {
    int summe = 0;
    std::size_t stelle = ab;
    for (int gewicht : gewichte) {
        summe += gewicht * d.at(stelle);
        ++stelle;
    }
    return summe;
}

int UstIdNrValidatorBase::luhnSumme(const std::vector<int>& d, std::size_t anzahl,
                                    bool ersteVerdoppeln) {
    int summe = 0;
    for (std::size_t i = 0; i < anzahl; ++i) {
        // The digits 1, 2, 3 give 2 + 2 + 6 = 10 when the first is doubled, else 1 + 4 + 3 = 8.
        const bool verdoppeln = (i % 2 == 0) == ersteVerdoppeln;
        summe += verdoppeln ? doppelteQuersumme(d.at(i)) : d.at(i);
    }
    return summe;
}

int UstIdNrValidatorBase::ergaenzungZehn(int summe) {
    // The outer remainder turns 10 into 0 when the sum already ends in 0.
    return (10 - summe % 10) % 10;
}

int UstIdNrValidatorBase::mod11_10Pruefziffer(const std::vector<int>& d, std::size_t anzahl) {
    int produkt = 10;
    for (std::size_t i = 0; i < anzahl; ++i) {
        int summe = (produkt + d.at(i)) % 10;
        // A 0 must count as 10 here, or the product would become 0 and stay out of the range 1 to
        // 10. For the single digit 1: 11 % 10 = 1, product 2, check digit 9.
        if (summe == 0) {
            summe = 10;
        }
        produkt = (2 * summe) % 11;
    }
    const int pruefziffer = 11 - produkt;
    return pruefziffer == 10 ? 0 : pruefziffer;
}

std::string UstIdNrValidatorBase::teil(const std::string& text, std::size_t von, std::size_t bis) {
    // An end beyond the text is cut short, but a start beyond it throws std::out_of_range.
    return text.substr(von, bis - von + 1);
}

namespace {

// Plain digits that surely fit the type are summed up directly; every other
// text (signs, letters, the empty text, long ones) goes through
// boost::lexical_cast, so what counts as a number and what it is worth stays
// the same, only without building a stream for the common case.
template <typename Zahl>
bool leseAlsZahl(const std::string& text, Zahl& wert) {
    constexpr std::size_t sichereStellen = std::numeric_limits<Zahl>::digits10;
    const bool nurZiffern =
        std::all_of(text.begin(), text.end(), [](char zeichen) { return zeichen >= '0' && zeichen <= '9'; });
    if (!text.empty() && text.size() <= sichereStellen && nurZiffern) {
        Zahl summe = 0;
        for (char zeichen : text) {
            summe = summe * 10 + (zeichen - '0');
        }
        wert = summe;
        return true;
    }
    // A sign is accepted here, so "-5" reads as a number; callers that need digits only must ask
    // nurZiffern first.
    return boost::conversion::try_lexical_convert(text, wert);
}

template <typename Zahl>
Zahl zahlOderAusnahme(const std::string& text) {
    Zahl wert = 0;
    if (!leseAlsZahl(text, wert)) {
        throw boost::bad_lexical_cast(typeid(std::string), typeid(Zahl));
    }
    return wert;
}

}  // namespace

bool UstIdNrValidatorBase::leseZahl(const std::string& text, int& wert) {
    return leseAlsZahl(text, wert);
}

int UstIdNrValidatorBase::zahl(const std::string& text) {
    return zahlOderAusnahme<int>(text);
}

std::int64_t UstIdNrValidatorBase::zahl64(const std::string& text) {
    return zahlOderAusnahme<std::int64_t>(text);
}

bool UstIdNrValidatorBase::istBuchstabe(char zeichen) {
    return istGrossbuchstabe(zeichen) || (zeichen >= 'a' && zeichen <= 'z');
}

// True for the empty text as well, so the length needs its own check.
bool UstIdNrValidatorBase::nurZiffern(const std::string& text) {
    for (char zeichen : text) {
        if (!istZiffer(zeichen)) {
            return false;
        }
    }
    return true;
}

std::string UstIdNrValidatorBase::zweistellig(int zahl) {
    const std::string text = std::to_string(zahl);
    return zahl >= 0 && zahl < 10 ? "0" + text : text;
}

}  // namespace palvexrules_21_0
