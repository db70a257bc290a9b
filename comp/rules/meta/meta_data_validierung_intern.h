#ifndef KIVO_RULES_META_META_DATA_VALIDIERUNG_INTERN_H
#define KIVO_RULES_META_META_DATA_VALIDIERUNG_INTERN_H

// The validator's view of a data kind's meta data: identity, allowed
// characters and per-field questions by unique field name. Owned by its data
// kind; the maps belong to the data kind as well.

#include <map>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

class MetaDatenartVZApp;
class MetaFeld;

class MetaDataValidierungIntern : public IMetaDataValidierung {
public:
    MetaDataValidierungIntern(const MetaDatenartVZApp* datenart, char dezimaltrenner,
                              bool unbekannteFelderErlaubt,
                              const std::vector<std::string>* usbIndexFelderNamen, int jahr,
                              const boost::gregorian::date* datum, bool istQuelldatenart,
                              const std::map<std::string, long>* maxUsbNachFeld,
                              const std::map<std::string, std::string>* vordruckNachFeld,
                              const std::map<std::string, long>* maxZeileNachFeld);
    ~MetaDataValidierungIntern() override = default;

    // A set shorter than 256 bits is padded with bytes that are not allowed.
    void setZeichensatz(const Zeichensatz& zeichensatz) override;
    // Always at least 256 bits; no byte is allowed until setZeichensatz runs.
    const Zeichensatz& getZeichensatz() const override;
    bool istErlaubtesZeichen(unsigned char zeichen) const;
    bool isUnbekannteFelderErlaubt() const override;
    const std::vector<std::string>& getUsbIndexFelderNamen() const override;
    const boost::gregorian::date* getDatumVeranlagungszeitraum() const override;
    const std::string& getAnwendung() const override;
    const std::string& getDatenart() const override;
    bool isVZbasiert() const override;
    const std::string& getVZ() const override;
    const std::string& getAppVersion() const override;
    const std::string& getVersion() const override;
    char getDezimaltrenner() const override;
    int getVZZahl() const override;
    bool isHostBasiert() const override;
    const std::string& getPfadName(const std::string& uniqueName) const override;
    const std::string& getUniqueName(const std::string& feldNameOderPfad) const override;
    const PfadeUndMaxIndices& getPfadeUndMaxIndices(const std::string& uniqueName) const override;
    int getValidierung(const std::string& uniqueName) const override;
    bool isQuelldatenart() const override;
    long getMaxUsb(const std::string& uniqueName) const override;
    const std::map<std::string, IFormatDefinition*>& getFormatDefinitionen() const override;
    const std::string& getVordruckName(const std::string& uniqueName) const override;
    bool hatMaxUsb(const std::string& uniqueName) const override;
    long getMaxZeile(const std::string& uniqueName) const override;
    // One lookup of the field; its facts were gathered when the data kind was built.
    FeldEckdaten getFeldEckdaten(const std::string& feldNameOderPfad) const override;

    // This view's answers about the field, each member null where the
    // question fails; the field keeps them.
    FeldEckdaten ermittleEckdaten(const MetaFeld& feld) const;

private:
    const boost::any& feldWert(const std::string& abfrage, const std::string& name,
                               const std::string& schluessel) const;
    [[noreturn]] void nichtDefiniert(const std::string& name) const;

    const MetaDatenartVZApp* datenart;
    char dezimaltrenner;
    Zeichensatz zeichensatz;
    bool unbekannteFelderErlaubt;
    const std::vector<std::string>* usbIndexFelderNamen;
    int jahr;
    const boost::gregorian::date* datum;
    bool quelldatenart;
    const std::map<std::string, long>* maxUsbNachFeld;
    const std::map<std::string, std::string>* vordruckNachFeld;
    const std::map<std::string, long>* maxZeileNachFeld;
};

}  // namespace palvexrules_21_0

#endif
