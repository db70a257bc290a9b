#pragma once
// Writing an output file of kivohost into a folder: into a fresh temporary
// file there, renamed onto its name when complete, so that a link planted
// under the name is replaced, never followed, and no half file is left.

#include <string>

namespace kivo::kivohost {

// False with the reason in grund when the file cannot be written whole.
bool schreibeAusgabedatei(const std::string& ordner, const std::string& name, const std::string& inhalt,
                          std::string& grund);

}  // namespace kivo::kivohost
