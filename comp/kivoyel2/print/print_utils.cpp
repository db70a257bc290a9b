#include "kivoyel2/print/print_utils.h"

#include <zlib.h>

#include <exception>
#include <memory>

#include "kivoyel2/print_daten.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "plugin2/iface/einstellungen.h"
#include "plugin2/iface/factory.h"
#include "plugin2/iface/file_system_object.h"
#include "plugin2/iface/logger.h"
#include "plugin2/iface/processing_context.h"
#include "print2/print_engine.h"

namespace kivo::yel2::PrintUtils {
namespace {

using kivo::plugin2::iface::IFileSystemObject;
using kivo::plugin2::iface::ILogger;

const char* const SCHLUESSEL_DRUCKVORLAGE = "test.druckvorlage";
const char* const DO_PRINTING = "kivo::yel2::PrintUtils::doPrinting";
const int KEINE_NUTZDATEN = 610001001;
const int AUSNAHME_BEIM_DRUCK = 610001001;
const int KEINE_DEFINITIONSDATEN = 610001032;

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

bool getPageDescription(const unsigned char* vorlage, std::uint32_t laenge,
                        const Druckvorlagenbeschreibung* beschreibung, std::string& text,
                        kivo::plugin2::iface::IEinstellungen* einstellungen, ILogger* logger) {
    return getPageDescription(vorlage, laenge, beschreibung != nullptr ? beschreibung->unkomprimierteGroesse : 0,
                              text, einstellungen, logger);
}

int doPrinting(kivo::plugin2::iface::IProcessingContext* kontext, kivo::print2::PrintEngine* engine,
               kivo::plugin2::iface::IDefinitionProvider* definitionen, std::int32_t weitergabe,
               const std::string* vorlage, palvexrules_21_0::IZRValidator* validator, ILogger* logger) {
    // The fixations read the tax office and format the tax number through
    // the definition data: without it no print can succeed.
    if (definitionen == nullptr) {
        fehler(logger, "FEHLER: Interner Fehler: Keine Definitionsdaten vorhanden");
        return KEINE_DEFINITIONSDATEN;
    }
    auto* liste = dynamic_cast<YELNutzdatenListe*>(kontext->getNutzdaten());
    if (liste == nullptr) {
        fehler(logger, "Keine Nutzdaten vorhanden");
        return KEINE_NUTZDATEN;
    }
    const int anzahl = liste->size();
    for (int i = 0; i < anzahl; ++i) {
        PrintDaten printDaten(liste->at(static_cast<unsigned>(i)), validator, kontext->getTransferHeader(),
                              definitionen, logger);
        int code = 0;
        try {
            if (logger != nullptr) {
                logger->reportText(DO_PRINTING, 99, "Beginn PDF-Erstellung", 99);
            }
            code = engine->createPdf(kontext, &printDaten, *vorlage, anzahl > 1, weitergabe);
        } catch (const std::exception& e) {
            if (logger != nullptr && logger->isErrorEnabled()) {
                logger->error(std::string("Es wurde eine Ausnahme beim Druck erzeugt und gefangen: ") + e.what());
            }
            return AUSNAHME_BEIM_DRUCK;
        }
        if (code != 0) {
            if (logger != nullptr && logger->isErrorEnabled()) {
                logger->error("Aufruf der PDF-Erstellung ist gescheitert, Fehlercode = " + std::to_string(code));
            }
            return code;
        }
        if (logger != nullptr) {
            logger->reportText(DO_PRINTING, 99, "Ende PDF-Erstellung: Kein Fehler", 99);
        }
    }
    return 0;
}

std::string getDruckvorlageInformation(const Druckvorlagenbeschreibung& beschreibung) {
    static const std::string stern = "*";
    return beschreibung.dateiname + stern + beschreibung.label;
}

}  // namespace kivo::yel2::PrintUtils
