#pragma once
// The print driver's helpers: obtaining the page template (embedded, or
// replaced by the setting "test.druckvorlage") and starting one PDF creation
// per payload block.

#include <cstdint>
#include <string>

namespace kivo::plugin2::iface {
class IEinstellungen;
class ILogger;
}  // namespace kivo::plugin2::iface

namespace kivo::yel2::PrintUtils {

// Fills text with the page template: the setting's text when it holds "<?xml",
// the content of the file it names when that is an existing file, else (the
// text still empty) the embedded block vorlage of laenge bytes inflated into
// exactly groesse bytes. False only when that inflation fails; the text then
// keeps its size and whatever was written. einstellungen and logger may be null.
bool getPageDescription(const unsigned char* vorlage, std::uint32_t laenge, std::uint32_t groesse,
                        std::string& text, kivo::plugin2::iface::IEinstellungen* einstellungen,
                        kivo::plugin2::iface::ILogger* logger);

}  // namespace kivo::yel2::PrintUtils
