#pragma once
// The data-processing service of the 2014 return: reads the payload, checks
// it and prints it.

#include <cstdint>
#include <memory>
#include <string>

#include "kivoyel2/base_data_processing_service.h"
#include "kivoyel2/druckvorlagenbeschreibung.h"
#include "plugins/vat_advance_return/common/ustva_processing_steps.h"

namespace palvexrules_21_0 {
class IZRValidator;
}

namespace kivo::ustva {

class UStVADataProcessingService : public kivo::yel2::BaseDataProcessingService {
public:
    // validator and beschreibung are the library's; druckvorlage points to
    // the embedded compressed page template (may be null with length 0).
    UStVADataProcessingService(palvexrules_21_0::IZRValidator* validator, const unsigned char* druckvorlage,
                               std::uint32_t druckvorlagenLaenge,
                               const kivo::yel2::Druckvorlagenbeschreibung* beschreibung,
                               kivo::plugin2::iface::ILogger* logger, kivo::plugin2::iface::IHandle* handle);
    ~UStVADataProcessingService() override;

    // 0 or the reading's code; 610301006 when the reading throws.
    int readNutzdaten(kivo::plugin2::iface::IProcessingContext* kontext, int reserviert1, int reserviert2) override;
    // Not offered: 610001018.
    int optionalOperation1(kivo::plugin2::iface::IProcessingContext* kontext, void* argument1,
                           void* argument2) override;
    int optionalOperation2(kivo::plugin2::iface::IProcessingContext* kontext, void* argument) override;
    // Runs the check pipeline over the blocks read before; on 0 or 610001002
    // writes the result document into ergebnis. Any other code, and 610001032
    // for a failure inside, leaves ergebnis as passed.
    int bearbeiteVorgang(kivo::plugin2::iface::IProcessingContext* kontext,
                         kivo::plugin2::iface::IDefinitionProvider* definitionen,
                         kivo::plugin2::iface::IErrorTextProvider* fehlertexte,
                         kivo::plugin2::iface::IProgressCallback* fortschritt, std::string& ergebnis) override;
    // One PDF per block read before, through the engine; 610001001 when an
    // exception leaves the print.
    int drucke(kivo::plugin2::iface::IProcessingContext* kontext,
               kivo::plugin2::iface::IDefinitionProvider* definitionen, kivo::print2::PrintEngine* engine,
               int weitergabe) override;

    palvexrules_21_0::IZRValidator* getValidator() const;
    const unsigned char* getDruckvorlage() const;
    std::uint32_t getDruckvorlagenLaenge() const;
    const kivo::yel2::Druckvorlagenbeschreibung* getDruckvorlagenbeschreibung() const;

private:
    int pruefeVorgang(kivo::plugin2::iface::IProcessingContext* kontext,
                      kivo::plugin2::iface::IDefinitionProvider* definitionen,
                      kivo::plugin2::iface::IErrorTextProvider* fehlertexte,
                      kivo::plugin2::iface::IProgressCallback* fortschritt, std::string& ergebnis);

    palvexrules_21_0::IZRValidator* validator;
    // The check pipeline, built on the first call and kept for the next ones:
    // its steps depend only on the logger and the validator.
    std::unique_ptr<UStVAProcessingSteps> verarbeitung;
    const unsigned char* druckvorlage;
    std::uint32_t druckvorlagenLaenge;
    const kivo::yel2::Druckvorlagenbeschreibung* beschreibung;
};

}  // namespace kivo::ustva
