#pragma once
// The print driver's helpers: obtaining the page template (embedded, or
// replaced by the setting "test.druckvorlage") and starting one PDF creation
// per payload block.

#include <cstdint>
#include <string>

#include "kivoyel2/druckvorlagenbeschreibung.h"

namespace kivo::plugin2::iface {
class IDefinitionProvider;
class IEinstellungen;
class ILogger;
class IProcessingContext;
}  // namespace kivo::plugin2::iface

namespace kivo::print2 {
class PrintEngine;
}

namespace palvexrules_21_0 {
class IZRValidator;
}

namespace kivo::yel2::PrintUtils {

// Fills text with the page template: the setting's text when it holds "<?xml",
// the content of the file it names when that is an existing file, else (the
// text still empty) the embedded block vorlage of laenge bytes inflated into
// exactly groesse bytes. False only when that inflation fails; the text then
// keeps its size and whatever was written. einstellungen and logger may be null.
bool getPageDescription(const unsigned char* vorlage, std::uint32_t laenge, std::uint32_t groesse,
                        std::string& text, kivo::plugin2::iface::IEinstellungen* einstellungen,
                        kivo::plugin2::iface::ILogger* logger);

// The same with the descriptor's uncompressed size (none: 0, so the
// inflation fails).
bool getPageDescription(const unsigned char* vorlage, std::uint32_t laenge,
                        const Druckvorlagenbeschreibung* beschreibung, std::string& text,
                        kivo::plugin2::iface::IEinstellungen* einstellungen, kivo::plugin2::iface::ILogger* logger);

// One PDF creation per block of the request's block list, in order, each with
// the block's print data; the first code other than 0 ends the print and is
// returned. 610001001 without a block list or when a creation throws a
// std::exception; 610001032 without definition data. Other exceptions leave.
int doPrinting(kivo::plugin2::iface::IProcessingContext* kontext, kivo::print2::PrintEngine* engine,
               kivo::plugin2::iface::IDefinitionProvider* definitionen, std::int32_t weitergabe,
               const std::string* vorlage, palvexrules_21_0::IZRValidator* validator,
               kivo::plugin2::iface::ILogger* logger);

// The template's file name, "*" and its label, as registration publishes it.
std::string getDruckvorlageInformation(const Druckvorlagenbeschreibung& beschreibung);

}  // namespace kivo::yel2::PrintUtils
