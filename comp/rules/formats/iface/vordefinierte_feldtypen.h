#pragma once
// Constants of the predefined field types: their names and what their
// verifiers read. Inline variables, so they exist before any static object
// of a translation unit that includes this header.

#include <string>

#include <boost/xpressive/xpressive_dynamic.hpp>

namespace palvexrules_21_0 {

struct VordefinierteFeldtypen {
    static inline const std::string BIC = "BIC";
    static inline const std::string Bundesfinanzamtsnummer = "Bundesfinanzamtsnummer";
    static inline const std::string Bundessteuernummer = "Bundessteuernummer";
    static inline const std::string DATUM_MMJJ = "DATUM_MMJJ";
    static inline const std::string DATUM_TTMMJJ = "DATUM_TTMMJJ";
    static inline const std::string EMail = "EMail";
    static inline const std::string IBAN = "IBAN";
    static inline const std::string IDNr = "IDNr";
    static inline const std::string Laenderkuerzel = "Laenderkuerzel";
    static inline const std::string Steuernummer = "Steuernummer";
    static inline const std::string UStIdNr = "UStIdNr";
};

// Constant-initialised texts, so that they are in place before any dynamic
// initialisation of any file, including one that checks during its own.
struct VerifierKonstanten {
    // Read by the day-month-year date verifier.
    static constexpr const char* monateMit30Tagen = "04,06,09,11";

    // The 13-digit stored form of a tax number: two, two, a zero, eight.
    static constexpr const char* steuernummerInternMuster = "([0-9]{2})([0-9]{2})0[0-9]{8}";
    // Between a display tax number and its two-digit state number.
    static constexpr const char* steuernummerLandTrenner = "@";
    // The first four digits of a stored tax number.
    static constexpr int bundesfinanzamtsnummerLaenge = 4;

    // Messages of the tax-number verifier, one per result and one for a
    // display form that cannot be converted.
    static constexpr const char* steuernummerMeldung1001 =
        "Feld '$%1$': Sie haben eine ung\xFCltige Steuernummer angegeben.";
    static constexpr const char* steuernummerMeldung1002 = steuernummerMeldung1001;
    static constexpr const char* steuernummerMeldung1003 = steuernummerMeldung1001;
    static constexpr const char* steuernummerMeldung1004 = steuernummerMeldung1001;
    static constexpr const char* steuernummerMeldung1005 = steuernummerMeldung1001;
    static constexpr const char* steuernummerKonvertierungsMeldung = steuernummerMeldung1001;

    // A tax identification number: eleven digits, matched as a whole.
    static constexpr const char* idNrMuster = "[0-9]{11}";
    // idNrMuster compiled once, on first use.
    static const boost::xpressive::sregex& idNrRegex();
};

inline const boost::xpressive::sregex& VerifierKonstanten::idNrRegex() {
    static const boost::xpressive::sregex regex = boost::xpressive::sregex::compile(idNrMuster);
    return regex;
}

}  // namespace palvexrules_21_0
