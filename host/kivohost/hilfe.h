#pragma once
// kivohost --help: every option and command with an example, the outputs and
// the exit statuses.

#include <ostream>

namespace kivo::kivohost {

void zeigeHilfe(std::ostream& aus);

}  // namespace kivo::kivohost
