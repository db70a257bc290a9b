#pragma once
// The namespaces of the documents the plug-in hands to the host share one
// base; each document adds its version and its root name.

#include <string>

namespace kivo::yel2 {

inline constexpr const char* KIVO_XML_BASIS_URI = "http://www.kivo.invalid/KivoXML/";

// For example "KivoBearbeiteVorgang" gives ".../KivoXML/1.0/KivoBearbeiteVorgang".
inline std::string kivoXmlNamensraum(const std::string& dokument) {
    return std::string(KIVO_XML_BASIS_URI) + "1.0/" + dokument;
}

}  // namespace kivo::yel2
