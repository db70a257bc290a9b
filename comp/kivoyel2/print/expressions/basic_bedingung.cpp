/*
 * Gives the template conditions access to the data service and the variable stores and answers
 * common questions about a field. The two getters return false after a fatal log line, and a
 * condition is expected to stop then. The field tests treat a null field as "no" and log at debug
 * level. istSachbereichswechsel builds on both getters and changes no stored state.
 */
#include "kivoyel2/print/expressions/basic_bedingung.h"

#include <string>

#include "kivoyel2/print/druck_log.h"
#include "util/string_utils.h"

namespace kivo::print2 {
namespace {

using druck_log::Stufe;

// The line number has to come from the caller, because __LINE__ written here would name this line
// for every message.
void log(Stufe stufe, int nummer, const std::string& text) { druck_log::zeile(stufe, __FILE__, nummer, text); }

// Only the explicit constructor of Spur writes the entry trace, so returning the object by value
// does not write it twice.
druck_log::Spur spur(const char* operation) { return druck_log::Spur(std::string("Basic_Bedingung::") + operation); }

}  // namespace

Basic_Bedingung::~Basic_Bedingung() = default;

bool Basic_Bedingung::getDataSetService(FormatState* fs, BaseIntrusivePtr<DataSetServiceKivoDataImpl>& service) {
    const auto trace = spur("getDataSetService");
    BaseIntrusivePtr<BaseObject> gefunden;
    if (fs != nullptr) {
        fs->getService(DATA_SET_SERVICE_KIVO_DATA, gefunden);
    }
    // A null fs, an unknown service and a service of another type all leave the pointer empty
    // here, so one test covers the three cases.
    service = dynamicPointerCast<DataSetServiceKivoDataImpl>(gefunden);
    if (!service) {
        log(Stufe::FATAL, __LINE__,
            util::formatString(256,
                               "Kann Service %s zum Zugriff auf KivoData nicht auffinden - Bedingung wird ignoriert",
                               DATA_SET_SERVICE_KIVO_DATA));
        return false;
    }
    trace.ende();
    return true;
}

bool Basic_Bedingung::getVariables(FormatState* fs, int scope, BaseIntrusivePtr<FormatStateVariables>& variablen) {
    const auto trace = spur("getVariables");
    // The order matters: fs is tested before it is used, and the store is tested last because a
    // successful call may still hand out an empty pointer.
    if (fs == nullptr || !fs->getVariables(variablen, scope) || !variablen) {
        log(Stufe::FATAL, __LINE__,
            util::formatString(256,
                               "Kann auf den Variablenspeciher mit Gueltigkeitsbereich %u nicht zugreifen - "
                               "Bedingung wird ignoriert!",
                               static_cast<unsigned>(scope)));
        return false;
    }
    trace.ende();
    return true;
}

bool Basic_Bedingung::hatKennzahl(BaseIntrusivePtr<DataField> feld) {
    if (!feld) {
        log(Stufe::DEBUG, __LINE__, "keine Daten vorhanden");
        return false;
    }
    if (feld->hatKennzahl()) {
        log(Stufe::DEBUG, __LINE__, "eine kennzahl vorhanden ");
        return true;
    }
    // A field without Kennzahl is answered without a log line, unlike a missing field.
    return false;
}

bool Basic_Bedingung::hatMZI_1(BaseIntrusivePtr<DataField> feld) {
    if (!feld) {
        log(Stufe::DEBUG, __LINE__, "keine Daten vorhanden");
        return false;
    }
    // Presence is tested first so that getMzi is asked only when there is a value. A value of 2
    // gives false without a log line.
    if (!feld->hatMzi()) {
        log(Stufe::DEBUG, __LINE__, "kein Mzi");
        return false;
    }
    if (feld->getMzi() == 1) {
        log(Stufe::DEBUG, __LINE__, "Mzi ist 1");
        return true;
    }
    return false;
}

bool Basic_Bedingung::hatUntersachbereich(BaseIntrusivePtr<DataField> feld) {
    if (!feld) {
        log(Stufe::DEBUG, __LINE__, "keine Daten vorhanden");
        return false;
    }
    if (feld->hatUntersachbereich()) {
        log(Stufe::DEBUG, __LINE__, "hat USB");
        return true;
    }
    log(Stufe::DEBUG, __LINE__, "hat kein USB");
    return false;
}

// Compares the current field with the value under CONTEXT_KEY_LETZTER_SB, which is only read here;
// keeping it up to date is left to others, so repeated calls for one field agree. "12" after "11"
// is a change, "11" after "11" is not.
bool Basic_Bedingung::istSachbereichswechsel(FormatState* fs) {
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> service;
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getDataSetService(fs, service) || !getVariables(fs, GUELTIGKEIT_GLOBAL, global)) {
        return false;
    }
    BaseIntrusivePtr<DataField> aktuell;
    if (!service->getAktuellesFeld(aktuell) || !aktuell) {
        log(Stufe::DEBUG, __LINE__, "keine Daten vorhanden");
        return false;
    }
    if (!aktuell->hatSachbereich()) {
        log(Stufe::DEBUG, __LINE__, "Kein aktueller Sachbereich");
        return false;
    }
    std::string letzter;
    if (!global->getStringVariable(CONTEXT_KEY_LETZTER_SB, letzter)) {
        log(Stufe::DEBUG, __LINE__, "Kein vorangangener Sachbereich");
        // The first Sachbereich of a printout has nothing before it and counts as a change.
        return true;
    }
    log(Stufe::DEBUG, __LINE__, util::formatString(128, "Letzter Sachbereich ist=%s", letzter.c_str()));
    if (aktuell->getSachbereich() == letzter) {
        return false;
    }
    log(Stufe::DEBUG, __LINE__,
        util::formatString(128, "Aktueller Sachbereich ist=%s", aktuell->getSachbereich().c_str()));
    return true;
}

}  // namespace kivo::print2
