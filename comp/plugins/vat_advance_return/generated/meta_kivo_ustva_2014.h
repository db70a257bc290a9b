#pragma once
// The meta data of the 2014 return: the data-kind meta object built from the
// generated tables, with the form's allowed characters, assessment-period
// date and (empty) local mandatory-field lists. Also the process-wide field
// format data and the version information of the generated code.

#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_data_validierung.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/meta_datenart_vz_app.h"

namespace palvexrules_21_0 {
class MetaDataValidierungIntern;
class ValidatorFeldData;
}  // namespace palvexrules_21_0

namespace kivo_ustva_2014 {

class Meta_kivo_ustva_2014 : public palvexrules_21_0::IMetaDatenartVZApp {
public:
    Meta_kivo_ustva_2014();
    ~Meta_kivo_ustva_2014() override = default;
    Meta_kivo_ustva_2014(const Meta_kivo_ustva_2014&) = delete;
    Meta_kivo_ustva_2014& operator=(const Meta_kivo_ustva_2014&) = delete;

    const std::set<std::string>& getErlaubteSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const std::vector<palvexrules_21_0::MetaVordruck*>& getVordrucke() const override;
    // The field by unique name or, beginning with "/", by path; null when unknown.
    const palvexrules_21_0::IMetaFeld* getMetaFeld(const std::string& name) const override;
    const palvexrules_21_0::IMetaRegel* getMetaRegel(const std::string& regelName) const override;

    // The validator's view, owned by the data kind.
    palvexrules_21_0::MetaDataValidierungIntern* getMetaDataValidierung() const;
    const palvexrules_21_0::MetaDatenartVZApp& getDatenart() const { return datenart; }

private:
    palvexrules_21_0::MetaDatenartVZApp datenart;
};

// The process-wide meta data, built on the first call; a failed build is
// tried again on the next call.
Meta_kivo_ustva_2014* getMetaInstanz();

// The process-wide field format data, built on the first call; every call
// (re)sets the two labels of "AnlageNBez".
palvexrules_21_0::ValidatorFeldData* getFeldData();

// 1 January 2014.
const boost::gregorian::date* getDatumVeranlagungszeitraum();

// The allowed bytes of field values: 0x0A, 0x0D, 0x20 to 0x7E and 0xA1 to 0xFF.
palvexrules_21_0::Zeichensatz erlaubteZeichen();

// Descriptor values by key, answered without building the meta data.
// Unknown keys throw std::runtime_error.
boost::any getVersionsInfo(const std::string& schluessel);

}  // namespace kivo_ustva_2014
