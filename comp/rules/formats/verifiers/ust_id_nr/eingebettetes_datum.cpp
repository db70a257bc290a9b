#include "rules/formats/verifiers/ust_id_nr/eingebettetes_datum.h"

#include <boost/date_time/gregorian/gregorian.hpp>
#include <boost/lexical_cast.hpp>

#include "util/clock.h"

namespace palvexrules_21_0 {

namespace {

// The two digits at the place of the token, or -1 when the token is absent.
int zweiZiffern(const std::string& text, const std::string& muster, const char* token) {
    const std::size_t stelle = muster.find(token);
    if (stelle == std::string::npos) {
        return -1;
    }
    return boost::lexical_cast<int>(text.substr(stelle, 2));
}

// The latest year not after this year that ends in the two digits.
int vierstelligesJahr(int zweistellig) {
    const int diesesJahr = kivo::util::now().year;
    int jahr = zweistellig + (diesesJahr / 100) * 100;
    if (jahr > diesesJahr) {
        jahr -= 100;
    }
    return jahr;
}

}  // namespace

bool eingebettetesDatumGueltig(const std::string& text, const std::string& muster) {
    if (text.size() != muster.size()) {
        return false;
    }
    try {
        const int tag = zweiZiffern(text, muster, "dd");
        const int monat = zweiZiffern(text, muster, "MM");
        const int jahr = zweiZiffern(text, muster, "yy");
        if (tag < 0 || monat < 0 || jahr < 0) {
            return false;
        }
        if (monat < 1 || monat > 12 || tag < 1) {
            return false;
        }
        const int vierstellig = vierstelligesJahr(jahr);
        const int tageImMonat = boost::gregorian::gregorian_calendar::end_of_month_day(
            static_cast<unsigned short>(vierstellig), static_cast<unsigned short>(monat));
        return tag <= tageImMonat;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
