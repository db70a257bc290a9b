#pragma once
// The data-processing service: reads, checks and prints a submission.

#include <string>

#include "plugin2/iface/api.h"
#include "plugin2/iface/service.h"

namespace kivo::print2 {
class PrintEngine;
}

namespace kivo::plugin2::iface {

class IDefinitionProvider;
class IErrorTextProvider;
class IProcessingContext;
class IProgressCallback;

class KIVO_PLUGIN2_API IPalvexDataProcessingService : public IRegexPluginService {
public:
    ~IPalvexDataProcessingService() override;
    // Reads the request text of the context into its payload blocks and stores
    // them in the context. The two further arguments are reserved (0).
    virtual int readNutzdaten(IProcessingContext* kontext, int reserviert1, int reserviert2) = 0;
    virtual int optionalOperation1(IProcessingContext* kontext, void* argument1, void* argument2) = 0;
    virtual int optionalOperation2(IProcessingContext* kontext, void* argument) = 0;
    // Checks the blocks read before; on 0 or 610001002 the result document is
    // written into ergebnis. The four objects stay the host's; the progress
    // callback may be null.
    virtual int bearbeiteVorgang(IProcessingContext* kontext, IDefinitionProvider* definitionen,
                                 IErrorTextProvider* fehlertexte, IProgressCallback* fortschritt,
                                 std::string& ergebnis) = 0;
    // Prints every block read before through the engine; weitergabe is handed
    // to each PDF creation unchanged.
    virtual int drucke(IProcessingContext* kontext, IDefinitionProvider* definitionen,
                       kivo::print2::PrintEngine* engine, int weitergabe) = 0;
};

}  // namespace kivo::plugin2::iface
