#pragma once
// The settings of one run, in layers: the default file (unless
// --no-defaults), then the file of --settings, which replaces only what it
// sets, then each --set. Keys under "einstellung." must be ones the built-in
// module reads; with another module (--plugin) an unknown one is only
// warned about.

#include <ostream>
#include <string>

#include "plugin2/standin/host_konfiguration.h"

namespace kivo::kivohost {

struct Aufruf;

// The keys (without "einstellung.") the built-in module reads.
bool istModulEinstellung(const std::string& schluessel);

// Throws Einstellungsfehler (with file and line) for a bad file or entry.
// utf8Terminal: --set values are UTF-8 and become ISO-8859-15.
kivo::plugin2::standin::HostKonfiguration ladeKonfiguration(const Aufruf& aufruf,
                                                            const std::string& standardDatei, bool utf8Terminal,
                                                            std::ostream& warnungen);

}  // namespace kivo::kivohost
