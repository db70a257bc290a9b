#include "kivoyel2/select_list_service.h"

#include <vector>

#include <boost/any.hpp>

#include "kivoyel2/an_der_grenze.h"
#include "kivoyel2/auswahl_listen_schreiber.h"
#include "plugin2/iface/handle.h"
#include "plugin2/iface/logger.h"
#include "rules/engine/run/zr_validator.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_vordruck.h"

namespace kivo::yel2 {
namespace {

const char* const KONSTRUKTOR = "kivo::yel2::SelectListService::SelectListService";
const char* const DESTRUKTOR = "kivo::yel2::SelectListService::~SelectListService";
const char* const GET_SELECT_LIST = "kivo::yel2::SelectListService::getSelectList";

const int ERFOLG = 0;
const int KEINE_AUSWAHLLISTE = 610001008;
const int INTERNER_FEHLER = 610001032;
const int NICHT_GESETZT = -1;

const char* const OFFENE_ENUMERATION = "NichtAbgeschlosseneEnumeration";

// A text value of the meta data; an unset value reads as empty. A value of
// another type fails with the value library's cast error.
std::string text(const boost::any& wert) {
    return wert.empty() ? std::string() : boost::any_cast<std::string>(wert);
}

bool istOffeneEnumeration(const palvexrules_21_0::IMetaFeld& feld) {
    return text(feld.getWert("Feldtyp")) == OFFENE_ENUMERATION;
}

std::vector<std::string> enumerationsWerte(const palvexrules_21_0::IMetaFeld& feld) {
    const boost::any& werte = feld.getWert("EnumerationWerte");
    return werte.empty() ? std::vector<std::string>() : boost::any_cast<std::vector<std::string>>(werte);
}

bool debugAn(plugin2::iface::ILogger* logger) { return logger != nullptr && logger->isDebugEnabled(); }

}  // namespace

SelectListService::SelectListService(palvexrules_21_0::IZRValidator* validator, plugin2::iface::ILogger* logger,
                                     plugin2::iface::IHandle* handle)
    : validator(validator), metaDaten(validator->getMetaDaten()), logger(logger), handle(handle) {
    if (debugAn(logger)) logger->traceConstructorEnter(KONSTRUKTOR);
    if (debugAn(logger)) logger->traceConstructorLeave(KONSTRUKTOR);
}

SelectListService::~SelectListService() {
    if (debugAn(logger)) logger->traceDestructorEnter(DESTRUKTOR);
    delete handle;
    if (debugAn(logger)) logger->traceDestructorLeave(DESTRUKTOR);
}

int SelectListService::getSelectList(const std::string& feld, std::string& ergebnis) {
    // The lists are only ever appended, so cutting back to the length the
    // caller passed restores the caller's text after a failure.
    const std::size_t laengeVorher = ergebnis.size();
    return anDerGrenze(logger, INTERNER_FEHLER, [&] {
        try {
            return erstelleAuswahlListen(feld, ergebnis);
        } catch (...) {
            ergebnis.resize(laengeVorher);
            throw;
        }
    });
}

int SelectListService::erstelleAuswahlListen(const std::string& feld, std::string& ergebnis) const {
    if (debugAn(logger)) logger->traceMethodEnter(GET_SELECT_LIST);
    AuswahlListenSchreiber schreiber(ergebnis);
    const int code = feld.empty() ? sammleAlleListen(schreiber) : sammleListeVon(feld, schreiber);
    schreiber.schreibe();
    if (code != NICHT_GESETZT) return code;
    if (ergebnis.empty()) {
        if (logger != nullptr && logger->isInfoEnabled()) {
            logger->info("Keine Auswahllisten-Daten fuer die angegebene Datenart-Version vorhanden.");
        }
        return KEINE_AUSWAHLLISTE;
    }
    if (debugAn(logger)) logger->traceMethodLeave(GET_SELECT_LIST);
    return ERFOLG;
}

int SelectListService::sammleAlleListen(AuswahlListenSchreiber& schreiber) const {
    const boost::any& eindeutigWert = metaDaten->getWert("Feldnamen_Eindeutig");
    const bool eindeutig = eindeutigWert.empty() || boost::any_cast<bool>(eindeutigWert);
    const std::string namensSchluessel = eindeutig ? "Name" : "PfadName";
    for (const palvexrules_21_0::MetaVordruck* vordruck : metaDaten->getVordrucke()) {
        for (const palvexrules_21_0::IMetaFeld* feld : vordruck->getFelder()) {
            const std::string name = text(feld->getWert(namensSchluessel));
            if (name.empty()) {
                if (logger != nullptr && logger->isErrorEnabled()) {
                    logger->error("Keine Informationen zu Feld Feldkennung gefunden.");
                }
                return INTERNER_FEHLER;
            }
            if (istOffeneEnumeration(*feld)) schreiber.fuegeListeHinzu(name, enumerationsWerte(*feld));
        }
    }
    return NICHT_GESETZT;
}

int SelectListService::sammleListeVon(const std::string& feldName, AuswahlListenSchreiber& schreiber) const {
    const boost::any antwort = metaDaten->getWertParams("MetaFeld", {boost::any(feldName)});
    const palvexrules_21_0::IMetaFeld* feld =
        antwort.empty() ? nullptr : boost::any_cast<const palvexrules_21_0::IMetaFeld*>(antwort);
    if (feld == nullptr) {
        if (logger != nullptr && logger->isInfoEnabled()) {
            logger->info("Keine Informationen zu Feld " + feldName + " gefunden.");
        }
        return KEINE_AUSWAHLLISTE;
    }
    if (istOffeneEnumeration(*feld)) schreiber.fuegeListeHinzu(feldName, enumerationsWerte(*feld));
    return NICHT_GESETZT;
}

}  // namespace kivo::yel2
