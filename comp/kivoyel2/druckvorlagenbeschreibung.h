#pragma once
// The descriptor of a plug-in's embedded page template: what registration
// publishes and the print driver needs to unpack it.

#include <cstdint>
#include <string>

namespace kivo::yel2 {

struct Druckvorlagenbeschreibung {
    std::string label;
    std::string datenart;
    std::string veranlagungszeitraum;
    std::string dateiname;
    std::uint32_t unkomprimierteGroesse;
};

}  // namespace kivo::yel2
