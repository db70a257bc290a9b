/*
 * Walks through the fields of a block and asks the meta model about each name, by way of a cache
 * that lasts as long as the step. Unknown and marked fields are logged and only raise a flag, so
 * the walk goes on to the end and the flag decides the code. A runtime error from the meta model
 * ends the walk at once. The findings go to the log and the return code; the result object is not
 * touched.
 */
#include "kivoyel2/check_eingefuegt_kennzeichen.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <boost/any.hpp>

#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"
#include "rules/meta/iface/meta_feld.h"
#include "rules/meta/meta_schluessel.h"

namespace kivo::yel2 {

namespace {

// The field's meta object, null when the form has none of that name. A
// value of another type leaves as the meta model's bad_any_cast.
const palvexrules_21_0::IMetaFeld* metaFeld(const palvexrules_21_0::IMetaDatenartVZApp& meta,
                                           const std::string& name) {
    const boost::any antwort =
        meta.getWertParams(palvexrules_21_0::datenart_schluessel::KEY_MetaFeld, {boost::any(name)});
    // An empty any is the model's answer for an unknown name; casting it would throw instead of
    // giving null.
    if (antwort.empty()) {
        return nullptr;
    }
    // any_cast wants the exact stored type, including the const of the pointed-to object.
    return boost::any_cast<const palvexrules_21_0::IMetaFeld*>(antwort);
}

}  // namespace

CheckEingefuegtKennzeichen::CheckEingefuegtKennzeichen(plugin2::iface::ILogger* logger,
                                                       const palvexrules_21_0::IMetaDatenartVZApp* meta)
    : logger_(logger), meta_(meta) {
    // befundFuer dereferences meta_ without a check, so null is refused here.
    if (meta_ == nullptr) {
        throw std::invalid_argument("Die Pruefung der Eingefuegt-Kennzeichen braucht Meta-Informationen");
    }
}

std::shared_ptr<CheckEingefuegtKennzeichen> CheckEingefuegtKennzeichen::create(
    plugin2::iface::ILogger* logger, const palvexrules_21_0::IMetaDatenartVZApp* meta) {
    return std::make_shared<CheckEingefuegtKennzeichen>(logger, meta);
}

CheckEingefuegtKennzeichen::Befund CheckEingefuegtKennzeichen::befundFuer(const std::string& name) {
    const auto bekannt = befunde_.find(name);
    if (bekannt != befunde_.end()) {
        return bekannt->second;
    }
    Befund befund = Befund::ERLAUBT;
    const palvexrules_21_0::IMetaFeld* feld = metaFeld(*meta_, name);
    if (feld == nullptr) {
        befund = Befund::UNBEKANNT;
    } else {
        const std::string& kennzeichen = boost::any_cast<const std::string&>(
            feld->getWert(palvexrules_21_0::feld_schluessel::KEY_EingefuegtKennzeichen));
        // Only these exact values count; an empty mark or "N" leaves the field allowed.
        if (kennzeichen == "J" || kennzeichen == "P") {
            befund = Befund::EINGEFUEGT;
        }
    }
    // Reached only when the model answered. If a read throws, nothing is stored and the next block
    // with that name asks again.
    befunde_.emplace(name, befund);
    return befund;
}

int CheckEingefuegtKennzeichen::process(plugin2::iface::ITransferHeader*, YELDaten& block,
                                        plugin2::iface::IDefinitionProvider*, YelErgebnis&) {
    // The iterator belongs to the caller, and unique_ptr frees it on the early return and on an
    // exception as well.
    std::unique_ptr<palvexrules_21_0::IDatenIterator> it(block.createIterator());
    bool markiert = false;
    for (; it->isGueltig(); it->weiter()) {
        const std::string name = it->getIdentifier().getName();
        try {
            // A cached finding is still logged below, so a later block with the same bad field
            // gets its own line.
            const Befund befund = befundFuer(name);
            if (befund == Befund::UNBEKANNT) {
                if (fehlerAktiv(logger_)) {
                    logger_->error("FEHLER: Unbekanntes Feld \"" + name +
                                   "\" - Meta-Informationen nicht gefunden, evtl. ist der XML-Datensatz nicht "
                                   "korrekt aufgebaut.");
                }
                markiert = true;
            } else if (befund == Befund::EINGEFUEGT) {
                if (fehlerAktiv(logger_)) {
                    logger_->error("FEHLER: Nutzdaten enthalten das Feld \"" + name +
                                   "\" mit dem Eingefuegt-Kennzeichen \"J\" oder \"P\"");
                }
                markiert = true;
            }
        } catch (const std::runtime_error& fehler) {
            // Fields after this one are not examined, and lines already logged for earlier ones
            // remain. bad_any_cast derives from bad_cast, not from runtime_error, so it passes
            // this handler and leaves process.
            if (fehlerAktiv(logger_)) {
                logger_->error("FEHLER: Unerwarteter Fehler beim Zugriff auf die Meta-Informationen zu \"" + name +
                               "\" : " + fehler.what());
            }
            return code::INTERNER_FEHLER;
        }
    }
    return markiert ? code::UNERWARTETE_ELEMENTE : code::OK;
}

}  // namespace kivo::yel2
