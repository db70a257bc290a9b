#include "rules/formats/iface/feldtyp_vordefiniert.h"

#include <stdexcept>

namespace palvexrules_21_0 {

const FeldtypVerifierFactory& FeldtypVerifierFactory::instance() {
    static const FeldtypVerifierFactory factory;
    return factory;
}

const IFeldtypVordefiniert* FeldtypVerifierFactory::createFeldtypVerifier(
    const std::string& typName) const {
    (void)typName;
    throw std::runtime_error("Ung\xFCltiger Vordefinierter Typ");
}

}  // namespace palvexrules_21_0
