#pragma once
// Date display settings of one validated display information: separator of
// date parts, separator of the two dates of a range, order of the parts and
// optional leading zeros. Converts dates between stored and display form.

#include <string>
#include <vector>

#include "rules/formats/iface/darstellungs_information.h"
#include "rules/formats/iface/datum_mit_muster.h"
#include "rules/formats/iface/datumsbestandteil.h"

namespace palvexrules_21_0 {

class DatumsDarstellung {
public:
    // Reads DatumTrenner, DatumBereichTrenner, DatumReihenfolge and
    // DatumNullenOptional; bad settings throw
    // UngueltigeDarstellungsInformationException.
    DatumsDarstellung(const DarstellungsInformation& liste, int jahr);

    // Runs the value checks again on the stored settings.
    void pruefe(const DarstellungsInformation& liste) const;

    std::string getAnzeigeMuster(const std::string& muster) const;
    std::string getDatumBereichTrenner(const std::string& trenner) const;

    std::string datumZurOberflaeche(const std::string& wert, const std::string& muster,
                                    bool teilbekanntErlaubt) const;
    std::string datumVonOberflaeche(const std::string& wert, const std::string& muster,
                                    bool teilbekanntErlaubt) const;
    std::string datumBereichZurOberflaeche(const std::string& wert, const std::string& muster,
                                           const std::string& trenner) const;
    std::string datumBereichVonOberflaeche(const std::string& wert, const std::string& muster,
                                           const std::string& trenner) const;

    // Day and month with DatumTrenner "." and the day first: shown with a
    // closing dot, as 01.02.
    bool istTagMonatMitPunkt(const std::string& anzeigeMuster) const;

    unsigned getLaengeDatum(const std::string& muster) const;
    unsigned getLaengeDatumBereich(const std::string& muster, const std::string& trenner) const;
    unsigned getMaxLaengeDatum(const std::string& muster) const;
    unsigned getMaxLaengeDatumBereich(const std::string& muster, const std::string& trenner) const;

    unsigned getLaengeDatumBereichTrenner(const std::string& trenner) const;
    bool istReihenfolgeLeer() const { return reihenfolge_.empty(); }
    bool istBestandteilAnPositionIn(std::size_t position, const std::string& muster) const;

private:
    std::string reformatiere(DatumMitMuster datum, const std::string& zielMuster) const;

    std::string datumTrenner_;
    std::string datumBereichTrenner_;
    std::vector<Datumsbestandteil> reihenfolge_;
    bool nullenOptional_;
    int jahr_;
};

// The part of a DatumReihenfolge letter (J, M, T); any other letter throws
// std::runtime_error.
const Datumsbestandteil& datumsbestandteilZuBuchstabe(char buchstabe);

}  // namespace palvexrules_21_0
