#pragma once
// The validated view of a display information: every entry checked once,
// the settings parsed. The formats read it when they check or convert.

#include <string>

#include "rules/formats/iface/darstellungs_information.h"
#include "rules/formats/iface/datums_darstellung.h"

namespace palvexrules_21_0 {

class GepruefteDarstellungsInformation {
public:
    // standardDezimalTrenner: the data kind's decimal separator of stored
    // values; jahr: the year that completes display dates without one.
    // Bad entries throw UngueltigeDarstellungsInformationException.
    GepruefteDarstellungsInformation(char standardDezimalTrenner,
                                     const DarstellungsInformation& liste, int jahr);

    const std::string& getWert(const std::string& schluessel) const {
        return liste_.getWert(schluessel);
    }
    const DarstellungsInformation& getListe() const { return liste_; }

    char getDezimalTrenner() const { return dezimalTrenner_; }
    char getStandardDezimalTrenner() const { return standardDezimalTrenner_; }
    bool istDezimalTrennerGesetzt() const { return dezimalTrennerGesetzt_; }
    bool istDezimalTrennerKomma() const { return dezimalTrenner_ != '.'; }
    const std::string& getWertWahr() const { return wertWahr_; }
    const std::string& getWertFalsch() const { return wertFalsch_; }
    bool istKonvertiereSteuernummer() const { return konvertiereSteuernummer_; }
    bool istKonvertiereEnumerationen() const { return konvertiereEnumerationen_; }

    // Without any entry these five return the value (or pattern) unchanged.
    std::string datumZurOberflaeche(const std::string& wert, const std::string& muster,
                                    bool teilbekanntErlaubt) const;
    std::string datumVonOberflaeche(const std::string& wert, const std::string& muster,
                                    bool teilbekanntErlaubt) const;
    std::string datumBereichZurOberflaeche(const std::string& wert, const std::string& muster,
                                           const std::string& trenner) const;
    std::string datumBereichVonOberflaeche(const std::string& wert, const std::string& muster,
                                           const std::string& trenner) const;
    std::string getAnzeigeMuster(const std::string& muster) const;

    std::string getDatumBereichTrenner(const std::string& trenner) const {
        return datum_.getDatumBereichTrenner(trenner);
    }
    bool istTagMonatMitPunkt(const std::string& anzeigeMuster) const {
        return datum_.istTagMonatMitPunkt(anzeigeMuster);
    }
    unsigned getMaxLaengeDatum(const std::string& muster) const {
        return datum_.getMaxLaengeDatum(muster);
    }
    unsigned getMaxLaengeDatumBereich(const std::string& muster, const std::string& trenner) const {
        return datum_.getMaxLaengeDatumBereich(muster, trenner);
    }
    unsigned getLaengeDatum(const std::string& muster) const {
        return datum_.getLaengeDatum(muster);
    }
    unsigned getLaengeDatumBereich(const std::string& muster, const std::string& trenner) const {
        return datum_.getLaengeDatumBereich(muster, trenner);
    }

private:
    DarstellungsInformation liste_;
    DatumsDarstellung datum_;
    bool konvertiereSteuernummer_;
    bool konvertiereEnumerationen_;
    bool dezimalTrennerGesetzt_;
    std::string wertWahr_;
    std::string wertFalsch_;
    char standardDezimalTrenner_;
    char dezimalTrenner_;
};

// The pattern text of decimal separator 0 ("\\.") or 1 (",").
std::string dezimalTrennerMuster(int nummer);

}  // namespace palvexrules_21_0
