#pragma once
// One processing request: the request text, its transfer header and options,
// and the payload the plug-in read from it.

#include <cstddef>
#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class INutzdaten;
class ITransferHeader;
class IVerarbeitungsOptionen;

class KIVO_PLUGIN2_API IProcessingContext {
public:
    virtual ~IProcessingContext();
    // The request XML, ISO-8859-15; it outlives every call on the request.
    virtual const std::string& getEingangsXml() const = 0;
    // Never null.
    virtual ITransferHeader* getTransferHeader() = 0;
    virtual IVerarbeitungsOptionen* getOptionen() = 0;
    // What setNutzdaten stored, else null; the context keeps ownership.
    virtual INutzdaten* getNutzdaten() = 0;
    // The context takes ownership (and releases a list stored before).
    virtual void setNutzdaten(INutzdaten* nutzdaten) = 0;
    // The content of the request's DatenTeil: a pointer into the request text
    // and its length in bytes.
    virtual int setDokument(const char* anfang, std::size_t laenge) = 0;
};

}  // namespace kivo::plugin2::iface
