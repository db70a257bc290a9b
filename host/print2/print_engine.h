#pragma once
// The print engine: turns a page template and one payload block into a PDF.
// Template elements, renderer attributes and the engine's own result codes
// are described in host/print2/README.md.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "print2/api.h"
#include "print2/object_allocator.h"

namespace kivo::plugin2::iface {
class ILogger;
class IPrintDaten;
class IProcessingContext;
}  // namespace kivo::plugin2::iface

namespace kivo::print2 {

// Result codes of the engine's own failures; none is a code of the plug-in.
enum PrintEngineCode : int {
    DRUCK_OK = 0,
    DRUCK_VORLAGE_UNLESBAR = 720000001,     // the template is no well-formed XML or lacks its parts
    DRUCK_KLASSE_UNBEKANNT = 720000002,     // no allocator, or the object is no fixation
    DRUCK_DATEINAME_UNGUELTIG = 720000003,  // empty output name, "." or ".."
    DRUCK_RENDERER_FEHLER = 720000004,      // unknown element or attribute value, PDF library error
    DRUCK_AUSGABE_FEHLER = 720000005,       // the PDF could not be written
};

struct KIVOPRINT2_API ErzeugtesPdf {
    std::string dateiname;  // the file name as written (inside the output folder)
    std::string inhalt;     // the PDF bytes; kept only when printing into memory
};

class KIVOPRINT2_API PrintEngine {
public:
    enum class Ausgabe { Ordner, Speicher };

    // logger: borrowed, may be null. druckmodus: 1 preview, 2 live, 3 debug.
    // betriebsmodus: the host's "kivo.betriebsmodus" ("1" server, "2" client;
    // empty: not given). With Ausgabe::Ordner the PDFs are written into the
    // existing folder ausgabeOrdner, with Ausgabe::Speicher kept in memory.
    PrintEngine(kivo::plugin2::iface::ILogger* logger, int druckmodus, const std::string& betriebsmodus,
                Ausgabe ausgabe, const std::string& ausgabeOrdner = std::string());
    virtual ~PrintEngine();
    PrintEngine(const PrintEngine&) = delete;
    PrintEngine& operator=(const PrintEngine&) = delete;

    // The registry the plug-in registers its print classes with; a host may
    // hand out one of its own.
    virtual AllocatorRegistry* getAllocatorRegistry();

    // One PDF of the block from the template. 0 on success, else one of the
    // engine's codes (with a log line). Exceptions of the plug-in's classes
    // leave unchanged, after the engine has released its objects.
    virtual int createPdf(kivo::plugin2::iface::IProcessingContext* kontext,
                          kivo::plugin2::iface::IPrintDaten* printDaten, const std::string& vorlage,
                          bool mehrereBloecke, std::int32_t durchreichWert);

    const std::vector<ErzeugtesPdf>& getErzeugtePdfs() const { return erzeugt; }

private:
    int erzeugePdf(kivo::plugin2::iface::IPrintDaten* printDaten, const std::string& vorlage);
    void logFehler(const std::string& text) const;
    // The name, or with "_2", "_3", ... before ".pdf" when this engine
    // already wrote a file of that name; shortened when it is too long for a
    // file name. The name is taken once the file is written.
    std::string eindeutigerName(const std::string& name);

    kivo::plugin2::iface::ILogger* logger;
    int druckmodus;
    std::string betriebsmodus;
    Ausgabe ausgabe;
    std::string ausgabeOrdner;
    AllocatorRegistry registry;
    std::vector<ErzeugtesPdf> erzeugt;
    std::unordered_set<std::string> vergebeneNamen;
    // Per name asked for: the first number that may still be free.
    std::unordered_map<std::string, std::size_t> naechsteNummer;
};

}  // namespace kivo::print2
