// Feeds whole submissions to the data-processing service: readNutzdaten and,
// when that succeeds, bearbeiteVorgang with the form's validator. Whatever the
// bytes, no crash, leak or escaping exception, and every answer is one of the
// service's result codes.

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "kivoyel2/testing/host_doubles.h"
#include "kivoyel2/testing/kopf_und_definitionen.h"
#include "plugins/vat_advance_return/common/ustva_data_processing_service.h"
#include "plugins/vat_advance_return/common/validator_instanz.h"

namespace {

bool istBekannterCode(int code) {
    static const std::set<int> codes = {0,         610001001, 610001002, 610001008, 610001017, 610001018,
                                        610001032, 610001038, 610001044, 610001865, 610001866, 610001867,
                                        610301006, 610301106, 610301109, 610301252};
    return codes.count(code) > 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t groesse) {
    kivo::yel2::testing::ProcessingContextDouble kontext;
    kontext.eingangsXml.assign(reinterpret_cast<const char*>(bytes), groesse);
    kivo::yel2::testing::TabellenDefinitionen definitionen;
    definitionen.bekannteAemter = {9198, 9201, 2166};
    kivo::yel2::testing::FehlertextDouble fehlertexte;
    kivo::yel2::testing::AufzeichnenderHostLogger logger;
    kivo::ustva::UStVADataProcessingService dienst(kivo::ustva::getValidatorInstanz(), nullptr, 0, nullptr, &logger,
                                                   nullptr);
    std::string ergebnis;
    int code = dienst.readNutzdaten(&kontext, 0, 0);
    if (code == 0) code = dienst.bearbeiteVorgang(&kontext, &definitionen, &fehlertexte, nullptr, ergebnis);
    if (!istBekannterCode(code)) __builtin_trap();
    // Only a run that reached its end writes a document.
    if ((code == 0 || code == 610001002) == ergebnis.empty()) __builtin_trap();
    return 0;
}
