#pragma once
// One path of the host's file system (factory 3 of getFactoryFuncById).

#include <string>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class KIVO_PLUGIN2_API IFileSystemObject {
public:
    // Answers of getTyp.
    static constexpr int TYP_UNBEKANNT = 0;
    static constexpr int TYP_DATEI = 1;

    virtual ~IFileSystemObject();
    virtual void setPfad(const std::string& pfad) = 0;
    // TYP_DATEI for an existing regular file.
    virtual int getTyp() = 0;
    // The file's bytes; false when it cannot be read.
    virtual bool readInhalt(std::string& inhalt) = 0;
};

}  // namespace kivo::plugin2::iface
