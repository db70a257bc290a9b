#pragma once
// Registration with the host: the version texts, then the three services,
// each under the name of the exported factory that creates it and with a
// property record.

namespace kivo::plugin2::iface {
class IPluginHost;
}
namespace palvexrules_21_0 {
class IZRValidator;
}

namespace kivo::ustva {

// Types 1 and 4 get the same four pairs; type 2 gets them and the page
// template's information. The host's answers are not looked at.
void registriere(kivo::plugin2::iface::IPluginHost& host, palvexrules_21_0::IZRValidator& validator);

}  // namespace kivo::ustva
