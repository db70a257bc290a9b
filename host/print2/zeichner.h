#pragma once
// Draws a page template's outputs and run data onto the pages of one block
// (inside the library only). The elements and their attributes are described
// in host/print2/README.md.

#include <string>

#include "print2/data_set_service.h"
#include "print2/format_state.h"
#include "print2/object_allocator.h"
#include "print2/simply_typed_map.h"
#include "print2/vorlagen_dokument.h"

namespace kivo::print2::intern {

class HaruDokument;

// The variables a template text can name: the export map first, then the
// local and the global store.
class Variablenquelle {
public:
    Variablenquelle(const SimplyTypedMap& exportMap, const FormatState& formatState);

    std::string wert(const std::string& name) const;
    // Every "${name}" replaced by the variable, whose own "${...}" are
    // replaced in turn (a template's texts embed export variables); an
    // unknown one by nothing. The nesting is bounded, so a variable that
    // names itself ends.
    std::string ersetze(const std::string& text, int tiefe = 0) const;

private:
    static constexpr int MAXIMALE_VERSCHACHTELUNG = 4;
    const SimplyTypedMap& exportMap;
    BaseIntrusivePtr<FormatStateVariables> lokal;
    BaseIntrusivePtr<FormatStateVariables> global;
};

// What the drawing of a print needs besides the PDF: the template, the
// variables, the format state with its data service, the registry of the
// plug-in's classes and the host's operating mode.
struct Druckumgebung {
    const VorlagenDokument& dokument;
    const Variablenquelle& variablen;
    FormatState& formatState;
    DataSetServiceKivoDataImpl& datenService;
    const AllocatorRegistry& registry;
    const std::string& betriebsmodus;
};

// The global variables with the number of the page being drawn and the
// number of pages of the block, for the outputs that go on every page.
extern const char* const SEITE_NUMMER;
extern const char* const SEITE_ANZAHL;

// Draws the template's outputs (fixierungen/ausgabe) for one block into the
// PDF: first what goes on the page where the drawing stands, the run data
// with it (rows that do not fit continue on a new page), then on every page
// its triggers beneath everything and the outputs that go on every page.
void zeichneAusgaben(HaruDokument& pdf, const Druckumgebung& umgebung);

}  // namespace kivo::print2::intern
