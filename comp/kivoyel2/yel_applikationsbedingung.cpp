/*
 * Registers conditions under a name and passes the data of a run to each one in the list.
 */
#include "kivoyel2/yel_applikationsbedingung.h"

namespace kivo::yel2 {

void Applikationsbedingungen::add(const std::string& name, std::shared_ptr<YelApplikationsbedingung> bedingung) {
    // Must run before the move empties the pointer. A repeated name replaces the map entry, while
    // the list keeps both.
    map[name] = bedingung.get();
    liste.push_back(std::move(bedingung));
}

void Applikationsbedingungen::setzeLaufdaten(plugin2::iface::ITransferHeader* header, YELDaten* block,
                                             plugin2::iface::IDefinitionProvider* provider, YelErgebnis* collector) {
    for (const auto& bedingung : liste) bedingung->setLaufdaten(header, block, provider, collector);
}

}  // namespace kivo::yel2
