/*
 * Decides from the global variables whether the printout carries the hint, asking in turn for
 * operating mode, print mode and signature. The first that settles the question ends the
 * evaluation. Missing information is logged as an error but does not abort the print.
 */
#include "kivoyel2/print/expressions/bedingung_nicht_fuer_fa_bestimmt.h"

#include <new>
#include <string>

#include "kivoyel2/print/druck_log.h"

namespace kivo::print2 {
namespace {

void fehler(int nummer, const char* text) { druck_log::zeile(druck_log::Stufe::ERROR, __FILE__, nummer, text); }

}  // namespace

Bedingung_nichtFuerFABestimmt::~Bedingung_nichtFuerFABestimmt() = default;

bool Bedingung_nichtFuerFABestimmt::evaluate(FormatState* fs, void*) {
    BaseIntrusivePtr<FormatStateVariables> global;
    if (!getVariables(fs, GUELTIGKEIT_GLOBAL, global)) {
        return false;
    }
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> service;
    if (!getDataSetService(fs, service)) {
        return false;
    }

    std::string betriebsmodus;
    const bool modusBekannt = global->getStringVariable("export.kivoprint.betriebsmodus", betriebsmodus);
    if (modusBekannt && betriebsmodus == "server") {
        return false;
    }
    // Only logs; the evaluation goes on with the print mode. An unknown operating mode with print
    // mode 1 therefore still gives true.
    if (!modusBekannt || betriebsmodus == "unbekannt") {
        fehler(__LINE__,
               "Es liegt keine Information ueber den Betriebsmodus vor - wird ignoriert bzw. es wird davon "
               "ausgegangen, dass fuer FA bestimmt ist");
    }

    int druckmodus = 0;
    // A known print mode other than 2 settles the answer without the signature. Mode 2 and a
    // missing mode both go on to it.
    if (global->getIntVariable(KIVOPRINT2_CONTEXT_PRINT_MODE, druckmodus) && druckmodus != 2) {
        return true;
    }

    std::string signiert;
    if (!global->getStringVariable("export.steuerfall.istSigniert", signiert)) {
        fehler(__LINE__,
               "Es liegt keine Information vor, ob der Steuerfall signiert ist - wird ignoriert bzw. es wird davon "
               "ausgegangen, dass fuer FA bestimmt ist");
        return false;
    }
    return signiert == "ja";
}

BaseObject* AllocatorBedingung_nichtFuerFABestimmt::createInstance() {
    // Gives null instead of throwing when memory runs out, so the result has to be tested.
    return new (std::nothrow) Bedingung_nichtFuerFABestimmt();
}

}  // namespace kivo::print2
