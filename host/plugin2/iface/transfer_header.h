#pragma once
// The transfer header of a request: what the host knows of the transmission
// around the payload. The plug-in reads it and hands back the recipient.

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API ITransferHeader {
public:
    virtual ~ITransferHeader();
    // Part of the output file name of a print.
    virtual const std::string& getDateinamenteil() const = 0;
    // Fourteen digits: year, month, day, hour, minute, second.
    virtual const std::string& getUebermittlungszeitpunkt() const = 0;
    // The software maker's identification number.
    virtual const std::string& getHerstellerId() const = 0;
    virtual const std::string& getTestmerker() const = 0;
    virtual const std::string& getHashcode() const = 0;
    virtual const std::string& getVersandart() const = 0;
    virtual bool isSigniert() const = 0;
    virtual void setEmpfaengerId(const std::string& empfaengerId) = 0;
    virtual void setEmpfaenger(const std::string& empfaenger) = 0;
    // Either flag asks for the details of a successful check in the result.
    virtual bool isDetailErfolg1() const = 0;
    virtual bool isDetailErfolg2() const = 0;
    virtual bool isVorschau() const = 0;
    // The request checks the fields of the first page only.
    virtual bool isTeilpruefung() const = 0;
    virtual const std::string& getFusstext() const = 0;
    virtual bool isTestfall() const = 0;
};

}  // namespace kivo::plugin2::iface
