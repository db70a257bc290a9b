#pragma once
// Verifier of the predefined type "Steuernummer": a German tax number in its
// 13-digit stored form, checked against the definition data of its federal
// state, and its conversion to and from the state's display form.

#include <string>
#include <utility>

#include <boost/xpressive/xpressive.hpp>

#include "rules/formats/iface/feldtyp_vordefiniert.h"

namespace palvexrules_21_0 {

class SteuernummerVerifier : public IFeldtypVordefiniert {
public:
    // The one instance of the process.
    static const SteuernummerVerifier* getInstance();

    // 0 when valid or when there are no definition data, else 1001 to 1005.
    int pruefe(const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    // Display form followed by "@" and the state number to the stored form.
    std::pair<std::string, std::string> convertToIntern(
        const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    // A valid stored form to display form, "@" and the state number.
    std::pair<std::string, std::string> convertToOberflaeche(
        const std::string& wert, const IDefdatenSteuernummer* defdaten) const override;

    // The check of a value that matches the pattern as a whole. Groups 1 and
    // 2 of the pattern, read together, are the tax-office number that the
    // district and check-digit queries receive (-1 without such groups).
    int pruefeSteuernummer(const std::string& wert, const IDefdatenSteuernummer* defdaten,
                           const boost::xpressive::sregex& muster, bool finanzamtAkzeptiert) const;
};

}  // namespace palvexrules_21_0
