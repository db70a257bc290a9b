#pragma once
// Every initialisation and termination of the XML parser platform in this
// library. The parser library counts nested initialisations without any
// synchronisation, so two threads that make or drop readers at the same time
// would corrupt the count and end the platform under a running parse; these
// two functions take one process-wide lock around the library's calls.

namespace kivo::util::xml {

// XMLPlatformUtils::Initialize with the locale (null: the library's
// default); throws what it throws.
void initialisierePlattform(const char* locale = nullptr);

// XMLPlatformUtils::Terminate, once for each initialisation.
void beendePlattform();

}  // namespace kivo::util::xml
