/*
 * Implements the plug-in's data-processing service: it reads a request's user data, processes the
 * request into a result document and prints it. The three working operations run their work inside
 * anDerGrenze, which turns an exception into the operation's own failure code, so none reaches the
 * host. Processing steps are created at the first request and kept, while the collector for
 * results is new for each one. Validator and page template are borrowed pointers from the
 * constructor, used by both processing and printing or by printing alone.
 */
#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"

#include <memory>

#include "kivoyel2/an_der_grenze.h"
#include "kivoyel2/print/expressions/bedingung_nicht_fuer_fa_bestimmt.h"
#include "kivoyel2/print/iterators/basic_iterator_attendant.h"
#include "kivoyel2/print/iterators/property_publisher_attendant.h"
#include "kivoyel2/print/print_utils.h"
#include "kivoyel2/read_nutzdaten.h"
#include "kivoyel2/result_codes.h"
#include "kivoyel2/yel_ergebnis.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/processing_context.h"
#include "plugin2/iface/transfer_header.h"
#include "plugins/vat_advance_return/common/ustva_processing_steps.h"
#include "plugins/vat_advance_return/common/ustva_vorbereitung.h"
#include "print2/object_allocator.h"
#include "print2/print_engine.h"

namespace kivo::ustva {

using namespace kivo::plugin2::iface;

namespace {
// Answer of the two optional operations, whatever their arguments are.
const int NICHT_ANGEBOTEN = 610001018;
// Answer of readNutzdaten when an exception ends the reading.
const int NICHT_LESBAR = 610301006;
// Answer of drucke when there is no engine or an exception ends the printing.
const int DRUCK_FEHLGESCHLAGEN = 610001001;

// The print classes the page template names, each under "Allocator" and its
// class name.
struct DruckKlasse {
    // The name is what the allocator is registered under; the function creates a new allocator on
    // each call.
    const char* name;
    kivo::print2::ObjectAllocator* (*erzeuge)();
};

// Gives every allocator class a plain function with the same signature, so that the table below
// can hold them side by side.
template <typename Allocator>
kivo::print2::ObjectAllocator* neu() {
    return new Allocator();
}

// A class that the page template newly names needs an entry here, with its name spelled as in the
// template.
const DruckKlasse DRUCK_KLASSEN[] = {
    {"AllocatorUStVAVorbereitung", &neu<AllocatorUStVAVorbereitung>},
    {"AllocatorBasicIteratorAttendant", &neu<kivo::print2::AllocatorBasicIteratorAttendant>},
    {"AllocatorPropertyPublisherAttendant", &neu<kivo::print2::AllocatorPropertyPublisherAttendant>},
    {"AllocatorBedingung_nichtFuerFABestimmt", &neu<kivo::print2::AllocatorBedingung_nichtFuerFABestimmt>},
};
}  // namespace

// Stores the pointers as they are and copies nothing behind them, so validator, template bytes and
// descriptor must outlive the service. Logger and handle go to the base class.
UStVADataProcessingService::UStVADataProcessingService(palvexrules_21_0::IZRValidator* validator,
                                                       const unsigned char* druckvorlage,
                                                       std::uint32_t druckvorlagenLaenge,
                                                       const kivo::yel2::Druckvorlagenbeschreibung* beschreibung,
                                                       ILogger* logger, IHandle* handle)
    : BaseDataProcessingService(logger, handle),
      validator(validator),
      druckvorlage(druckvorlage),
      druckvorlagenLaenge(druckvorlagenLaenge),
      beschreibung(beschreibung) {}

// Defined in this file, where UStVAProcessingSteps is a complete type, as destroying the held
// steps requires.
UStVADataProcessingService::~UStVADataProcessingService() = default;

// The two numbers are not used. A code returned by the inner reading passes through unchanged;
// only an exception is replaced by NICHT_LESBAR.
int UStVADataProcessingService::readNutzdaten(IProcessingContext* kontext, int, int) {
    return kivo::yel2::anDerGrenze(getLogger(), NICHT_LESBAR,
                                   [&] { return kivo::yel2::readNutzdaten(kontext, getLogger()); });
}

int UStVADataProcessingService::optionalOperation1(IProcessingContext*, void*, void*) { return NICHT_ANGEBOTEN; }

int UStVADataProcessingService::optionalOperation2(IProcessingContext*, void*) { return NICHT_ANGEBOTEN; }

int UStVADataProcessingService::bearbeiteVorgang(IProcessingContext* kontext, IDefinitionProvider* definitionen,
                                                 IErrorTextProvider* fehlertexte, IProgressCallback* fortschritt,
                                                 std::string& ergebnis) {
    // The result document is written only on success, and its writer leaves
    // the caller's text as it was when it fails, so a failure anywhere keeps
    // the text as passed.
    // Without a request there is no block list to work on.
    if (kontext == nullptr) return kivo::yel2::code::NUTZDATEN_FALSCHES_FORMAT;
    // The null check above stands outside this boundary, so a missing context gets its own code
    // and no log line.
    return kivo::yel2::anDerGrenze(getLogger(), kivo::yel2::code::INTERNER_FEHLER, [&] {
        return pruefeVorgang(kontext, definitionen, fehlertexte, fortschritt, ergebnis);
    });
}

// Does the actual work of bearbeiteVorgang and may throw, since it is called from inside the
// boundary there.
int UStVADataProcessingService::pruefeVorgang(IProcessingContext* kontext, IDefinitionProvider* definitionen,
                                              IErrorTextProvider* fehlertexte, IProgressCallback* fortschritt,
                                              std::string& ergebnis) {
    // Created once and reused by later requests, with the logger and validator of this service.
    if (!verarbeitung) {
        verarbeitung = std::make_unique<UStVAProcessingSteps>(getLogger(), validator);
    }
    // A new collector for each request keeps messages of one request out of the next. The settings
    // may be null here when the host supplies none.
    kivo::yel2::YelErgebnis sammler(getLogger(), kontext, fehlertexte, getEinstellungen());
    const int code = verarbeitung->process(kontext, definitionen, fortschritt, sammler);
    // Reported errors also produce a result document, because that is where the caller finds them.
    // With any other code the text stays as passed.
    if (code == kivo::yel2::code::OK || code == kivo::yel2::code::FEHLER_GEMELDET) {
        // The second flag is asked only when the first does not allow details.
        const bool mitErfolgDetails = kontext->getTransferHeader()->isDetailErfolg1() ||
                                      kontext->getTransferHeader()->isDetailErfolg2();
        // The flag is inverted: if the first header flag is false and the second true,
        // mitErfolgDetails is true and the writer receives false.
        sammler.schreibeErgebnisXml(ergebnis, !mitErfolgDetails);
    }
    return code;
}

int UStVADataProcessingService::drucke(IProcessingContext* kontext, IDefinitionProvider* definitionen,
                                       kivo::print2::PrintEngine* engine, int weitergabe) {
    return kivo::yel2::anDerGrenze(getLogger(), DRUCK_FEHLGESCHLAGEN, [&] {
        // Without an engine there is nothing to register with or print through.
        if (engine == nullptr) {
            // The logger may be null, and the line is built only if errors are wanted.
            if (getLogger() != nullptr && getLogger()->isErrorEnabled()) {
                getLogger()->error("FEHLER: Interner Fehler: Keine Druckumgebung vorhanden");
            }
            return DRUCK_FEHLGESCHLAGEN;
        }
        // Lives until the printing below has returned, which works on it through a pointer.
        std::string vorlage;
        // A failed inflation is not looked at: the engine refuses the text.
        kivo::yel2::PrintUtils::getPageDescription(druckvorlage, druckvorlagenLaenge, beschreibung, vorlage,
                                                   getEinstellungen(), getLogger());
        kivo::print2::AllocatorRegistry* registry = engine->getAllocatorRegistry();
        // Must come before doPrinting, because the engine looks up the classes that the template
        // names. Each print job registers newly created allocators, and no pointer to them is kept
        // here.
        for (const DruckKlasse& klasse : DRUCK_KLASSEN) {
            registry->registerAllocator(klasse.name, klasse.erzeuge());
        }
        return kivo::yel2::PrintUtils::doPrinting(kontext, engine, definitionen, weitergabe, &vorlage, validator,
                                                  getLogger());
    });
}

// This and the following getters return the constructor's pointers unchanged, null included;
// ownership does not pass to the caller.
palvexrules_21_0::IZRValidator* UStVADataProcessingService::getValidator() const { return validator; }

const unsigned char* UStVADataProcessingService::getDruckvorlage() const { return druckvorlage; }

std::uint32_t UStVADataProcessingService::getDruckvorlagenLaenge() const { return druckvorlagenLaenge; }

const kivo::yel2::Druckvorlagenbeschreibung* UStVADataProcessingService::getDruckvorlagenbeschreibung() const {
    return beschreibung;
}

}  // namespace kivo::ustva
