// Feeds whole submissions to the data-processing service's readNutzdaten.
// Whatever the bytes, the service answers a code: no crash, no leak, no
// exception leaving the operation (an escaping one would end the process).

#include <cstddef>
#include <cstdint>
#include <string>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/einfacher_kontext.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse) {
    kivo::yel2::testing::EinfacherKontext kontext(std::string(reinterpret_cast<const char*>(bytes), groesse));
    // Every level on, so that every log line is built as well.
    kivo::yel2::testing::AufzeichnenderHostLogger logger;
    logger.debugAn = true;
    kivo::ustva::UStVADataProcessingService dienst(nullptr, nullptr, 0, nullptr, &logger, nullptr);
    const int code = dienst.readNutzdaten(&kontext, 0, 0);
    if (code == 0) {
        // A stored list is the plug-in's block list, and can be written out.
        auto* liste = dynamic_cast<kivo::yel2::YELNutzdatenListe*>(kontext.nutzdaten.get());
        if (liste == nullptr || liste->size() < 1) __builtin_trap();
        liste->toString(&logger);
    }
    return 0;
}
