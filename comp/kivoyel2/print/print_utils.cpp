#include "kivoyel2/print/print_utils.h"

#include <zlib.h>

#include <memory>

#include "plugin2/iface/einstellungen.h"
#include "plugin2/iface/factory.h"
#include "plugin2/iface/file_system_object.h"
#include "plugin2/iface/logger.h"

namespace kivo::yel2::PrintUtils {
namespace {

using kivo::plugin2::iface::IFileSystemObject;
using kivo::plugin2::iface::ILogger;

const char* const SCHLUESSEL_DRUCKVORLAGE = "test.druckvorlage";

void fehler(ILogger* logger, const char* text) {
    if (logger != nullptr && logger->isErrorEnabled()) {
        logger->error(text);
    }
}

std::unique_ptr<IFileSystemObject> erzeugeDateisystemObjekt() {
    const auto fabrik = kivo::plugin2::iface::getFactoryFuncById(kivo::plugin2::iface::FACTORY_FILE_SYSTEM_OBJECT);
    return std::unique_ptr<IFileSystemObject>(fabrik != nullptr ? static_cast<IFileSystemObject*>(fabrik())
                                                                  : nullptr);
}

// A setting without XML text may name a file holding the template.
void leseDateiAusEinstellung(std::string& text, ILogger* logger) {
    const std::unique_ptr<IFileSystemObject> datei = erzeugeDateisystemObjekt();
    if (!datei) {
        fehler(logger, "Interner Fehler: Die Klasse 'IFileSystemObject' konnte nicht instanziiert werden");
        return;
    }
    datei->setPfad(text);
    if (datei->getTyp() != IFileSystemObject::TYP_DATEI) {
        return;
    }
    if (logger != nullptr) {
        logger->reportText("Die Einstellung \"test.druckvorlage\" enthaelt keine XML-Praeambel. "
                           "Interpretiere sie als Dateipfad.",
                           99, "", 99);
    }
    if (!datei->readInhalt(text)) {
        fehler(logger, "Die Datei aus der Einstellung \"test.druckvorlage\" konnte nicht gelesen werden");
    }
}

}  // namespace

bool getPageDescription(const unsigned char* vorlage, std::uint32_t laenge, std::uint32_t groesse,
                        std::string& text, kivo::plugin2::iface::IEinstellungen* einstellungen,
                        ILogger* logger) {
    text.clear();
    if (einstellungen != nullptr) {
        if (einstellungen->getString(SCHLUESSEL_DRUCKVORLAGE, text) != 0) {
            fehler(logger, "Die Einstellung \"test.druckvorlage\" konnte nicht ausgelesen werden");
        }
        if (text.find("<?xml") == std::string::npos) {
            leseDateiAusEinstellung(text, logger);
        }
    }

    if (text.empty()) {
        text.assign(groesse, '\0');
        uLongf ziel = groesse;
        // The source is the whole block: zlib stops at the end of its stream,
        // before the identification text that follows it.
        return uncompress(reinterpret_cast<Bytef*>(&text[0]), &ziel, vorlage, laenge) == Z_OK;
    }

    if (logger != nullptr) {
        logger->reportText("kivo::yel2::PrintUtils::getPageDescription", 99,
                           "Externe Druckvorlage aus Einstellung \"test.druckvorlage\" verwendet", 99);
    }
    return true;
}

}  // namespace kivo::yel2::PrintUtils
