/*
 * Assembles the checks and enrichments of the return and runs them as one pipeline. The
 * constructor reads the permitted year and kinds from the validator's meta data and adds the steps
 * in their working order: ticket check, comparison across the blocks, the steps for the single
 * block, and last the recipient enrichment. process only hands its arguments to that pipeline.
 * Since construction happens before a payload is seen, steps for all three possible return
 * sections are added.
 */
#include "plugins/vat_advance_return/common/ustva_processing_steps.h"

#include <string>

#include <boost/any.hpp>

#include "kivoyel2/anreichern_empfaenger.h"
#include "kivoyel2/anreichern_kennzahl09.h"
#include "kivoyel2/check_content.h"
#include "kivoyel2/check_eingefuegt_kennzeichen.h"
#include "kivoyel2/check_empfaenger.h"
#include "kivoyel2/check_feldwert.h"
#include "kivoyel2/check_nutzdaten_tickets.h"
#include "kivoyel2/check_sammeldaten.h"
#include "kivoyel2/check_st_nr.h"
#include "kivoyel2/compare_bundesland.h"
#include "kivoyel2/compare_content.h"
#include "kivoyel2/loop_nutzdaten.h"
#include "kivoyel2/nutzdaten_comparisons.h"
#include "kivoyel2/result_codes.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_identifier.h"
#include "kivoyel2/yel_validator.h"
#include "rules/engine/run/zr_validator.h"
#include "rules/meta/iface/meta_datenart_vz_app.h"

namespace kivo::ustva {
namespace {

const std::string USTVA = "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung";
const std::string DAUERFRIST = "/Anmeldungssteuern/Steuerfall/Dauerfristverlaengerung";
const std::string SONDERVORAUSZAHLUNG = "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung";
// The constructor adds section-specific steps by looping over this array, so a further section
// listed here gets the tax number, year and Kz09 steps at once. The three strings must be defined
// above it.
const std::string ABSCHNITTE[] = {USTVA, DAUERFRIST, SONDERVORAUSZAHLUNG};

const char* const VERSION_FALSCH =
    "Element Anmeldungssteuern Attribut version: gueltige Notation: yyyy01. Das Jahr yyyy muss der "
    "Jahresangabe im Steuerfallabschnitt entsprechen.";
const char* const ART_FALSCH =
    "Die im Attribut 'art' des Elements 'Anmeldungssteuern' angegebene Anmeldesteuerart passt nicht zur "
    "Datenart im Transferheader.";

// Every field of a return section lies on the first sheet, in the first row.
yel2::YELIdentifier feld(const std::string& pfad) { return yel2::YELIdentifier(pfad, {1, 1, 1, 1}); }

// boost::any_cast throws bad_any_cast if the entry is not a std::string, and the constructor lets
// that exception pass, so no half-configured pipeline comes into being.
std::string metaText(palvexrules_21_0::IZRValidator& validator, const std::string& schluessel) {
    return boost::any_cast<std::string>(validator.getMetaDaten()->getWert(schluessel));
}

}  // namespace

UStVAProcessingSteps::UStVAProcessingSteps(plugin2::iface::ILogger* logger, palvexrules_21_0::IZRValidator* validator)
    : verarbeitung(logger, "UStVA-Verarbeitung") {
    using namespace yel2;
    // The validator is dereferenced here without a test, so it must not be null, whereas the
    // logger may be. With VZ = 2014, versionen becomes 201401 and jahre becomes 2014 followed by a
    // semicolon.
    const std::string vz = metaText(*validator, "VZ");
    const std::string versionen = vz + "01";
    const std::string arten = metaText(*validator, "Datenart");
    // The year may be absent: the empty item after the separator accepts that.
    const std::string jahre = vz + ";";

    verarbeitung.add(CheckNutzdatenTickets::create(logger));

    // These comparisons concern the blocks of one delivery among each other, with a separate
    // result code for differing states and for differing header versions. They are gathered first
    // and then enter the pipeline as one step.
    auto vergleiche = NutzdatenComparisons::create("UStVA-Sammeldaten-Vergleich", logger);
    vergleiche->add(CompareBundesland::create(logger, code::BUNDESLAND_UNEINHEITLICH));
    vergleiche->add(CompareContent::create(logger, "NutzdatenHeader/@version", &YELDaten::getHeaderVersion,
                                           code::VERSION_UNEINHEITLICH));
    verarbeitung.add(CheckSammeldaten::create(logger, vergleiche));

    // From here on the steps go into block, not into verarbeitung; they take effect through the
    // LoopNutzdaten step that receives block below.
    auto block = NutzdatenProcessingSteps::create(logger);
    block->add(CheckContent::create(logger, "nutzdatenVersion", &YELDaten::getAnmeldungsVersion, versionen, 170,
                                    VERSION_FALSCH));
    block->add(CheckContent::create(logger, "nutzdatenVersion", &YELDaten::getAnmeldungsArt, arten, 150, ART_FALSCH));
    for (const std::string& abschnitt : ABSCHNITTE) block->add(CheckStNr::create(feld(abschnitt + "/Steuernummer"), logger));
    block->add(CheckEmpfaenger::create(logger));
    // A return need not contain all three sections, which is why jahre also accepts an empty year;
    // without that, the steps of the absent sections would object.
    for (const std::string& abschnitt : ABSCHNITTE) {
        block->add(CheckFeldwert::create(logger, feld(abschnitt + "/Jahr"), jahre, Rueckgabecode{code::JAHR_FALSCH}));
    }
    block->add(CheckEingefuegtKennzeichen::create(logger, validator->getMetaDaten()));
    block->add(YelValidator::create(logger, validator));
    // Added after YelValidator, so the rules are run before this enrichment touches Kz09.
    for (const std::string& abschnitt : ABSCHNITTE) block->add(AnreichernKennzahl09::create(logger, feld(abschnitt + "/Kz09")));
    verarbeitung.add(LoopNutzdaten::create(logger, block));

    verarbeitung.add(AnreichernEmpfaenger::create(logger));
}

int UStVAProcessingSteps::process(plugin2::iface::IProcessingContext* context,
                                  plugin2::iface::IDefinitionProvider* definitionen,
                                  plugin2::iface::IProgressCallback* progress, yel2::YelErgebnis& ergebnis) {
    // The code and ergebnis come from the inner pipeline unchanged.
    return verarbeitung.process(context, definitionen, progress, ergebnis);
}

}  // namespace kivo::ustva
