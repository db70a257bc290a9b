/*
 * Refuses an external entity by throwing, without looking at its identifiers, so that no input
 * source is ever returned.
 */
#include "rules/engine/reader/externe_entitaeten_sperre.h"

#include <xercesc/sax/SAXException.hpp>

namespace palvexrules_21_0 {

xercesc::InputSource* ExterneEntitaetenSperre::resolveEntity(const XMLCh* const, const XMLCh* const) {
    throw xercesc::SAXException("Externe Entitaeten werden nicht geladen.");
}

}  // namespace palvexrules_21_0
