// Construction and destruction of the data-kind meta object.

#include "rules/meta/meta_datenart_vz_app.h"

#include <sstream>
#include <stdexcept>
#include <typeinfo>

#include <boost/lexical_cast.hpp>

#include "rules/engine/datenart_beschreibung.h"
#include "rules/engine/identifier_helpers.h"
#include "rules/engine/string_helpers.h"
#include "rules/formats/iface/validator_feld_data.h"
#include "rules/meta/meta_container.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_feld.h"
#include "rules/meta/meta_regel.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/meta/meta_vordruck.h"

namespace palvexrules_21_0 {

using namespace datenart_schluessel;

namespace {

// Table columns may be null; constructing a std::string from a null pointer is not allowed, so
// null becomes the empty text.
std::string text(const char* wert) { return wert != nullptr ? std::string(wert) : std::string(); }

// Ends construction with a message naming the kind of row and its path. Being noreturn, it lets
// callers use a pointer or iterator right after the check that led here.
[[noreturn]] void tabellenFehler(const std::string& art, const std::string& zeile,
                                 const std::string& grund) {
    throw std::runtime_error("Fehler bei der Erzeugung der Metadaten: " + art + " '" + zeile +
                             "' " + grund);
}

// "1,2" to {1, 2}; the empty text gives no number. An optional sign is
// accepted ("-" negates); anything else is refused by boost::bad_lexical_cast.
std::vector<unsigned long> leseNummernliste(const char* liste) {
    std::vector<unsigned long> nummern;
    if (liste == nullptr || *liste == '\0') return nummern;
    for (const std::string& teil : splitAtChar(liste, ',')) {
        std::string ziffern = teil;
        bool negativ = false;
        // The sign is taken off by hand so that the rest can be checked as plain digits.
        if (!ziffern.empty() && (ziffern[0] == '+' || ziffern[0] == '-')) {
            negativ = ziffern[0] == '-';
            ziffern.erase(0, 1);
        }
        // Refuses a lone sign, blanks and a second sign, for example "+", "1 " or "--1".
        if (ziffern.empty() || ziffern.find_first_not_of("0123456789") != std::string::npos) {
            throw boost::bad_lexical_cast(typeid(std::string), typeid(unsigned long));
        }
        // Digits alone can still be too large for the type; lexical_cast then throws the same
        // exception type as the check above.
        unsigned long nummer = boost::lexical_cast<unsigned long>(ziffern);
        // Negation is unsigned and wraps around: "-1" becomes the largest unsigned long, while
        // "-0" stays 0.
        nummern.push_back(negativ ? 0UL - nummer : nummer);
    }
    return nummern;
}

// An any that is empty or holds another type counts as having no numbers, so no exception can
// arise from the cast.
bool hatNummern(const boost::any& liste) {
    const auto* nummern = boost::any_cast<std::vector<unsigned long>>(&liste);
    return nummern != nullptr && !nummern->empty();
}

// Null or empty text gives no index levels; "0,2" gives {0, 2}. A part that is not a plain int
// raises bad_lexical_cast, which nothing here catches.
std::vector<int> leseIndizes(const char* liste) {
    std::vector<int> indizes;
    if (liste == nullptr || *liste == '\0') return indizes;
    for (const std::string& teil : splitAtChar(liste, ',')) {
        indizes.push_back(boost::lexical_cast<int>(teil));
    }
    return indizes;
}

}  // namespace

// Builds the object from static tables, and the order of steps matters: containers and forms
// first, then fields, then rules, then the lists and key values derived from them. A bad table row
// throws, so no half-filled object is left for use.
MetaDatenartVZApp::MetaDatenartVZApp(
    const DatenartDeskriptor& deskriptor, const FormatTabellenZeile* /*formatTabelle*/,
    const FeldTabellenZeile* const* feldTabellen, const RegelTabellenZeile* const* regelTabellen,
    const ContainerZeile* containerTabelle, const char* const* applikationsBedingungenListe,
    ValidatorFeldData* feldData_, const char* const* usbIndexFelderListe,
    bool unbekannteFelderErlaubt, const boost::gregorian::date* datum_, bool istQuelldatenart_,
    bool istZieldatenart_)
    : werte(&erlaubteSchluesselDatenart()),
      feldData(feldData_),
      istQuelldatenart(istQuelldatenart_),
      istZieldatenart(istZieldatenart_),
      datum(datum_),
      feldnamenEindeutig(deskriptor.feldnamenEindeutig) {
    // Application "A", data kind "B", vz 2020 and zrVersion "1" give the name "A_B_2020_1". If the
    // data kind is not based on a vz, appVersion takes the third place.
    std::ostringstream zusammengesetzt;
    zusammengesetzt << text(deskriptor.anwendung) << "_" << text(deskriptor.datenart) << "_";
    if (deskriptor.vzBasiert) {
        zusammengesetzt << deskriptor.vz;
    } else {
        zusammengesetzt << text(deskriptor.appVersion);
    }
    zusammengesetzt << "_" << text(deskriptor.zrVersion);
    name = zusammengesetzt.str();

    // Must come first, because ordneEin looks up the form and the container of every field and
    // rule row.
    leseContainer(containerTabelle);
    leseFelder(feldTabellen);
    // Needs the fields, since the containers have so far noted only the path of their usb index
    // field.
    setzeUsbIndexFelder();
    // Rules refer to fields by number, so the number map must be complete before they are read.
    leseRegeln(regelTabellen);
    // The list ends with a null pointer; a null list counts as empty.
    for (const char* const* bedingung = applikationsBedingungenListe;
         bedingung != nullptr && *bedingung != nullptr; ++bedingung) {
        applikationsBedingungen.insert(*bedingung);
    }
    // Reads the fields back from the forms, so it has to follow leseFelder.
    sammlePflichtlisten();
    for (const char* const* feld = usbIndexFelderListe; feld != nullptr && *feld != nullptr; ++feld) {
        usbIndexFelderNamen.push_back(*feld);
    }
    // Run only after every child container, field and rule has been added to its container or
    // form.
    for (auto& eintrag : containerNachPfad) eintrag.second->setzeListen();
    for (MetaVordruck* vordruck : vordrucke) vordruck->setzeListen();
    // Stores members such as the field map and the usb index names as key values, so the steps
    // above must have filled them.
    speichereSchluesselwerte(deskriptor);
    // Receives this object and the addresses of its member maps. They must stay where they are for
    // as long as validierung is used, so the object must not be moved.
    validierung = std::make_unique<MetaDataValidierungIntern>(
        this, deskriptor.dezimaltrenner, unbekannteFelderErlaubt, &usbIndexFelderNamen,
        deskriptor.vz, datum, istQuelldatenart, &maxUsbNachFeld, &vordruckNachFeld,
        &maxZeileNachFeld);
    bildeErlaubteSchluessel();
}

// Builds a data kind that has fields but no containers, forms or rules, and takes part of its key
// values from the target data kind.
MetaDatenartVZApp::MetaDatenartVZApp(const DatenartBeschreibung& beschreibung,
                                     const IMetaDatenartVZApp* zielDatenart,
                                     const FormatTabellenZeile* /*formatTabelle*/,
                                     const FeldTabellenZeile* const* feldTabellen,
                                     ValidatorFeldData* feldData_,
                                     const boost::gregorian::date* datum_, bool istQuelldatenart_,
                                     bool istZieldatenart_)
    : werte(&erlaubteSchluesselDatenart()),
      feldData(feldData_),
      istQuelldatenart(istQuelldatenart_),
      istZieldatenart(istZieldatenart_),
      datum(datum_),
      feldnamenEindeutig(false) {
    // Checked before speichereSchluesselwerte, which receives the target by reference.
    if (zielDatenart == nullptr) {
        throw std::runtime_error("Die Quelldatenart '" + beschreibung.getDatenart() +
                                 "' braucht eine Zieldatenart.");
    }
    leseFelderOhneVordruck(feldTabellen);
    speichereSchluesselwerte(beschreibung, *zielDatenart);
    // The maps for usb, form and line limits are passed as well, although reading fields without a
    // form puts nothing into them.
    validierung = std::make_unique<MetaDataValidierungIntern>(
        this, beschreibung.getDezimaltrenner(), false, &usbIndexFelderNamen, beschreibung.getVz(),
        datum, true, &maxUsbNachFeld, &vordruckNachFeld, &maxZeileNachFeld);
    bildeErlaubteSchluessel();
}

// Defined here, where the headers of the classes held by unique_ptr are included; deleting them
// needs the complete types.
MetaDatenartVZApp::~MetaDatenartVZApp() = default;

// Counterpart of leseFelder for fields without a form: it fills the path, number and name maps but
// checks no location and adds the field to no container.
void MetaDatenartVZApp::leseFelderOhneVordruck(const FeldTabellenZeile* const* feldTabellen) {
    for (const FeldTabellenZeile* const* tabelle = feldTabellen;
         tabelle != nullptr && *tabelle != nullptr; ++tabelle) {
        // A table ends at the first row whose pfadName is null; the list of tables ends with a
        // null pointer.
        for (const FeldTabellenZeile* zeile = *tabelle; zeile->pfadName != nullptr; ++zeile) {
            const std::string pfad = zeile->pfadName;
            // emplace would silently drop a second field with the same path, so a duplicate is
            // reported before the field is built.
            if (felderNachPfad.count(pfad) != 0) tabellenFehler("Feld", pfad, "ist mehrfach definiert.");
            std::unique_ptr<MetaFeld> neu = leseFeld(*zeile, nullptr);
            // The plain pointer is taken before the move, because neu is null afterwards and the
            // other maps need the address.
            MetaFeld* feld = neu.get();
            felderNachPfad.emplace(pfad, std::move(neu));
            // The maps treat repeats differently: for a number the first field stays, for a unique
            // name the last one replaces it.
            felderNachIndex.emplace(zeile->validierung, feld);
            felderNachName[text(zeile->uniqueName)] = feld;
        }
    }
}

// Fills the store for a data kind described by a record. Values come from the record, from the
// fields just read and from the target; the rest are set explicitly to empty or false.
void MetaDatenartVZApp::speichereSchluesselwerte(const DatenartBeschreibung& b,
                                                 const IMetaDatenartVZApp& ziel) {
    werte.setWert(KEY_Datenart, b.getDatenart());
    werte.setWert(KEY_LangName, b.getLangName());
    // A vz of 0 means none, and the key is then left unset; getVordrucknameFuer tests for that.
    if (b.getVz() != 0) werte.setWert(KEY_VZ, std::to_string(b.getVz()));
    if (!b.getAppVersion().empty()) werte.setWert(KEY_AppVersion, b.getAppVersion());
    werte.setWert(KEY_VZbasiert, b.isVzBasiert());
    werte.setWert(KEY_Version, b.getVersion());
    werte.setWert(KEY_BranchUrsprung, b.getBranchUrsprung());
    werte.setWert(KEY_Dezimaltrenner, b.getDezimaltrenner());
    // Converts to a map of interface pointers first, because an any can only be read back as
    // exactly the type that was put in.
    std::map<std::string, const IMetaFeld*> felder(felderNachName.begin(), felderNachName.end());
    werte.setWert(KEY_Felder, felder);
    // The record outlives this data kind: the sets hold its identifiers.
    werte.setWert(KEY_ZuordnungQuellfelder, b.getQuellfelder());
    werte.setWert(KEY_ZuordnungReferenzierteQuellfelder, b.getReferenzierteQuellfelder());
    // The loop runs over pointers to the key constants, which avoids copying the strings. The
    // values are read from the target once, at construction; later changes there do not arrive
    // here.
    for (const std::string* kopiert : {&KEY_Anwendung, &KEY_ZRVersion, &KEY_ZRHostname, &KEY_ZRServletname}) {
        werte.setWert(*kopiert, ziel.getWert(*kopiert));
    }
    werte.setWert(KEY_QuellDatenarten, boost::any());
    // Stores only the address, so the target must live at least as long as this object is queried
    // for it.
    werte.setWert(KEY_ZielDatenart, &ziel);
    werte.setWert(KEY_Pflichtfeld, boost::any());
    werte.setWert(KEY_HostBasiert, false);
    for (const std::string* leer : {&KEY_Vordrucke, &KEY_Pflichtmenge, &KEY_ContainerListe, &KEY_MetaRegel,
                                    &KEY_MetaContainer, &KEY_ApplikationsBedingungen, &KEY_MaxAnzahlUSB}) {
        werte.setWert(*leer, boost::any());
    }
    for (const std::string* falsch : {&KEY_Feldnamen_Eindeutig, &KEY_MitOberflaeche, &KEY_Teilgenerierung,
                                      &KEY_Jahressteuer}) {
        werte.setWert(*falsch, false);
    }
}

// Reads the rows in table order. A parent row must precede its children, since the parent is
// looked up among the containers already read.
void MetaDatenartVZApp::leseContainer(const ContainerZeile* tabelle) {
    for (const ContainerZeile* zeile = tabelle; zeile != nullptr && zeile->pfad != nullptr; ++zeile) {
        const std::string pfad = zeile->pfad;
        if (containerNachPfad.count(pfad) != 0) {
            tabellenFehler("Container", pfad, "ist mehrfach definiert.");
        }
        const std::string elternPfad = pfadOhneLetztenTeil(pfad);
        MetaContainer* eltern = nullptr;
        // An empty parent path marks a top-level container, and eltern then stays null.
        if (!elternPfad.empty()) {
            auto gefunden = containerNachPfad.find(elternPfad);
            if (gefunden == containerNachPfad.end()) {
                tabellenFehler("Container", pfad, "liegt in keinem definierten Container.");
            }
            eltern = gefunden->second.get();
        }
        auto container = std::make_unique<MetaContainer>(letzterPfadteil(pfad), pfad,
                                                          zeile->maxIndex, zeile->maxUsb);
        // Kept because container gives up its pointer to the map in the next line; the lists below
        // refer to the object without owning it.
        MetaContainer* neu = container.get();
        containerNachPfad.emplace(pfad, std::move(container));
        // A nested container ends here. Only top-level ones go on to get a form of the same name.
        if (eltern != nullptr) {
            eltern->addContainer(neu);
            continue;
        }
        oberContainer.push_back(neu);
        boost::any maxUsb;
        // The cast to long fixes the type inside the any; leseFelder reads it back with
        // any_cast<long>. A table value of -1 leaves the any empty.
        if (zeile->maxUsb != -1) maxUsb = static_cast<long>(zeile->maxUsb);
        // vordruckBesitz owns the form, while vordrucke lists the same object for lookups.
        vordruckBesitz.push_back(
            std::make_unique<MetaVordruck>(letzterPfadteil(pfad), zeile->maxIndex, maxUsb));
        vordrucke.push_back(vordruckBesitz.back().get());
        // Only the path is noted, as no field exists yet; setzeUsbIndexFelder resolves it later.
        neu->setUsbIndexFeldName(text(zeile->usbIndexFeld));
    }
}

// Finds the place of a field or rule row: the form by the first part of its path, the container by
// the path without its last part. Both pointers in the result are non-null, because a failed
// lookup throws.
MetaDatenartVZApp::Einordnung MetaDatenartVZApp::ordneEin(const std::string& art,
                                                       const std::string& pfad,
                                                       bool schonDefiniert) const {
    MetaVordruck* vordruck = getVordruckUeberName(ersterPfadteil(pfad));
    if (vordruck == nullptr) tabellenFehler(art, pfad, "liegt auf keinem Vordruck.");
    auto container = containerNachPfad.find(pfadOhneLetztenTeil(pfad));
    if (container == containerNachPfad.end()) {
        tabellenFehler(art, pfad, "liegt in keinem definierten Container.");
    }
    // The caller looks in its own map, fields or rules, and passes the result; a wrong location is
    // therefore reported before a duplicate.
    if (schonDefiniert) tabellenFehler(art, pfad, "ist mehrfach definiert.");
    return {vordruck, container->second.get()};
}

// Turns one table row into a field without registering it anywhere. The form may be null, as it is
// for data kinds without forms.
std::unique_ptr<MetaFeld> MetaDatenartVZApp::leseFeld(const FeldTabellenZeile& zeile,
                                                      const MetaVordruck* vordruck) const {
    const std::string pfad = zeile.pfadName;
    const IFormatDefinition* format = nullptr;
    if (feldData != nullptr) {
        auto gefunden = feldData->getFormatMap().find(zeile.formatSatz);
        if (gefunden != feldData->getFormatMap().end()) format = gefunden->second;
    }
    // Covers three cases at once: no feldData, no entry for formatSatz, and an entry whose pointer
    // is null.
    if (format == nullptr) tabellenFehler("Feld", pfad, "hat keine Formatdefinition.");

    KennzahlMap kennzahlen;
    KennzahlMap sachbereiche;
    // The list ends at the first entry in which either text is null.
    for (const KennzahlEintrag* eintrag = zeile.kennzahlen;
         eintrag != nullptr && eintrag->kennzahl != nullptr && eintrag->sachbereich != nullptr;
         ++eintrag) {
        const auto schluessel = std::make_pair(static_cast<unsigned long>(eintrag->ersteNummer),
                                               static_cast<unsigned long>(eintrag->zweiteNummer));
        // Both maps use the same number pair as key, so a kennzahl and its sachbereich can be
        // found together. A repeated pair overwrites the earlier entry.
        kennzahlen[schluessel] = eintrag->kennzahl;
        sachbereiche[schluessel] = eintrag->sachbereich;
    }
    const char kennzeichen = static_cast<char>(zeile.formatKennzeichen);
    // A zero or a blank means no mark and gives the empty text; any other character gives a text
    // of length one.
    const std::string formatKennzeichen =
        (kennzeichen == '\0' || kennzeichen == ' ') ? std::string() : std::string(1, kennzeichen);

    // Only the low byte of ersteSeiteFeld counts: 0x100 gives false, 0x101 gives true. The two
    // number lists are parsed here as well, so a malformed one stops construction with
    // bad_lexical_cast.
    return std::make_unique<MetaFeld>(
        this, format, letzterPfadteil(pfad), pfad, vordruck, static_cast<long>(zeile.maxZeile),
        std::move(kennzahlen), std::move(sachbereiche), std::string(), formatKennzeichen, text(zeile.uniqueName),
        text(zeile.sonderdruck), text(zeile.eingefuegtKennzeichen),
        (zeile.ersteSeiteFeld & 0xFF) != 0, leseNummernliste(zeile.pflichtfeld),
        leseNummernliste(zeile.vordruckPflichtfeld), text(zeile.vordruckZeilennummer),
        text(zeile.druckText), zeile.validierung);
}

// Reads the field rows, places each on its form and in its container, and fills the lookup maps
// that rules, queries and validation use later.
void MetaDatenartVZApp::leseFelder(const FeldTabellenZeile* const* feldTabellen) {
    for (const FeldTabellenZeile* const* tabelle = feldTabellen;
         tabelle != nullptr && *tabelle != nullptr; ++tabelle) {
        for (const FeldTabellenZeile* zeile = *tabelle; zeile->pfadName != nullptr; ++zeile) {
            const std::string pfad = zeile->pfadName;
            const std::string uniqueName = text(zeile->uniqueName);
            const std::string vordruckName = ersterPfadteil(pfad);
            // Done before the field is built, so a misplaced or repeated row is reported without
            // touching any map.
            const Einordnung ort = ordneEin("Feld", pfad, felderNachPfad.count(pfad) != 0);
            MetaVordruck* vordruck = ort.vordruck;

            std::unique_ptr<MetaFeld> neu = leseFeld(*zeile, vordruck);
            MetaFeld* feld = neu.get();
            // From here the map owns the field; the form, the container and the other maps hold
            // plain pointers to it.
            felderNachPfad.emplace(pfad, std::move(neu));
            felderNachIndex.emplace(zeile->validierung, feld);
            vordruck->addFeld(feld);
            felderNachName[uniqueName] = feld;
            // Unlike the name map in the line above, emplace keeps the first path. findeMetaFeld
            // therefore finds the first field of a repeated name when names are declared unique.
            if (feldnamenEindeutig) pfadNachFeldname.emplace(uniqueName, pfad);
            ort.container->addFeld(feld);
            // Only the low byte of the flag is tested, as with ersteSeiteFeld in leseFeld.
            if ((zeile->pflichtFlag & 0xFF) != 0) {
                pflichtfeldSchluessel.insert(FeldSchluessel(uniqueName, 0, 0));
                pflichtfelder.push_back(feld);
            }
            // Receives the whole meta object, so it runs only once the field can be found through
            // the path and name maps.
            feld->setzePfadeUndMaxIndices(*this);
            const boost::any& maxUsb = vordruck->getWert(vordruck_schluessel::KEY_MaxUsb);
            // A form without a limit has an empty any, which is recorded as -1. For a repeated
            // unique name the first entry stays.
            maxUsbNachFeld.emplace(uniqueName, maxUsb.empty() ? -2L : boost::any_cast<long>(maxUsb));
            vordruckNachFeld.emplace(uniqueName, vordruckName);
            maxZeileNachFeld.emplace(uniqueName, static_cast<long>(zeile->maxZeile));
        }
    }
}

// Replaces the noted paths by field pointers, on the top-level containers and on the forms that
// share their names.
void MetaDatenartVZApp::setzeUsbIndexFelder() {
    for (const IMetaContainer* oben : oberContainer) {
        // oberContainer gives only const interface pointers, so the writable container is fetched
        // again by its path. leseContainer entered both, hence at() finds it.
        MetaContainer* container = containerNachPfad.at(
            boost::any_cast<const std::string&>(oben->getWert(container_schluessel::KEY_PfadName))).get();
        const std::string feldName = container->getUsbIndexFeldName();
        // No noted path gives null, and so does a path that matches no field; neither is reported
        // as an error.
        const IMetaFeld* feld = feldName.empty() ? nullptr : getMetaFeldUeberPfad(feldName);
        // The any holds a pointer of the interface type even when it is null, so readers must test
        // the pointer and not whether the any is empty.
        container->setWert(container_schluessel::KEY_USBIndexFeld, feld);
        MetaVordruck* vordruck = getVordruckUeberName(container->getName());
        if (vordruck != nullptr) vordruck->setWert(vordruck_schluessel::KEY_USBIndexFeld, feld);
    }
}

// Builds one rule and translates the field numbers of its row into field pointers and identifiers.
// It changes no map; leseRegeln registers the result.
std::unique_ptr<MetaRegel> MetaDatenartVZApp::leseRegel(const RegelTabellenZeile& zeile,
                                                        const MetaVordruck* vordruck) const {
    const std::string pfad = zeile.pfad;
    // Stays empty if the row has no field groups, which keeps that case apart from a group list
    // without entries.
    boost::any referenzierteFelder;
    if (zeile.feldGruppen != nullptr) {
        ReferenzierteFelder gruppen;
        for (const RegelFeldGruppe* gruppe = zeile.feldGruppen; gruppe->gruppe != nullptr; ++gruppe) {
            std::vector<const IMetaFeld*> felder;
            // A group ends at the first negative number, whereas the identifier list below ends
            // only at -1.
            for (const int* nummer = gruppe->feldNummern; nummer != nullptr && *nummer >= 0; ++nummer) {
                // The number is the value of the field row's validierung column, under which
                // leseFelder stored the field. An unknown one stops construction.
                auto feld = felderNachIndex.find(*nummer);
                if (feld == felderNachIndex.end()) {
                    tabellenFehler("Regel", pfad, "verweist auf die unbekannte Feldnummer " +
                                                      std::to_string(*nummer) + ".");
                }
                felder.push_back(feld->second);
            }
            gruppen.emplace(gruppe->gruppe, felder);
        }
        referenzierteFelder = gruppen;
    }

    // Owned here until the rule takes them over.
    std::vector<std::unique_ptr<IdentifierImpl>> identifier;
    for (const RegelIdentifier* ref = zeile.identifier; ref != nullptr && ref->feldNummer != -1; ++ref) {
        auto feld = felderNachIndex.find(ref->feldNummer);
        if (feld == felderNachIndex.end()) {
            tabellenFehler("Regel", pfad, "verweist auf die unbekannte Feldnummer " +
                                              std::to_string(ref->feldNummer) + ".");
        }
        const std::string& feldPfad = boost::any_cast<const std::string&>(
            feld->second->getWert(feld_schluessel::KEY_PfadName));
        // The identifier carries the path of the field rather than its unique name, and the usb as
        // it stands in the row.
        identifier.push_back(
            std::make_unique<IdentifierImpl>(feldPfad, leseIndizes(ref->indizes), ref->usb));
    }
    // The set holds plain pointers and compares addresses, so two identifiers with equal content
    // both remain in it.
    std::set<const IIdentifier*> referenzierteIdentifier;
    for (const auto& id : identifier) referenzierteIdentifier.insert(id.get());

    auto regel = std::make_unique<MetaRegel>(
        this, text(zeile.name), pfad, vordruck, text(zeile.fehlercode), text(zeile.fehlertext),
        text(zeile.regelart), referenzierteFelder, referenzierteIdentifier, text(zeile.fehlerfeld));
    // Gives up ownership only after the rule exists. If its construction throws, the vector still
    // frees the identifiers; without the release they would be deleted on return while the rule
    // points to them.
    for (auto& id : identifier) id.release();
    return regel;
}

// Works like leseFelder for the rule tables, with a separate duplicate check: a rule may have the
// same path as a field.
void MetaDatenartVZApp::leseRegeln(const RegelTabellenZeile* const* regelTabellen) {
    for (const RegelTabellenZeile* const* tabelle = regelTabellen;
         tabelle != nullptr && *tabelle != nullptr; ++tabelle) {
        for (const RegelTabellenZeile* zeile = *tabelle; zeile->pfad != nullptr; ++zeile) {
            const std::string pfad = zeile->pfad;
            const Einordnung ort = ordneEin("Regel", pfad, regelnNachPfad.count(pfad) != 0);

            std::unique_ptr<MetaRegel> neu = leseRegel(*zeile, ort.vordruck);
            MetaRegel* regel = neu.get();
            regelnNachPfad.emplace(pfad, std::move(neu));
            // A repeated rule name leaves the last rule in this map; the earlier one can still be
            // found by its path.
            regelnNachName[regel->getName()] = regel;
            ort.vordruck->addRegel(regel);
            ort.container->addRegel(regel);
        }
    }
}

// Goes through the fields of each form and sorts those with number lists into the lists that the
// mandatory queries read.
void MetaDatenartVZApp::sammlePflichtlisten() {
    for (MetaVordruck* vordruck : vordrucke) {
        std::vector<const MetaFeld*> seitenPflicht;
        for (const IMetaFeld* eintrag : vordruck->getFelder()) {
            // The forms return interface pointers, but leseFelder adds only MetaFeld objects to
            // them, so the cast holds.
            const MetaFeld* feld = static_cast<const MetaFeld*>(eintrag);
            if (hatNummern(kopierePflichtfeld(*feld))) pflichtfelder.push_back(feld);
            if (hatNummern(kopiereVordruckPflichtfeld(*feld))) seitenPflicht.push_back(feld);
        }
        // Every form gets an entry, even an empty one, under the name by which
        // sammleVordruckPflichtIdentifier looks it up.
        vordruckPflichtfelder.emplace(vordruck->getName(), seitenPflicht);
    }
}

// Fills the store from the descriptor and the collected members. The type put in matters, because
// readers must ask for exactly the same one.
void MetaDatenartVZApp::speichereSchluesselwerte(const DatenartDeskriptor& d) {
    werte.setWert(KEY_Datenart, text(d.datenart));
    werte.setWert(KEY_LangName, text(d.langName));
    // KEY_VZ holds text and is left out for 0, while KEY_VZZahl below holds the number in every
    // case.
    if (d.vz != 0) werte.setWert(KEY_VZ, std::to_string(d.vz));
    if (d.appVersion != nullptr && *d.appVersion != '\0') werte.setWert(KEY_AppVersion, text(d.appVersion));
    // Contains the keys of the fields flagged in the table, gathered by leseFelder with both
    // numbers 0.
    werte.setWert(KEY_Pflichtfeld, pflichtfeldSchluessel);
    std::map<std::string, const IMetaFeld*> felder(felderNachName.begin(), felderNachName.end());
    werte.setWert(KEY_Felder, felder);
    werte.setWert(KEY_VZbasiert, d.vzBasiert);
    werte.setWert(KEY_HostBasiert, d.hostBasiert);
    werte.setWert(KEY_VZZahl, d.vz);
    werte.setWert(KEY_VZFuerDatumsErgaenzung, d.vzFuerDatumsErgaenzung);
    werte.setWert(KEY_Anwendung, text(d.anwendung));
    werte.setWert(KEY_Version, text(d.version));
    werte.setWert(KEY_BranchUrsprung, text(d.branchUrsprung));
    werte.setWert(KEY_ZRVersion, text(d.zrVersion));
    werte.setWert(KEY_Dezimaltrenner, d.dezimaltrenner);
    werte.setWert(KEY_ContainerListe, oberContainer);
    werte.setWert(KEY_ApplikationsBedingungen, applikationsBedingungen);
    // A limit of -1 means none and is stored as an empty any; otherwise the value is stored as
    // long.
    werte.setWert(KEY_MaxAnzahlUSB,
                  d.maxAnzahlUsb == -1 ? boost::any() : boost::any(static_cast<long>(d.maxAnzahlUsb)));
    werte.setWert(KEY_ZRServletname, text(d.zrServletname));
    werte.setWert(KEY_ZRHostname, text(d.zrHostname));
    werte.setWert(KEY_Feldnamen_Eindeutig, d.feldnamenEindeutig);
    werte.setWert(KEY_Teilgenerierung, d.teilgenerierung);
    werte.setWert(KEY_MitOberflaeche, d.mitOberflaeche);
    werte.setWert(KEY_Jahressteuer, d.jahressteuer);
    werte.setWert(KEY_UsbIndexFelderNamen, usbIndexFelderNamen);
    // Keys that belong to source and target data kinds, or are computed by getWertParams, get an
    // explicit empty value here.
    for (const std::string* leer : {&KEY_ZielDatenart, &KEY_QuellDatenarten, &KEY_ZuordnungQuellfelder,
                                    &KEY_ZuordnungReferenzierteQuellfelder,
                                    &KEY_ZuordnungBenoetigteZielFelder, &KEY_EinfuelldatenAusVorjahr}) {
        werte.setWert(*leer, boost::any());
    }
}

// Starts from the full key set and removes what does not suit the data kind. A source keeps
// everything, a target loses three keys, and a data kind that is neither loses six.
void MetaDatenartVZApp::bildeErlaubteSchluessel() {
    erlaubteSchluessel = erlaubteSchluesselDatenart();
    if (istQuelldatenart) return;
    erlaubteSchluessel.erase(KEY_ZuordnungQuellfelder);
    erlaubteSchluessel.erase(KEY_ZuordnungReferenzierteQuellfelder);
    erlaubteSchluessel.erase(KEY_ZuordnungBenoetigteZielFelder);
    // A target keeps the keys that link it to its sources; only a data kind outside such a pairing
    // loses them as well.
    if (istZieldatenart) return;
    erlaubteSchluessel.erase(KEY_QuellDatenarten);
    erlaubteSchluessel.erase(KEY_ZielDatenart);
    erlaubteSchluessel.erase(KEY_ZuordnungEinfuelldaten);
}

// Supplies the four lists that the mandatory queries read through lokalePflichtInfos. The
// constructors do not set them, so this must be called before those queries if the lists are to
// have any effect.
void MetaDatenartVZApp::setLokalePflichtInfos(const LokalePflichtInfos& additivPflichtfeld,
                                              const LokalePflichtInfos& additivPflichtmenge,
                                              const LokalePflichtInfos& vordruckPflichtfeld,
                                              const LokalePflichtInfos& vordruckPflichtmenge) {
    werte.setWert(KEY_AdditivPflichtfeld, additivPflichtfeld);
    werte.setWert(KEY_AdditivPflichtmenge, additivPflichtmenge);
    werte.setWert(KEY_VordruckPflichtfeld, vordruckPflichtfeld);
    werte.setWert(KEY_VordruckPflichtmenge, vordruckPflichtmenge);
}

}  // namespace palvexrules_21_0
