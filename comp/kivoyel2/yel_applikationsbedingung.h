#pragma once
// Application conditions of the validator step: the conditions that rules can
// ask about, with the run data each one needs. The step hands the map to the
// validator; the list owns the conditions.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/engine/run/applikations_bed.h"

namespace kivo::plugin2::iface {
class IDefinitionProvider;
class ITransferHeader;
}  // namespace kivo::plugin2::iface

namespace kivo::yel2 {

class YELDaten;
class YelErgebnis;

// A condition with the data of the current run (all borrowed, null until set).
// The question the rules ask stays abstract: a concrete condition answers it.
class YelApplikationsbedingung : public palvexrules_21_0::IApplikationsBed {
public:
    ~YelApplikationsbedingung() override = default;

    plugin2::iface::ITransferHeader* getTransferHeader() const { return transferHeader; }
    YELDaten* getNutzdaten() const { return nutzdaten; }
    plugin2::iface::IDefinitionProvider* getDefinitionProvider() const { return definitionProvider; }
    YelErgebnis* getErgebnis() const { return ergebnis; }
    void setLaufdaten(plugin2::iface::ITransferHeader* header, YELDaten* block,
                      plugin2::iface::IDefinitionProvider* provider, YelErgebnis* collector) {
        transferHeader = header;
        nutzdaten = block;
        definitionProvider = provider;
        ergebnis = collector;
    }

private:
    plugin2::iface::ITransferHeader* transferHeader = nullptr;
    YELDaten* nutzdaten = nullptr;
    plugin2::iface::IDefinitionProvider* definitionProvider = nullptr;
    YelErgebnis* ergebnis = nullptr;
};

class Applikationsbedingungen {
public:
    void add(const std::string& name, std::shared_ptr<YelApplikationsbedingung> bedingung);
    // Gives every condition the data of the run that starts.
    void setzeLaufdaten(plugin2::iface::ITransferHeader* header, YELDaten* block,
                        plugin2::iface::IDefinitionProvider* provider, YelErgebnis* collector);
    // What the validator receives.
    const std::map<std::string, palvexrules_21_0::IApplikationsBed*>& getMap() const { return map; }

private:
    std::map<std::string, palvexrules_21_0::IApplikationsBed*> map;
    std::vector<std::shared_ptr<YelApplikationsbedingung>> liste;
};

}  // namespace kivo::yel2
