/*
 * Fills the variables of a print template from the tax case, its transfer header, the template
 * parameters and the global store. evaluate is the entry: it fetches the data service, the print
 * data and the global store, throws PrintException when one is missing, and then runs a fixed
 * series of exports. Results go into exports, except for the signed flag and the operating mode,
 * which go into the global store, where a value already present is kept. The exports for sender,
 * taxpayer names, tax office, period and file name are not run by evaluate. The transfer header
 * may be null, and the methods that use it test for that.
 */
#include "kivoyel2/print/fixations/base_fixation2.h"

#include <boost/lexical_cast.hpp>

#include "kivoyel2/finanzamtsdaten.h"
#include "kivoyel2/print/fixations/print_variablen.h"
#include "kivoyel2/yel_daten.h"
#include "plugin2/iface/definition_provider.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/print_daten.h"
#include "plugin2/iface/transfer_header.h"
#include "print2/data_field.h"
#include "print2/print_exception.h"
#include "print2/print_util.h"
#include "util/kivo_date.h"
#include "util/kivo_version.h"
#include "util/string_utils.h"
#include "util/text_conversions.h"

namespace kivo::print2::businesslogic {

namespace v = druckvariablen;
using kivo::plugin2::iface::ILogger;
using kivo::util::formatString;

namespace {

enum class Stufe { Fatal, Error, Warn, Info, Debug };

// One log line through the print framework's logger, whatever its level.
void schreibe(Stufe stufe, int zeile, const std::string& text) {
    // The logger is fetched for each line, and without one the text is dropped. The tags WARN and
    // INFO end in a blank so that all five tags are equally long.
    ILogger* logger = PrintUtil_getLogger();
    if (logger == nullptr) {
        return;
    }
    switch (stufe) {
        case Stufe::Fatal:
            logger->fatal(PrintUtil_getLogString("FATAL", __FILE__, zeile, text));
            break;
        case Stufe::Error:
            logger->error(PrintUtil_getLogString("ERROR", __FILE__, zeile, text));
            break;
        case Stufe::Warn:
            logger->warn(PrintUtil_getLogString("WARN ", __FILE__, zeile, text));
            break;
        case Stufe::Info:
            logger->info(PrintUtil_getLogString("INFO ", __FILE__, zeile, text));
            break;
        case Stufe::Debug:
            logger->debug(PrintUtil_getLogString("DEBUG", __FILE__, zeile, text));
            break;
    }
}

// Entry and exit lines of a traced operation, at debug level. The exit line
// is written on every way out but never lets an exception of the logger out.
class Trace {
public:
    // Only the pointer is kept, so the text must outlive the object; the callers here pass string
    // literals. The object must be a named local, because a temporary would write its exit line at
    // once.
    explicit Trace(const char* name) : name(name) {
        ILogger* logger = PrintUtil_getLogger();
        if (logger != nullptr && logger->isDebugEnabled()) {
            logger->traceMethodEnter(name);
        }
    }
    ~Trace() {
        try {
            // Logger and level are asked again, so entry and exit lines need not come in pairs if
            // the level changes in between.
            ILogger* logger = PrintUtil_getLogger();
            if (logger != nullptr && logger->isDebugEnabled()) {
                logger->traceMethodLeave(name);
            }
        } catch (...) {
        }
    }
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;

private:
    const char* name;
};

// The value of a field through the data service; false when it is absent.
bool lies(const BaseFixation2::DataService& service, const std::string& feldId, std::string& wert) {
    // wert is written only on success. After a false it still holds what an earlier call put
    // there, so callers that reuse one variable may read it only behind a true. A field that
    // exists with an empty value counts as present.
    BaseIntrusivePtr<DataField> feld;
    if (!service || !service->getFeld(feldId, feld)) {
        return false;
    }
    wert = feld->getWert();
    return true;
}

// An absent field and an empty one look the same to the caller, which is enough where only the
// text matters.
std::string wertOderLeer(const BaseFixation2::DataService& service, const std::string& feldId) {
    std::string wert;
    lies(service, feldId, wert);
    return wert;
}

// Returns an empty text when the map is null or lacks the name, so callers can add an optional
// prefix without a test of their own.
std::string parameter(const SimplyTypedMap* params, const std::string& name) {
    std::string wert;
    if (params != nullptr) {
        params->getStringVariable(name, wert);
    }
    return wert;
}

// Builds the variable name from prefix, number and suffix. The number keeps several senders on one
// page apart: number 2 puts a "2" between the two constants.
std::string absenderName(int nummer, const char* suffix) {
    return v::ABSENDER_PRAEFIX + std::to_string(nummer) + suffix;
}

// Passes null on, so that callers need only one test for "no print data" and "no header".
kivo::plugin2::iface::ITransferHeader* kopf(kivo::plugin2::iface::IPrintDaten* printDaten) {
    return printDaten == nullptr ? nullptr : printDaten->getTransferHeader();
}

}  // namespace

BaseFixation2::BaseFixation2() {
    // The umlaut is the single byte E4, which is ISO 8859-1 and not UTF-8, so the texts built from
    // this table carry that encoding. The array counts from 0 and the map from 1, hence the shift
    // by one below.
    const char* const namen[] = {"Januar", "Februar", "M\xE4rz",    "April",   "Mai",      "Juni",
                                 "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
    for (int monat = 1; monat <= 12; ++monat) {
        monatsnamen[monat] = namen[monat - 1];
    }
}

BaseFixation2::~BaseFixation2() { monatsnamen.clear(); }

// exports must not be null, as it is written without a test, while params may be null. The list of
// export variables is not used. The three checks come first, so a failed one leaves exports and
// the global store untouched.
void BaseFixation2::evaluate(FormatState* fs, std::list<std::string> /*exportVariablen*/, SimplyTypedMap* params,
                             SimplyTypedMap* exports) {
    Trace trace("BaseFixation2::evaluate");
    DataService service;
    if (!getDataSetService(fs, service)) {
        throw PrintException("DataSetService nicht vorhanden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
    }
    IPrintDaten* printDaten = service->getPrintDaten();
    if (printDaten == nullptr) {
        throw PrintException(
            "Keine Steuerfalldaten vorhanden. Besteht eine KivoData Anbindung? Klasse nicht funktionsfaehig - "
            "BaseFixation wird abgebrochen",
            __FILE__, __LINE__);
    }
    Globals globals;
    if (!getVariables(fs, GUELTIGKEIT_GLOBAL, globals)) {
        throw PrintException("Keine globalen Variablen gefunden - BaseFixation wird abgebrochen", __FILE__, __LINE__);
    }
    ITransferHeader* transferHeader = kopf(printDaten);

    exportIstSigniert(globals, printDaten);
    exportTestfall(service, exports);
    exportOperatingMode(fs, globals);
    exportFusszeile(printDaten, globals, params, exports);
    // Without a header an empty hash code is passed, which exportHashcode does not export.
    exportHashcode(transferHeader == nullptr ? std::string() : transferHeader->getHashcode(), exports);
    exportUebermittlungszeitpunkt(printDaten, exports);
    // The same routine runs twice, first for the list of required fields and then for the list of
    // optional ones; only the last argument tells exportDataField the difference.
    exportFeldVariablen(fs, params, exports, v::FELDVARIABLEN_FELDIDS, false);
    exportFeldVariablen(fs, params, exports, v::FELDVARIABLEN_FELDIDS_OPTIONAL, true);
    createDebugVariables(fs, exports, v::DEBUG_VARIABLE);
    // Stays 0 when the print mode is not set, and exportDruckmodus then exports "UNKNOWN" and logs
    // an error.
    int druckmodus = 0;
    globals->getIntVariable(KIVOPRINT2_CONTEXT_PRINT_MODE, druckmodus);
    exportDruckmodus(druckmodus, exports);

    // Without a header this is false and the variable becomes "0".
    const bool teilpruefung = transferHeader != nullptr && transferHeader->isTeilpruefung();
    exports->setStringVariable(v::IST_ERSTE_SEITE_DRUCK, teilpruefung ? "1" : "0");
    exports->setStringVariable(v::COPYRIGHT, "");
}

void BaseFixation2::finalize(FormatState* /*fs*/) {}

bool BaseFixation2::exportSteuernummer(IDefinitionProvider* provider, const std::string& steuernummer,
                                       SimplyTypedMap* params, SimplyTypedMap* exports,
                                       const std::string& variablenName) {
    Trace trace("BaseFixation2::exportSteuernummer");
    std::string formatiert;
    // The provider reports success with 0. The null test stands first so that a missing provider
    // ends in the same error line, and in both cases nothing is exported.
    if (provider == nullptr || provider->konvertiereSteuernummer(steuernummer, formatiert) != 0) {
        schreibe(Stufe::Error, __LINE__, "Kann Steuernummer nicht in das laenderspezifische Format konvertieren");
        return false;
    }
    exports->setStringVariable(variablenName, parameter(params, v::PRAEFIX_STEUERNUMMER) + formatiert);
    return true;
}

// The name, address, phone and mail arguments are field ids, looked up in the data service;
// ueberschrift is the text itself. Heading, name, street and town are always exported, even when
// empty, while phone and mail appear only with a value, so that no prefix stands alone on the
// page.
void BaseFixation2::exportAbsenderDatenLieferant(FormatState* fs, SimplyTypedMap* params, SimplyTypedMap* exports,
                                                 int absenderNr, const std::string& ueberschrift,
                                                 const std::string& name, const std::string& strasse,
                                                 const std::string& plz, const std::string& ort,
                                                 const std::string& telefon, const std::string& email) {
    Trace trace("BaseFixation2::exportAbsenderDatenLieferant");
    DataService service;
    if (!getDataSetService(fs, service)) {
        schreibe(Stufe::Error, __LINE__, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
        return;
    }
    const std::string praefixTelefon = parameter(params, v::PRAEFIX_TELEFONNR);
    const std::string praefixEmail = parameter(params, v::PRAEFIX_EMAIL);
    const std::string nameWert = wertOderLeer(service, name);
    const std::string strasseWert = wertOderLeer(service, strasse);
    const std::string plzWert = wertOderLeer(service, plz);
    const std::string ortWert = wertOderLeer(service, ort);
    const std::string telefonWert = wertOderLeer(service, telefon);
    const std::string emailWert = wertOderLeer(service, email);

    // "12345" and "Bonn" give "12345 Bonn"; without a postcode the town stands alone, with no
    // blank before it.
    const std::string plzOrt = plzWert.empty() ? ortWert : plzWert + " " + ortWert;
    exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_UEBERSCHRIFT), ueberschrift);
    exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_NAME), nameWert);
    exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_STRASSE_MIT_HAUSNR), strasseWert);
    exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_PLZORT), plzOrt);
    if (!telefonWert.empty()) {
        exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_TELEFONNR), praefixTelefon + telefonWert);
    }
    if (!emailWert.empty()) {
        exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_EMAIL), praefixEmail + emailWert);
    }
}

// Puts a sender together from single fields and returns false, with nothing exported, when the
// data service is missing or neither first name nor last name exists as a field. The arguments
// from bezeichnung on are field ids. wert is reused throughout and read only directly after a
// successful lies.
bool BaseFixation2::exportAbsender(FormatState* fs, SimplyTypedMap* params, SimplyTypedMap* exports, int absenderNr,
                                   const std::string& ueberschrift, const std::string& bezeichnung,
                                   const std::string& vorname, const std::string& name, const std::string& strasse,
                                   const std::string& hausnummer, const std::string& hausnummerZusatz,
                                   const std::string& plz, const std::string& ort, const std::string& land,
                                   const std::string& auslandsPlz, const std::string& postfach,
                                   const std::string& postfachPlz, const std::string& postfachOrt,
                                   const std::string& grosskundenPlz, const std::string& telefon,
                                   const std::string& email) {
    Trace trace("BaseFixation2::exportAbsender");
    DataService service;
    if (!getDataSetService(fs, service)) {
        schreibe(Stufe::Error, __LINE__, "Absender kann nicht exportiert werden, da kein Zugriff auf Datenfeldservice!");
        return false;
    }
    const std::string praefixTelefon = parameter(params, v::PRAEFIX_TELEFONNR);
    const std::string praefixEmail = parameter(params, v::PRAEFIX_EMAIL);

    std::string wert;
    // Presence decides here and not content: a name field with an empty value is enough to go on.
    const bool mitVorname = !vorname.empty() && lies(service, vorname, wert);
    const bool mitName = !name.empty() && lies(service, name, wert);
    if (!mitVorname && !mitName) {
        return false;
    }

    std::string nameZeile;
    if (lies(service, bezeichnung, wert)) {
        nameZeile += wert + " ";
    }
    if (lies(service, vorname, wert)) {
        nameZeile += wert;
    }
    if (lies(service, name, wert)) {
        // With "Frau", "Anna" and "Berg" the line grows from "Frau " over "Frau Anna" to "Frau
        // Anna Berg". If only the last name exists, trimming removes the blank put before it.
        nameZeile = kivo::util::trim(nameZeile + " " + wert, kivo::util::WHITESPACE);
    }

    std::string strasseZeile;
    if (lies(service, strasse, wert)) {
        strasseZeile += wert;
    }
    if (lies(service, hausnummer, wert)) {
        strasseZeile += " " + kivo::util::normalizeDecimal(wert);
    }
    if (lies(service, hausnummerZusatz, wert)) {
        strasseZeile += " " + wert;
    }

    std::string ortZeile;
    std::string ortWert;
    // Both towns are read before the choice below because several branches need them.
    const bool mitOrt = lies(service, ort, ortWert);
    std::string postfachOrtWert;
    const bool mitPostfachOrt = lies(service, postfachOrt, postfachOrtWert);
    // The first postcode kind that exists wins, in the order domestic, foreign, large customer,
    // post box. With a domestic postcode and a post box both present, the street line stays and
    // the post box is ignored. The country is added only in the foreign branch. When none of the
    // four exists, the town line stays empty even if a town is known.
    if (lies(service, plz, wert)) {
        ortZeile = wert;
        if (mitOrt) {
            ortZeile += " " + ortWert;
        }
    } else if (lies(service, auslandsPlz, wert)) {
        ortZeile = wert;
        if (mitOrt) {
            ortZeile += " " + ortWert;
        }
        if (lies(service, land, wert)) {
            ortZeile += " " + wert;
        }
    } else if (lies(service, grosskundenPlz, wert)) {
        // A large-customer postcode prefers the post box town and falls back to the ordinary one.
        ortZeile = wert;
        if (mitPostfachOrt) {
            ortZeile += " " + postfachOrtWert;
        } else if (mitOrt) {
            ortZeile += " " + ortWert;
        }
    } else if (lies(service, postfach, wert)) {
        // Replaces whatever street and house number were collected above, since the post box takes
        // their place in the address.
        strasseZeile = "Postfach " + wert;
        lies(service, postfachPlz, ortZeile);
        if (mitPostfachOrt) {
            ortZeile += " " + postfachOrtWert;
        } else if (mitOrt) {
            ortZeile += " " + ortWert;
        }
    }

    exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_NAME), nameZeile);
    exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_UEBERSCHRIFT), ueberschrift);
    // The street variable is left out when empty, whereas name, heading and town are always set.
    if (!strasseZeile.empty()) {
        exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_STRASSE_MIT_HAUSNR), strasseZeile);
    }
    exports->setStringVariable(absenderName(absenderNr, v::ABSENDER_PLZORT), ortZeile);

    exportDataField(fs, telefon, exports, absenderName(absenderNr, v::ABSENDER_TELEFONNR), true, praefixTelefon);
    // The id is tested first so that a template without a mail field causes no lookup.
    if (!email.empty()) {
        exportDataField(fs, email, exports, absenderName(absenderNr, v::ABSENDER_EMAIL), true, praefixEmail);
    }
    return true;
}

void BaseFixation2::exportNamenSteuerpflichtige(DataService service, SimplyTypedMap* params,
                                                SimplyTypedMap* exports) {
    Trace trace("BaseFixation2::exportNamenSteuerpflichtige");
    // The parameters hold the ids of the name fields, not the names. Without an id for the first
    // person the method ends silently, even when the second person has one.
    const std::string nachname1 = parameter(params, v::STPFL1_NACHNAME);
    const std::string vorname1 = parameter(params, v::STPFL1_VORNAME);
    const std::string nachname2 = parameter(params, v::STPFL2_NACHNAME);
    const std::string vorname2 = parameter(params, v::STPFL2_VORNAME);
    if (nachname1.empty() && vorname1.empty()) {
        return;
    }
    std::string namen;
    std::string wert;
    if (!nachname1.empty() && lies(service, nachname1, wert)) {
        namen += wert;
    }
    if (!vorname1.empty() && lies(service, vorname1, wert)) {
        namen += " " + wert;
    }
    namen = kivo::util::trim(namen, kivo::util::WHITESPACE);

    // Reached when ids were given but the fields are absent or blank. That is an error unless the
    // parameters mark the name as optional; in both cases nothing is exported and the second
    // person is not read.
    if (namen.empty()) {
        if (parameter(params, v::STPFL_NAME_OPTIONAL) != v::JA) {
            schreibe(Stufe::Error, __LINE__,
                     formatString(512,
                                  "Name(n) fuer Steuerpflichtige(r) nicht exportierbar! Entweder >%s< oder >%s< muss "
                                  "im Nutzdatensatz vorhanden sein.",
                                  nachname1.c_str(), vorname1.c_str()));
        }
        return;
    }
    // Ensures that "und" is written once, before whichever part of the second name comes first.
    // "Berg Anna" with "Berg" and "Paul" becomes "Berg Anna und Berg Paul"; with "Paul" alone it
    // becomes "Berg Anna und Paul".
    bool undGeschrieben = false;
    if (!nachname2.empty() && lies(service, nachname2, wert)) {
        namen += " und " + wert;
        undGeschrieben = true;
    }
    if (!vorname2.empty() && lies(service, vorname2, wert)) {
        namen += (undGeschrieben ? " " : " und ") + wert;
    }
    exports->setStringVariable(v::STEUERNAMEN, kivo::util::trim(namen, kivo::util::WHITESPACE));
}

void BaseFixation2::exportFinanzamtname(IPrintDaten* printDaten, SimplyTypedMap* exports) {
    if (printDaten == nullptr) {
        schreibe(Stufe::Error, __LINE__, "Steuerfall ist nicht gesetzt!");
        return;
    }
    // The cast gives null for a missing block as well as for one of another type, and both end
    // without an export.
    const auto* block = dynamic_cast<const kivo::yel2::YELDaten*>(printDaten->getNutzdatenblock());
    if (block == nullptr) {
        schreibe(Stufe::Error, __LINE__, "Steuerfalldaten liegen nicht im erwarteten Format vor");
        return;
    }
    IDefinitionProvider* provider = printDaten->getDruckHostObjekt();
    // Only recipients of kind "F" are looked up. Another kind, a missing provider and a failed
    // lookup all fall through to the end, where the number is exported in place of the name, so
    // the variable is set in each of these cases.
    if (block->getEmpfaengerId() == "F" && provider != nullptr) {
        kivo::yel2::Finanzamtsdaten daten;
        if (provider->getFinanzamtsdaten(block->getEmpfaenger(), &daten, 0) == 0) {
            std::string name = daten.getFinanzamtName();
            if (!daten.getFinanzamtNameZusatz().empty()) {
                name += " " + daten.getFinanzamtNameZusatz();
            }
            exports->setStringVariable(v::FINANZAMTNAME, name);
            return;
        }
    }
    schreibe(Stufe::Error, __LINE__,
             formatString(128, "Kann Namen fuer Finanzamt mit Nr=%s nicht ermitteln - vermerke Nummer",
                          block->getEmpfaenger().c_str()));
    exports->setStringVariable(v::FINANZAMTNAME, block->getEmpfaenger());
}

// Turns a period code into text and puts the year behind it: an empty code gives "Kalenderjahr
// 2020", "03" gives the third month, and "42" gives "2. Kalendervierteljahr 2020" because 42 - 40
// is 2. The result is true on every normal return, also when the code could not be resolved.
bool BaseFixation2::exportiereVeranlagungszeitraumMonatQuartalJahr(SimplyTypedMap* exports,
                                                                   const std::string& variablenName,
                                                                   const std::string& jahr,
                                                                   const std::string& zeitraum) {
    Trace trace("BaseFixation2::exportiereVeranlagungszeitraumMonatQuartalJahr");
    std::string text;
    if (zeitraum.empty()) {
        text = "Kalenderjahr";
    } else {
        // The code must be a decimal number; for other text boost::bad_lexical_cast leaves this
        // method.
        const int nummer = boost::lexical_cast<int>(zeitraum);
        const auto monat = monatsnamen.find(nummer);
        if (monat != monatsnamen.end()) {
            text = monat->second;
        } else if (nummer >= 41 && nummer <= 44) {
            text = std::to_string(nummer - 40) + ". Kalendervierteljahr";
        } else {
            // A number such as 13 is neither month nor quarter. It is logged, text stays empty,
            // and the year is exported without a period.
            schreibe(Stufe::Error, __LINE__,
                     formatString(512, "Quartal/Monat im Veranlagungszeitraum nicht aufloesbar: %s - wird ignoriert",
                                  zeitraum.c_str()));
        }
    }
    exports->setStringVariable(variablenName, text + " " + jahr);
    return true;
}

void BaseFixation2::exportAusgabeDateiname(ITransferHeader* transferHeader, const std::string& jahr,
                                           const std::string& steuernummer, SimplyTypedMap* exports) {
    // The parts are joined without separators, so any separator has to come with the header's
    // part: "2020", "_ABC_" and "123" give "2020_ABC_123.pdf", and a preview gives
    // "2020_ABC_123_Preview.pdf". Without a header only year and tax number remain.
    std::string name = jahr;
    if (transferHeader != nullptr) {
        name += transferHeader->getDateinamenteil();
    }
    name += steuernummer;
    if (transferHeader != nullptr && transferHeader->isVorschau()) {
        name += "_Preview";
    }
    exports->setStringVariable(v::AUSGABE_DATEINAME, name + ".pdf");
}

void BaseFixation2::exportUnterfallart(const std::string& unterfallart, SimplyTypedMap* exports) {
    exports->setStringVariable(v::UNTERFALLART, unterfallart);
}

bool BaseFixation2::istSteuerfallSigniert(IPrintDaten* printDaten) {
    Trace trace("BaseFixation2::istSteuerfallSigniert");
    if (printDaten == nullptr) {
        // The literal is split after \xFC because a hex escape takes in all hex digits that
        // follow, and the "be" of the next word would be read as part of it.
        schreibe(Stufe::Fatal, __LINE__, "Kein Steuerfall \xFC" "bergeben!");
        throw PrintException("Kein Steuerfall \xFC" "bergeben! - Abbruch.", __FILE__, __LINE__);
    }
    const ITransferHeader* transferHeader = kopf(printDaten);
    const std::string versandart = transferHeader == nullptr ? std::string() : transferHeader->getVersandart();
    schreibe(Stufe::Debug, __LINE__, formatString(256, "Steuerfall Versandart: %s", versandart.c_str()));
    // Missing print data is an exception, but a missing header merely counts as not signed.
    return transferHeader != nullptr && transferHeader->isSigniert();
}

// k1 to k5 are parameter names, and the two flags pick one description: both set gives k1, only
// the first k2, only the second k3, none k4. The line from k5 is exported only when the first flag
// is not set; otherwise that variable is not touched.
void BaseFixation2::exportUnterschriftsblock(bool erstesFlag, bool zweitesFlag, const std::string& k1,
                                             const std::string& k2, const std::string& k3, const std::string& k4,
                                             const std::string& k5, SimplyTypedMap* params,
                                             SimplyTypedMap* exports) {
    Trace trace("BaseFixation2::istSteuerfallSigniert");
    if (erstesFlag) {
        exports->setStringVariable(v::UNTERSCHRIFT_BESCHREIBUNG, parameter(params, zweitesFlag ? k1 : k2));
        return;
    }
    const std::string linie = parameter(params, k5);
    exports->setStringVariable(v::UNTERSCHRIFT_BESCHREIBUNG, parameter(params, zweitesFlag ? k3 : k4));
    exports->setStringVariable(v::UNTERSCHRIFT_LINIE, linie);
}

void BaseFixation2::exportOperatingMode(FormatState* fs, Globals& globals) {
    Trace trace("BaseFixation2::exportOperatingMode");
    DataService service;
    if (!getDataSetService(fs, service)) {
        throw PrintException("DataSetService nicht vorhanden - exportOperatingMode wird abgebrochen", __FILE__,
                             __LINE__);
    }
    // A mode already in the global store is kept, so repeated calls neither change it nor run the
    // setup again.
    if (globals->hasVariable(v::KIVOPRINT_BETRIEBSMODUS)) {
        return;
    }
    std::string text;
    if (!globals->getStringVariable(v::HOST_BETRIEBSMODUS, text)) {
        schreibe(Stufe::Error, __LINE__,
                 formatString(1024, "Betriebsmodus per Variable %s NICHT angegeben - Annahme: Client-Betrieb",
                              v::HOST_BETRIEBSMODUS));
        // The mode is stored before the setup method runs, so the setup can already read it. The
        // same order holds in the branches below.
        globals->setStringVariable(v::KIVOPRINT_BETRIEBSMODUS, v::CLIENT);
        setupClientMode(globals);
        return;
    }
    int nummer = 0;
    try {
        nummer = boost::lexical_cast<int>(text);
    } catch (const boost::bad_lexical_cast&) {
        // Text that is not a number is treated like an unknown mode, and the error line below then
        // shows 0.
        nummer = 0;
    }
    std::string modus;
    if (nummer == 1) {
        modus = v::SERVER;
        globals->setStringVariable(v::KIVOPRINT_BETRIEBSMODUS, modus);
        setupServerMode(globals);
    } else if (nummer == 2) {
        modus = v::CLIENT;
        globals->setStringVariable(v::KIVOPRINT_BETRIEBSMODUS, modus);
        setupClientMode(globals);
    } else {
        // An unknown mode is stored as well, but neither setup method runs.
        modus = v::UNBEKANNT;
        globals->setStringVariable(v::KIVOPRINT_BETRIEBSMODUS, modus);
        schreibe(Stufe::Error, __LINE__, formatString(256, "Unbekannter Betriebsmodus von kivoprint: %d", nummer));
    }
    schreibe(Stufe::Info, __LINE__, formatString(1024, "KivoPrint Betriebsmodus: %s", modus.c_str()));
}

void BaseFixation2::exportFusszeile(IPrintDaten* printDaten, Globals& /*globals*/, SimplyTypedMap* params,
                                    SimplyTypedMap* exports) {
    Trace trace("BaseFixation2::exportFusszeile");
    const ITransferHeader* transferHeader = kopf(printDaten);
    // The footer variable is set only when there is a text; the program version is exported in
    // every case.
    if (transferHeader != nullptr && !transferHeader->getFusstext().empty()) {
        exports->setStringVariable(v::FUSSTEXT, transferHeader->getFusstext());
    }
    exports->setStringVariable(v::PROGRAMMVERSION,
                               parameter(params, v::PRAEFIX_PROGRAMMVERSION) + formatiereZahl(kivo::util::createProductVersion()->toString()));
}

void BaseFixation2::setupClientMode(Globals& /*globals*/) { Trace trace("BaseFixation2::setupClientMode"); }

void BaseFixation2::setupServerMode(Globals& /*globals*/) { Trace trace("BaseFixation2::setupServerMode"); }

std::string BaseFixation2::formatiereZahl(const std::string& text) {
    // Commas become dots before blanks are removed: "10, 2, 3" turns into "10. 2. 3" and then into
    // "10.2.3".
    return kivo::util::replaceAll(kivo::util::replaceAll(text, ",", "."), " ", "");
}

void BaseFixation2::exportHashcode(const std::string& hashcode, SimplyTypedMap* exports) {
    if (!hashcode.empty()) {
        exports->setStringVariable(v::HASHCODE, hashcode);
    }
}

void BaseFixation2::exportUebermittlungszeitpunkt(IPrintDaten* printDaten, SimplyTypedMap* exports) {
    if (printDaten == nullptr) {
        schreibe(Stufe::Error, __LINE__, "Steuerfall ist nicht gesetzt!");
        return;
    }
    const ITransferHeader* transferHeader = kopf(printDaten);
    const std::string zeitpunkt =
        transferHeader == nullptr ? std::string() : transferHeader->getUebermittlungszeitpunkt();
    // No transmission time is normal, for instance without a header, so it is noted only at debug
    // level and neither variable is set.
    if (zeitpunkt.empty()) {
        schreibe(Stufe::Debug, __LINE__, "Uebermittlungszeitpunkt nicht gesetzt!");
        return;
    }
    kivo::util::KivoDate datum;
    kivo::util::KivoDate::parseTimestamp(zeitpunkt, datum);
    // Date and time are formatted and tested separately, so one can be exported without the other.
    const std::string tag = datum.format("%d.%m.%Y");
    if (!tag.empty()) {
        exports->setStringVariable(v::UEBERMITTLUNG_DATUM, tag);
    }
    const std::string zeit = datum.format("%H:%M:%S");
    if (!zeit.empty()) {
        exports->setStringVariable(v::UEBERMITTLUNG_ZEIT, zeit);
    }
}

// Exports the fields listed under propertyName, each under a variable name that the field's own
// data item supplies. Unlike evaluate it returns when service, print data or global store is
// missing, so that debugging aids do not stop a print.
void BaseFixation2::createDebugVariables(FormatState* fs, SimplyTypedMap* exports, const std::string& propertyName) {
    Trace trace("BaseFixation2::createDebugVariables");
    DataService service;
    if (!getDataSetService(fs, service)) {
        return;
    }
    if (service->getPrintDaten() == nullptr) {
        schreibe(Stufe::Fatal, __LINE__,
                 "Keine Steuerfalldaten vorhanden. Besteht eine KivoData Anbindung? Klasse nicht funktionsfaehig!");
        return;
    }
    Globals globals;
    if (!getVariables(fs, GUELTIGKEIT_GLOBAL, globals)) {
        return;
    }
    int druckmodus = 0;
    globals->getIntVariable(KIVOPRINT2_CONTEXT_PRINT_MODE, druckmodus);
    // Mode 3 is the one exportDruckmodus calls "DEBUG". An unset mode stays 0 and ends here too.
    if (druckmodus != 3) {
        schreibe(Stufe::Debug, __LINE__,
                 "Debug-Variablen wurden nicht gesetzt, da diese Funktionalitaet nur im Druckmodus >DEBUG< moeglich "
                 "ist!");
        return;
    }
    for (int i = 1;; ++i) {
        BaseIntrusivePtr<DataField> feld;
        // The numbering must start at 1 and have no gaps, because the first missing number ends
        // the loop: with .1, .2 and .4 present, .4 is not reached. Fields that are present but
        // unusable are logged and skipped.
        if (!service->getFeld(propertyName + "." + std::to_string(i), feld)) {
            return;
        }
        const auto* itemFeld = dynamic_cast<const DataItemDataField*>(feld.get());
        if (itemFeld == nullptr) {
            schreibe(Stufe::Error, __LINE__,
                     "Fehler: aufruf mit DataField, das keine DataItem ist! Dieser Iterator kann nur mit dem neuen "
                     "Data API benutzt werden!");
            continue;
        }
        const BaseIntrusivePtr<AbstractDataItem> item = itemFeld->getDataItem();
        std::string variablenName;
        // The property's value is the name of the variable to set, and the field's value becomes
        // its content.
        if (item && item->getPropertyWert(propertyName, variablenName)) {
            exports->setStringVariable(variablenName, feld->getWert());
        } else {
            const std::string beschreibung = item ? item->getBeschreibung() : feld->getKennung();
            schreibe(Stufe::Error, __LINE__,
                     formatString(256,
                                  "Bei Feld mit ID >%s< ist die Eigenschaft >%s< nicht gesetzt. Konnte Wert nicht "
                                  "laden - Feld wird ignoriert",
                                  propertyName.c_str(), beschreibung.c_str()));
        }
    }
}

void BaseFixation2::exportIstSigniert(Globals& globals, IPrintDaten* printDaten) {
    Trace trace("BaseFixation2::exportIstSigniert");
    BaseFixation2 frisch;
    // The qualified call on a plain BaseFixation2 uses this class's own test, whatever a derived
    // class does in its version. It runs before the check for an existing value, so missing print
    // data throws even when the flag is already set.
    const bool signiert = frisch.BaseFixation2::istSteuerfallSigniert(printDaten);
    std::string vorhanden;
    // The first value wins: a flag set earlier is logged and kept, even if it differs from the
    // result just found.
    if (globals->hasVariable(v::IST_SIGNIERT)) {
        globals->getAsText(v::IST_SIGNIERT, vorhanden);
        schreibe(Stufe::Info, __LINE__, formatString(1024, "Ausdruck gilt bereits als signiert: %s", vorhanden.c_str()));
        return;
    }
    const ITransferHeader* transferHeader = kopf(printDaten);
    const std::string versandart = transferHeader == nullptr ? std::string() : transferHeader->getVersandart();
    schreibe(Stufe::Info, __LINE__, formatString(256, "Steuerfall Versandart: %s", versandart.c_str()));
    if (signiert) {
        globals->setStringVariable(v::IST_SIGNIERT, v::JA);
        schreibe(Stufe::Info, __LINE__, "Ausdruck gilt als signiert");
    } else {
        globals->setStringVariable(v::IST_SIGNIERT, v::NEIN);
        schreibe(Stufe::Info, __LINE__, "Ausdruck gilt als nicht signiert");
    }
}

void BaseFixation2::exportTestfall(DataService service, SimplyTypedMap* exports) {
    Trace trace("BaseFixation2::exportTestfall");
    // A missing service, missing print data and a missing header are all reduced to null here.
    // Then neither the marker nor the test flag is exported, so a template cannot take the case
    // for a real one by a "no" that nobody determined.
    const ITransferHeader* transferHeader = service ? kopf(service->getPrintDaten()) : nullptr;
    if (transferHeader == nullptr) {
        schreibe(Stufe::Error, __LINE__, "Steuerfall ist nicht gesetzt!");
        return;
    }
    exports->setStringVariable(v::TESTMERKER, transferHeader->getTestmerker());
    schreibe(Stufe::Debug, __LINE__, formatString(512, "Testmerker: %s", transferHeader->getTestmerker().c_str()));
    schreibe(Stufe::Debug, __LINE__, formatString(512, "Hersteller: %s", transferHeader->getHerstellerId().c_str()));
    if (transferHeader->isTestfall()) {
        schreibe(Stufe::Debug, __LINE__, "Steuerfall ist ein Testfall");
        exports->setStringVariable(v::IST_TESTFALL, v::JA);
    } else {
        schreibe(Stufe::Debug, __LINE__, "Steuerfall ist kein Testfall");
        exports->setStringVariable(v::IST_TESTFALL, v::NEIN);
    }
}

void BaseFixation2::exportDruckmodus(int druckmodus, SimplyTypedMap* exports) {
    struct Zeile {
        int modus;
        const char* name;
        const char* hinweis;
    };
    static const Zeile TABELLE[] = {
        {0, "UNKNOWN", "Unbekannter Druckmodus"},
        {1, "PREVIEW", "*** Entwurf ***"},
        {2, "LIVE", " "},
        {3, "DEBUG", "*** Debugversion ***"},
    };
    // Mode 0 is a listed mode and gets its own texts, but is logged as an error too. A number
    // outside the table, such as 7, falls out of the loop and is exported as "UNGUELTIG", so both
    // variables are set on every way.
    for (const Zeile& zeile : TABELLE) {
        if (zeile.modus == druckmodus) {
            exports->setStringVariable(v::DRUCKMODUS, zeile.name);
            exports->setStringVariable(v::DRUCKMODUS_HINWEIS, zeile.hinweis);
            if (druckmodus == 0) {
                schreibe(Stufe::Error, __LINE__, "Unbekannter Druckmodus");
            }
            return;
        }
    }
    exports->setStringVariable(v::DRUCKMODUS, "UNGUELTIG");
    exports->setStringVariable(v::DRUCKMODUS_HINWEIS, "Ungueltiger Druckmodus");
    schreibe(Stufe::Error, __LINE__, "Ungueltiger Druckmodus");
}

void BaseFixation2::exportFeldVariablen(FormatState* fs, SimplyTypedMap* params, SimplyTypedMap* exports,
                                        const std::string& listenParameter, bool optional) {
    Trace trace("BaseFixation2::exportFeldVariablen");
    std::string liste;
    // A template without this parameter simply has no such fields, so nothing is logged.
    if (params == nullptr || !params->getStringVariable(listenParameter, liste)) {
        return;
    }
    const std::string praefix = parameter(params, v::PRAEFIX_FELDVARIABLEN);
    std::vector<std::string> feldIds;
    PrintUtil_splitStringX(liste, ",", feldIds);
    for (const std::string& feldId : feldIds) {
        // The variable name is the prefix followed by the field id: prefix "x_" and list "a,b" ask
        // for x_a and x_b. The id serves both for the lookup and for the name.
        exportDataField(fs, feldId, exports, praefix + feldId, optional, "");
    }
}

}  // namespace kivo::print2::businesslogic
