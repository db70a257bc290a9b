#ifndef KIVO_RULES_META_META_FELD_H
#define KIVO_RULES_META_META_FELD_H

// The meta object of one field: one row of the generated field table as a
// key/value store. It answers the field's own keys, passes the attributes of
// its format definition through under the same key interface, computes the
// length limits of text and enumeration fields, builds its XPath and lists
// the largest index of every XML level above it.

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "rules/engine/iface/identifier.h"
#include "rules/meta/iface/meta_data_validierung.h"
#include "rules/meta/einmal_ermittelter_wert.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_entity.h"

namespace palvexrules_21_0 {

class GepruefteDarstellungsInformation;
class IFormatDefinition;
class IMetaDatenartVZApp;
class IMetaVordruck;
class MetaDataValidierungIntern;
class MetaDatenartVZApp;

// Box or area texts of a field by (first number, second number).
using KennzahlMap = std::map<std::pair<unsigned long, unsigned long>, std::string>;

class MetaFeld : public IMetaFeld {
public:
    // datenart and formatDefinition are not owned. kz and sb hold KennzahlMap
    // values, xpathTemplate and formatKennzeichen texts. The values are moved
    // into the field's store.
    MetaFeld(const IMetaDatenartVZApp* datenart, const IFormatDefinition* formatDefinition,
             std::string name, std::string pfad, const IMetaVordruck* vordruck,
             long maxZeile, boost::any kz, boost::any sb,
             boost::any xpathTemplate, boost::any formatKennzeichen,
             std::string uniqueName, std::string sonderdruck,
             std::string eingefuegtKennzeichen, bool ersteSeiteFeld,
             std::vector<unsigned long> pflichtfeld,
             std::vector<unsigned long> vordruckPflichtfeld,
             std::string vordruckZeilennummer, std::string druckText,
             int validierung);
    ~MetaFeld() override = default;
    MetaFeld(const MetaFeld&) = delete;
    MetaFeld& operator=(const MetaFeld&) = delete;

    const std::set<std::string>& getErlaubteSchluessel() const override;
    const std::string& getName() const override;
    // Computed answers are kept in the field from their first use and
    // returned by reference; they stay valid as long as the field.
    const boost::any& getWert(const std::string& schluessel) const override;
    const std::string& getKZ(unsigned long erste, unsigned long zweite) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const std::string& getSB(unsigned long erste, unsigned long zweite) const override;
    std::string getXPath(unsigned long laufendeNummer, unsigned long zeile) const override;
    std::string konvertiereSteuernummer(const std::string& wert,
                                        const DarstellungsInformation* darstellung, bool richtung,
                                        const IDefdatenSteuernummer* defdaten) const override;

    // Stores "PfadeUndMaxIndices"; run once the data kind's containers exist.
    void setzePfadeUndMaxIndices(const IMetaDatenartVZApp& datenart);
    // The same while the data kind builds itself: it is asked for its
    // containers by path directly, not through a query of its interface.
    void setzePfadeUndMaxIndices(const MetaDatenartVZApp& datenart);
    PfadeUndMaxIndices berechnePfadeUndMaxIndices(const IMetaDatenartVZApp& datenart) const;

    static bool istFormatAttribut(const std::string& schluessel);
    // The four predefined types whose verifiers need the tax-number definition data.
    static bool istKontextFeldtyp(const std::string& feldtyp);

    // The value converted for the target field and checked there; every
    // failure is a std::runtime_error naming the fields.
    std::string pruefeZielwert(const std::string& wert, const IMetaFeld& ziel,
                               const std::string& konvertierungsart, const std::string& konstante,
                               bool negativAufNull) const;
    // The first report of the format check, or "" when the value is valid.
    std::string pruefeFormal(const std::string& wert, const GepruefteDarstellungsInformation& pruefDaten,
                             const IDefdatenSteuernummer* defdaten) const;
    bool pruefeWertImZielfeld(const std::string& wert, const IMetaFeld& ziel) const;
    std::unique_ptr<GepruefteDarstellungsInformation> erzeugePruefDaten(
        const DarstellungsInformation* darstellung) const;
    // The data kind's "VZ" read as atoi does; 2000 without one.
    int getVeranlagungsjahr() const;
    int getAnzeigeLaenge(const DarstellungsInformation& darstellung, const std::string& schluessel) const;

    const IFormatDefinition* getFormatDefinition() const { return formatDefinition; }
    // What the validator view answers about this field, kept here so that a
    // check finds it with the field: asked of the view on first use, once
    // also when several threads ask at the same time.
    const FeldEckdaten& getEckdaten(const MetaDataValidierungIntern& sicht) const;
    // The value as stored, without the computed answers of getWert.
    const boost::any& getGespeichertenWert(const std::string& schluessel) const {
        return werte.getWert(schluessel);
    }

private:
    // The levels of the path that name a container with a largest index, and
    // the field itself with its largest row; findeContainer answers a path
    // prefix with its container or null.
    template <class FindeContainer>
    PfadeUndMaxIndices ebenenMitMaxIndex(FindeContainer findeContainer) const;
    // The data kind as built from tables; a field of another owner (a test
    // double) cannot check or convert and throws std::runtime_error.
    const MetaDatenartVZApp& eigeneDatenart() const;
    std::string feldtyp() const;
    const std::string& pfadName() const;
    boost::any validierung(const std::vector<boost::any>& parameter) const;
    boost::any wertTransformation(const std::vector<boost::any>& parameter) const;
    // Runs the format check on a private empty context; true when it found an error.
    bool formatFehler(const std::string& wert, const IdentifierImpl& feld,
                      const GepruefteDarstellungsInformation& pruefDaten,
                      const IDefdatenSteuernummer* defdaten, std::string* meldung) const;
    const boost::any& laengeAusFormat(const std::string& schluessel) const;
    bool pflichtAbfrage(const std::string& schluessel, const std::vector<boost::any>& parameter) const;
    const std::string& kennzahlText(const std::string& schluessel, unsigned long erste,
                                    unsigned long zweite) const;

    // The computed answers of getWert, each kept from its first use.
    EinmalErmittelterWert minLaengeAntwort;
    EinmalErmittelterWert maxLaengeAntwort;
    EinmalErmittelterWert pflichtfeldAntwort;
    EinmalErmittelterWert vordruckPflichtfeldAntwort;
    const IMetaDatenartVZApp* datenart;
    const IFormatDefinition* formatDefinition;
    MetaEntity werte;
    mutable std::once_flag eckdatenErmittelt;
    mutable FeldEckdaten eckdaten;
};

}  // namespace palvexrules_21_0

#endif
