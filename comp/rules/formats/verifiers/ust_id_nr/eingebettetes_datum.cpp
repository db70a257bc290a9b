#include "rules/formats/verifiers/ust_id_nr/eingebettetes_datum.h"

#include <boost/lexical_cast.hpp>

#include "rules/formats/iface/datums_muster.h"

namespace palvexrules_21_0 {

// The fixed-width date test throws for a part that is not a number; for a
// VAT identification number that only means the form does not apply.
bool eingebettetesDatumGueltig(const std::string& text, const std::string& muster) {
    try {
        return istGueltigesDatum(text, muster);
    } catch (const boost::bad_lexical_cast&) {
        return false;
    }
}

}  // namespace palvexrules_21_0
