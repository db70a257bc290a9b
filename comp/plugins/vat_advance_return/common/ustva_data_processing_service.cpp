#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"

#include "kivoyel2/an_der_grenze.h"
#include "kivoyel2/read_nutzdaten.h"

namespace kivo::ustva {

using namespace kivo::plugin2::iface;

namespace {
const int NICHT_ANGEBOTEN = 610001018;
const int NICHT_LESBAR = 610301006;
}  // namespace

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

UStVADataProcessingService::~UStVADataProcessingService() = default;

int UStVADataProcessingService::readNutzdaten(IProcessingContext* kontext, int, int) {
    return kivo::yel2::anDerGrenze(getLogger(), NICHT_LESBAR,
                                   [&] { return kivo::yel2::readNutzdaten(kontext, getLogger()); });
}

int UStVADataProcessingService::optionalOperation1(IProcessingContext*, void*, void*) { return NICHT_ANGEBOTEN; }

int UStVADataProcessingService::optionalOperation2(IProcessingContext*, void*) { return NICHT_ANGEBOTEN; }

int UStVADataProcessingService::bearbeiteVorgang(IProcessingContext*, IDefinitionProvider*, IErrorTextProvider*,
                                                 IProgressCallback*, std::string&) {
    return NICHT_ANGEBOTEN;
}

int UStVADataProcessingService::drucke(IProcessingContext*, IDefinitionProvider*, kivo::print2::PrintEngine*, int) {
    return NICHT_ANGEBOTEN;
}

palvexrules_21_0::IZRValidator* UStVADataProcessingService::getValidator() const { return validator; }

const unsigned char* UStVADataProcessingService::getDruckvorlage() const { return druckvorlage; }

std::uint32_t UStVADataProcessingService::getDruckvorlagenLaenge() const { return druckvorlagenLaenge; }

const kivo::yel2::Druckvorlagenbeschreibung* UStVADataProcessingService::getDruckvorlagenbeschreibung() const {
    return beschreibung;
}

}  // namespace kivo::ustva
