#pragma once
// The stand-in's settings and file-system objects, and the factories by id
// through which a plug-in obtains them.

#include <map>
#include <string>

#include "plugin2/iface/einstellungen.h"
#include "plugin2/iface/file_system_object.h"

namespace kivo::plugin2::standin {

class Einstellungen : public kivo::plugin2::iface::IEinstellungen {
public:
    explicit Einstellungen(std::map<std::string, std::string> werte);
    ~Einstellungen() override;
    // 1 for an unknown key.
    int getString(const std::string& schluessel, std::string& wert) override;
    // 1 for an unknown key, 2 for a value that is not a whole decimal number
    // in the range of int.
    int getInt(const std::string& schluessel, int& wert) override;

private:
    std::map<std::string, std::string> werte;
};

class FileSystemObject : public kivo::plugin2::iface::IFileSystemObject {
public:
    FileSystemObject();
    ~FileSystemObject() override;
    void setPfad(const std::string& pfad) override;
    // TYP_DATEI only for an existing regular file (no directory, device or FIFO).
    int getTyp() override;
    // The file's bytes; false (and the text left empty) when it cannot be read
    // or is no regular file.
    bool readInhalt(std::string& inhalt) override;

private:
    std::string pfad;
};

// Installs factory 1 (a new Einstellungen over these values) and factory 3 (a
// new FileSystemObject) for getFactoryFuncById.
void installiereFabriken(const std::map<std::string, std::string>& einstellungen);
// Removes both again.
void entferneFabriken();

}  // namespace kivo::plugin2::standin
