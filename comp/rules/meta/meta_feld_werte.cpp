// The field meta object's value services: the check of one value outside a
// check run, the conversion between display and stored form, the conversion
// for a target field of another data kind and the display lengths.

#include <algorithm>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "rules/engine/daten_impl.h"
#include "rules/engine/ergebnis_facade.h"
#include "rules/engine/exceptions.h"
#include "rules/engine/logger_impl.h"
#include "rules/engine/string_helpers.h"
#include "rules/engine/valid_type.h"
#include "rules/engine/validation_logger.h"
#include "rules/formats/format_definition_datum.h"
#include "rules/formats/format_definition_datum_bereich.h"
#include "rules/formats/iface/darstellungs_information.h"
#include "rules/formats/iface/format_definition.h"
#include "rules/formats/iface/gepruefte_darstellungs_information.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_datenart_vz_app.h"
#include "rules/meta/meta_feld.h"
#include "rules/meta/meta_schluessel.h"
#include "rules/meta/wert_transformation.h"

namespace palvexrules_21_0 {

using namespace feld_schluessel;

namespace {

const char* const zweiterParameterText =
    "Der zweite Parameter muss drei Referencen in der Reihenfolge [String, IMetaFeld, "
    "KonvertierungsInformation] beinhalten.";

std::string textWert(const boost::any& wert) {
    const std::string* text = boost::any_cast<std::string>(&wert);
    return text != nullptr ? *text : std::string();
}

// Set means: the display information names a text ("null" stands for none).
bool gesetzt(const std::string& text) { return text != DarstellungsInformation::nullWert(); }

}  // namespace

bool MetaFeld::istKontextFeldtyp(const std::string& typ) {
    return typ == "Steuernummer" || typ == "Laenderkuerzel" || typ == "Bundesfinanzamtsnummer" ||
           typ == "Bundessteuernummer";
}

const MetaDatenartVZApp& MetaFeld::eigeneDatenart() const {
    const auto* art = dynamic_cast<const MetaDatenartVZApp*>(datenart);
    if (art == nullptr) {
        throw std::runtime_error("Das Feld '" + pfadName() +
                                 "' geh\xF6rt zu keiner Datenart, die Werte pr\xFC" "fen kann.");
    }
    return *art;
}

std::string MetaFeld::feldtyp() const { return textWert(getWert(KEY_Feldtyp)); }

const std::string& MetaFeld::pfadName() const {
    return boost::any_cast<const std::string&>(werte.getWert(KEY_PfadName));
}

int MetaFeld::getVeranlagungsjahr() const {
    const std::string vz = textWert(eigeneDatenart().getWert(datenart_schluessel::KEY_VZ));
    if (vz.empty()) return 2000;
    return std::atoi(vz.c_str());
}

std::unique_ptr<GepruefteDarstellungsInformation> MetaFeld::erzeugePruefDaten(
    const DarstellungsInformation* darstellung) const {
    eigeneDatenart();
    const char trenner = boost::any_cast<char>(getWert(KEY_DezimalTrenner));
    return std::make_unique<GepruefteDarstellungsInformation>(
        trenner, darstellung != nullptr ? *darstellung : DarstellungsInformation(),
        getVeranlagungsjahr());
}

bool MetaFeld::formatFehler(const std::string& wert, const IdentifierImpl& feld,
                            const GepruefteDarstellungsInformation& pruefDaten,
                            const IDefdatenSteuernummer* defdaten, std::string* meldung) const {
    const MetaDataValidierungIntern& sicht = *eigeneDatenart().getMetaDataValidierung();
    if (formatDefinition == nullptr) {
        throw std::runtime_error("Das Feld '" + pfadName() + "' hat keine Formatdefinition.");
    }
    LoggerImpl stumm;
    ValidationLogger logger(&stumm);
    DatenImpl daten;
    ErgebnisFacade ergebnis;
    const FormatKontext kontext(wert, &feld, &ergebnis, false, &pruefDaten, defdaten, &logger,
                                &daten, sicht.isQuelldatenart());
    if (formatDefinition->check(kontext, sicht) != 1) return false;
    if (meldung != nullptr) {
        const auto meldungen = ergebnis.getErgebnisse();
        *meldung = meldungen.empty() ? "Der Wert ist formal ung\xFCltig." : meldungen.front().getText();
    }
    return true;
}

boost::any MetaFeld::validierung(const std::vector<boost::any>& parameter) const {
    if (parameter.empty()) {
        throw std::runtime_error(
            "Unerwarteter Fehler beim Aufruf des internen Schl\xFCssels MetaFeld::KEY_Validierung.");
    }
    const IDefdatenSteuernummer* defdaten =
        parameter.size() > 1 ? boost::any_cast<const IDefdatenSteuernummer*>(parameter[1]) : nullptr;
    const std::string wert = boost::any_cast<std::string>(parameter[0]);
    if (defdaten == nullptr && istKontextFeldtyp(feldtyp())) return ValidType::NICHT_GEPRUEFT;

    const IdentifierImpl feld(pfadName(), std::vector<int>{1, 1}, 1);
    const auto pruefDaten = erzeugePruefDaten(nullptr);
    if (formatFehler(wert, feld, *pruefDaten, defdaten, nullptr)) {
        throw std::runtime_error("Der Wert '" + wert + "' ist f\xFCr das Feld '" + pfadName() +
                                 "' nicht g\xFCltig.");
    }
    return true;
}

std::string MetaFeld::pruefeFormal(const std::string& wert,
                                   const GepruefteDarstellungsInformation& pruefDaten,
                                   const IDefdatenSteuernummer* defdaten) const {
    const IdentifierImpl feld(getName(), std::vector<int>{1, 1}, -2);
    std::string meldung;
    return formatFehler(wert, feld, pruefDaten, defdaten, &meldung) ? meldung : std::string();
}

std::string MetaFeld::konvertiereSteuernummer(const std::string& wert,
                                              const DarstellungsInformation* darstellung,
                                              bool richtung,
                                              const IDefdatenSteuernummer* defdaten) const {
    const auto pruefDaten = erzeugePruefDaten(darstellung);
    const std::string typ = feldtyp();
    const std::string v = wert.empty() ? wert : replaceAll(wert, "\r\n", "\n");
    auto pruefe = [&](const GepruefteDarstellungsInformation& daten) {
        const std::string meldung = pruefeFormal(v, daten, defdaten);
        if (!meldung.empty()) {
            throw FormalUngueltigException(
                "Der Wert '" + v + "' ist mit der gegebenen Darstellungsinformation formal ungueltig: " +
                meldung);
        }
    };
    if (formatDefinition == nullptr) {
        throw std::runtime_error("Das Feld '" + pfadName() + "' hat keine Formatdefinition.");
    }
    if (richtung) {
        // A stored value is checked by the stored-form rules.
        pruefe(*erzeugePruefDaten(nullptr));
        return formatDefinition->convert(v, *pruefDaten, true, defdaten);
    }
    if (typ != "Steuernummer") {
        pruefe(*pruefDaten);
        return formatDefinition->convert(v, *pruefDaten, false, defdaten);
    }
    const std::string intern = formatDefinition->convert(v, *pruefDaten, false, defdaten);
    pruefe(*pruefDaten);
    return !intern.empty() ? intern : formatDefinition->convert(v, *pruefDaten, false, defdaten);
}

std::string MetaFeld::pruefeZielwert(const std::string& wert, const IMetaFeld& ziel,
                                     const std::string& konvertierungsart,
                                     const std::string& konstante, bool negativAufNull) const {
    const std::string zielPfad = textWert(ziel.getWert(KEY_PfadName));
    std::string x;
    try {
        const WertTransformation* transformation = getWertTransformation(feldtyp());
        const Konvertierung konvertierung(parseKonvertierungsart(konvertierungsart), konstante,
                                          negativAufNull);
        x = transformation->konvertiereWert(wert, konvertierung, *this, ziel);
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        throw std::runtime_error("Der Wert '" + wert + "' kann nicht vom Quellfeld '" + pfadName() +
                                 "' ins Zielfeld '" + zielPfad + "' transformiert werden.");
    }
    if (pruefeWertImZielfeld(x, ziel) && !x.empty()) return x;
    throw std::runtime_error("Der Wert '" + x + "' ist f\xFCr das Zielfeld '" + zielPfad +
                             "' nicht g\xFCltig.");
}

bool MetaFeld::pruefeWertImZielfeld(const std::string& wert, const IMetaFeld& ziel) const {
    // A value of a context type is not checked in the target.
    if (istKontextFeldtyp(feldtyp())) return true;
    try {
        ziel.getWertParams(KEY_Validierung, {boost::any(wert)});
    } catch (const std::runtime_error&) {
        return false;
    }
    return true;
}

boost::any MetaFeld::wertTransformation(const std::vector<boost::any>& parameter) const {
    try {
        if (parameter.size() < 5) throw std::invalid_argument(zweiterParameterText);
        const IMetaFeld* ziel = boost::any_cast<const IMetaFeld*>(parameter[1]);
        if (ziel == nullptr) throw std::invalid_argument(zweiterParameterText);
        return pruefeZielwert(boost::any_cast<std::string>(parameter[0]), *ziel,
                              boost::any_cast<std::string>(parameter[2]),
                              boost::any_cast<std::string>(parameter[3]),
                              boost::any_cast<bool>(parameter[4]));
    } catch (const std::runtime_error&) {
        throw;
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception&) {
        throw std::runtime_error(zweiterParameterText);
    }
}

int MetaFeld::getAnzeigeLaenge(const DarstellungsInformation& darstellung,
                               const std::string& schluessel) const {
    const auto pruefDaten = erzeugePruefDaten(&darstellung);
    const bool maximum = schluessel == KEY_MaxLaenge;
    const std::string typ = feldtyp();
    if (typ == "Ja") {
        if (gesetzt(pruefDaten->getWertWahr())) return static_cast<int>(pruefDaten->getWertWahr().size());
        return boost::any_cast<int>(getWert(schluessel));
    }
    if (typ == "JaNein") {
        const std::string& wahr = pruefDaten->getWertWahr();
        const std::string& falsch = pruefDaten->getWertFalsch();
        const std::size_t a = gesetzt(wahr) ? wahr.size() : textWert(getWert(KEY_WertWahr)).size();
        const std::size_t b = gesetzt(falsch) ? falsch.size() : textWert(getWert(KEY_WertFalsch)).size();
        return static_cast<int>(maximum ? std::max(a, b) : std::min(a, b));
    }
    if (typ == "DatumBereich") {
        const auto* bereich = dynamic_cast<const FormatDefinitionDatumBereich*>(formatDefinition);
        if (bereich == nullptr) {
            throw std::runtime_error("Das Feld '" + pfadName() + "' hat keine Datumsbereich-Formatdefinition.");
        }
        return static_cast<int>(
            maximum ? pruefDaten->getMaxLaengeDatumBereich(bereich->getFormat(), bereich->getTrenner())
                    : pruefDaten->getLaengeDatumBereich(bereich->getFormat(), bereich->getTrenner()));
    }
    const auto* datum = dynamic_cast<const FormatDefinitionDatum*>(formatDefinition);
    if (datum == nullptr) {
        throw std::runtime_error("Das Feld '" + pfadName() + "' hat keine Datums-Formatdefinition.");
    }
    return static_cast<int>(maximum ? pruefDaten->getMaxLaengeDatum(datum->getFormat())
                                    : pruefDaten->getLaengeDatum(datum->getFormat()));
}

}  // namespace palvexrules_21_0
