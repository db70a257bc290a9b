#pragma once
// Entity resolver of the payload reader: a payload is read from the caller's
// buffer alone, so every external entity it declares (a file, a network
// resource) is refused and ends the parse instead of being fetched into a
// field value.

#include <xercesc/sax/EntityResolver.hpp>

namespace palvexrules_21_0 {

class ExterneEntitaetenSperre : public xercesc::EntityResolver {
public:
    // Throws xercesc::SAXException for every entity the parser asks about.
    xercesc::InputSource* resolveEntity(const XMLCh* const publicId, const XMLCh* const systemId) override;
};

}  // namespace palvexrules_21_0
