#ifndef KIVO_RULES_META_META_DATENART_VZ_APP_H
#define KIVO_RULES_META_META_DATENART_VZ_APP_H

// The meta object of one data kind for one assessment year and application:
// the root of the form meta model. It owns every container, form page, field
// and rule of its form and the validator's view, and answers key queries,
// field, rule and container lookups and the mandatory-field questions.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/engine/feld_schluessel.h"
#include "rules/engine/iface/identifier.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/meta_entity.h"
#include "rules/meta/meta_lokale_pflicht_info.h"
#include "rules/meta/meta_tabellen.h"

namespace palvexrules_21_0 {

class DatenartBeschreibung;
class IMetaContainer;
class MetaContainer;
class MetaDataValidierungIntern;
class MetaFeld;
class MetaRegel;
class MetaVordruck;
class ValidatorFeldData;
struct FormatTabellenZeile;

// An ordered set of field occurrences named by unique field name.
using IdentifierMenge = std::set<IdentifierImpl>;

class MetaDatenartVZApp : public IMetaDatenartVZApp {
public:
    // Builds the complete model from the generated tables. Rows that refer to
    // a missing form page, container, format definition or field, and
    // duplicate container, field or rule paths, are refused with a
    // std::runtime_error naming the row.
    MetaDatenartVZApp(const DatenartDeskriptor& deskriptor, const FormatTabellenZeile* formatTabelle,
                      const FeldTabellenZeile* const* feldTabellen,
                      const RegelTabellenZeile* const* regelTabellen,
                      const ContainerZeile* containerTabelle,
                      const char* const* applikationsBedingungen, ValidatorFeldData* feldData,
                      const char* const* usbIndexFelderNamen, bool unbekannteFelderErlaubt,
                      const boost::gregorian::date* datum, bool istQuelldatenart,
                      bool istZieldatenart);
    // Builds a transfer source from a description: no containers, form
    // pages or rules; fields without form page, known by number, name and
    // path only. The format table is not read. A null target throws
    // std::runtime_error.
    MetaDatenartVZApp(const DatenartBeschreibung& beschreibung, const IMetaDatenartVZApp* zielDatenart,
                      const FormatTabellenZeile* formatTabelle,
                      const FeldTabellenZeile* const* feldTabellen, ValidatorFeldData* feldData,
                      const boost::gregorian::date* datum, bool istQuelldatenart,
                      bool istZieldatenart);
    ~MetaDatenartVZApp() override;
    MetaDatenartVZApp(const MetaDatenartVZApp&) = delete;
    MetaDatenartVZApp& operator=(const MetaDatenartVZApp&) = delete;

    const std::set<std::string>& getErlaubteSchluessel() const override;
    const std::string& getName() const override;
    const boost::any& getWert(const std::string& schluessel) const override;
    boost::any getWertParams(const std::string& schluessel,
                             const std::vector<boost::any>& parameter) const override;
    const std::vector<MetaVordruck*>& getVordrucke() const override;
    const IMetaFeld* getMetaFeld(const std::string& uniqueName) const override;
    const IMetaRegel* getMetaRegel(const std::string& regelName) const override;
    // The field of a "MetaFeld" query (a unique name or, from "/", a path) or
    // of a "MetaFeldUnique" query; null when there is none. getWertParams
    // answers those queries with it; the formal pass asks it directly.
    const IMetaFeld* getMetaFeldZurAbfrage(const std::string& abfrage, const std::string& name) const;
    // The same field as this data kind's own meta object.
    const MetaFeld* findeMetaFeld(const std::string& abfrage, const std::string& name) const;

    void setLokalePflichtInfos(const LokalePflichtInfos& additivPflichtfeld,
                               const LokalePflichtInfos& additivPflichtmenge,
                               const LokalePflichtInfos& vordruckPflichtfeld,
                               const LokalePflichtInfos& vordruckPflichtmenge);

    MetaDataValidierungIntern* getMetaDataValidierung() const { return validierung.get(); }
    // The field-format data the fields' format definitions come from; not owned.
    ValidatorFeldData* getFeldData() const { return feldData; }

    const IMetaFeld* getMetaFeldUeberPfad(const std::string& pfad) const;
    const IMetaRegel* getMetaRegelUeberPfad(const std::string& pfad) const;
    const IMetaContainer* getMetaContainerUeberPfad(const std::string& pfad) const;
    MetaVordruck* getVordruckUeberName(const std::string& name) const;
    // Throws FeldInRegelMengeNichtDefiniertException for an unknown field and
    // std::runtime_error for a field without form page.
    const std::string& getVordrucknameFuer(const IIdentifier& identifier) const;
    // The field's stored number lists, or an empty value when it holds none.
    boost::any kopierePflichtfeld(const MetaFeld& feld) const;
    boost::any kopiereVordruckPflichtfeld(const MetaFeld& feld) const;
    std::map<std::string, std::string> getWertZuordnung(const std::string& pfad,
                                                        const std::string& wert) const;
    void pruefeNurQuelldatenart(const std::string& schluessel) const;

    // Mandatory occurrence sets (index list n, 0, ... of the field's depth).
    IdentifierMenge sammlePflichtIdentifier() const;
    IdentifierMenge sammleVordruckPflichtIdentifier(const std::string& vordruckName,
                                                    unsigned long nummer, long usb,
                                                    IdentifierMenge& menge) const;
    static bool habenGleichenIndex(const IdentifierMenge& menge);

    IdentifierMenge ermittlePflichtIdentifier(const IdentifierMenge& a) const;
    boost::any bewertePflichtmenge(const IdentifierMenge& a, const IdentifierMenge& b) const;
    bool istPflichtmengeErfuellt(const IdentifierMenge& a, const IdentifierMenge& b) const;
    // True when every occurrence of y is matched by some occurrence of x.
    bool enthaeltAlleIdentifier(const IdentifierMenge& x, const IdentifierMenge& y) const;
    bool enthaeltPflichtfeld(const IdentifierMenge& b) const;
    bool pruefeAdditivPflichtmenge(const IdentifierMenge& b) const;
    bool pruefeVordruckPflichtfeld(const IdentifierMenge& b, const std::string& vordruck) const;
    bool pruefeVordruckPflichtmenge(const IdentifierMenge& b, const std::string& vordruck) const;
    void ergaenzeAdditivPflichtfelder(const IdentifierMenge& b, long usb, IdentifierMenge& ziel) const;
    void ergaenzeAdditivPflichtmengen(const IdentifierMenge& b, long usb, IdentifierMenge& ziel) const;

private:
    // The form page and container of a field or rule path.
    struct Einordnung {
        MetaVordruck* vordruck;
        MetaContainer* container;
    };
    // Refuses a path whose page or container is missing, or that is schonDefiniert.
    Einordnung ordneEin(const std::string& art, const std::string& pfad, bool schonDefiniert) const;
    void leseContainer(const ContainerZeile* containerTabelle);
    void leseFelder(const FeldTabellenZeile* const* feldTabellen);
    void leseFelderOhneVordruck(const FeldTabellenZeile* const* feldTabellen);
    void speichereSchluesselwerte(const DatenartBeschreibung& beschreibung,
                                  const IMetaDatenartVZApp& zielDatenart);
    std::unique_ptr<MetaFeld> leseFeld(const FeldTabellenZeile& zeile, const MetaVordruck* vordruck) const;
    void setzeUsbIndexFelder();
    void leseRegeln(const RegelTabellenZeile* const* regelTabellen);
    std::unique_ptr<MetaRegel> leseRegel(const RegelTabellenZeile& zeile, const MetaVordruck* vordruck) const;
    void sammlePflichtlisten();
    void speichereSchluesselwerte(const DatenartDeskriptor& deskriptor);
    void bildeErlaubteSchluessel();

    boost::any pflichtfeldAbfrage(const std::string& schluessel,
                                  const std::vector<boost::any>& parameter) const;
    boost::any pflichtmengeAbfrage(const std::string& schluessel,
                                   const std::vector<boost::any>& parameter) const;
    const LokalePflichtInfos& lokalePflichtInfos(const std::string& schluessel) const;

    std::string name;
    MetaEntity werte;
    ValidatorFeldData* feldData;
    std::map<std::string, std::unique_ptr<MetaContainer>> containerNachPfad;
    std::vector<const IMetaContainer*> oberContainer;
    std::vector<std::unique_ptr<MetaVordruck>> vordruckBesitz;
    std::vector<MetaVordruck*> vordrucke;
    std::set<std::string> applikationsBedingungen;
    std::vector<std::string> usbIndexFelderNamen;
    std::map<int, const MetaFeld*> felderNachIndex;
    // A field by path or by unique name as this data kind's own object; null when there is none.
    const MetaFeld* feldUeberPfad(const std::string& pfad) const;
    const MetaFeld* feldUeberName(const std::string& uniqueName) const;

    std::map<std::string, std::unique_ptr<MetaFeld>> felderNachPfad;
    std::map<std::string, const MetaFeld*> felderNachName;
    std::map<std::string, std::unique_ptr<MetaRegel>> regelnNachPfad;
    std::map<std::string, const MetaRegel*> regelnNachName;
    std::map<std::string, std::string> pfadNachFeldname;
    std::set<FeldSchluessel> pflichtfeldSchluessel;
    std::map<std::string, const std::vector<const MetaFeld*>> vordruckPflichtfelder;
    std::vector<const MetaFeld*> pflichtfelder;
    bool istQuelldatenart;
    bool istZieldatenart;
    std::map<std::string, std::map<std::string, std::string>> wertZuordnungen;
    std::unique_ptr<MetaDataValidierungIntern> validierung;
    const boost::gregorian::date* datum;
    std::map<std::string, long> maxUsbNachFeld;
    std::map<std::string, std::string> vordruckNachFeld;
    std::map<std::string, long> maxZeileNachFeld;
    std::set<std::string> erlaubteSchluessel;
    bool feldnamenEindeutig;
};

}  // namespace palvexrules_21_0

#endif
