#include "rules/engine/identifier_impl_for_logging.h"

#include "rules/engine/exceptions.h"
#include "rules/engine/feld_schluessel.h"
#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

namespace {

const char* const KONTEXT_STANDARD = "DEFAULT";

std::string pfadNameOderSchluesselName(const FeldSchluessel& schluessel, const IMetaDataValidierung& meta) {
    try {
        return meta.getPfadName(meta.getUniqueName(schluessel.getName()));
    } catch (const FeldInRegelMengeNichtDefiniertException&) {
        return schluessel.getName();
    }
}

}  // namespace

IdentifierImplForLogging::IdentifierImplForLogging(const std::string& name_, const std::vector<int>& indices_,
                                                   int usb_)
    : name(name_), indices(indices_), usb(usb_), kontext(KONTEXT_STANDARD) {}

IdentifierImplForLogging::IdentifierImplForLogging(const FeldSchluessel& schluessel, const IMetaDataValidierung& meta)
    : name(pfadNameOderSchluesselName(schluessel, meta)),
      indices{static_cast<int>(schluessel.getErsteNummer()), static_cast<int>(schluessel.getZweiteNummer())},
      usb(schluessel.istDritteNummerGesetzt() ? static_cast<int>(schluessel.getDritteNummer()) : INDEX_OFFEN),
      kontext(KONTEXT_STANDARD) {}

IIdentifier* IdentifierImplForLogging::clone() const { return new IdentifierImplForLogging(name, indices, usb); }

}  // namespace palvexrules_21_0
