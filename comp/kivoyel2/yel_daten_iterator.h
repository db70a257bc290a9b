#pragma once
// Walks a block's values in key order, for the rule engine and for the print
// framework. It references the block's map and must not outlive the block.

#include <string>

#include "kivoyel2/yel_daten.h"
#include "plugin2/iface/print_daten_iterator.h"
#include "rules/engine/iface/daten.h"

namespace kivo::yel2 {

class YELDatenIterator : public palvexrules_21_0::IDatenIterator, public kivo::plugin2::iface::IPrintDatenIterator {
public:
    YELDatenIterator(YELDaten::Werte::const_iterator aktuell, YELDaten::Werte::const_iterator ende);
    ~YELDatenIterator() override;

    // Each of these serves both bases.
    bool isGueltig() const override;
    void weiter() override;
    std::string getWert() const override;

    // Only while isGueltig.
    const palvexrules_21_0::IIdentifier& getIdentifier() const override;
    kivo::plugin2::iface::IPrintIdentifier* getIdentifier() override;

private:
    YELDaten::Werte::const_iterator aktuell;
    YELDaten::Werte::const_iterator ende;
};

}  // namespace kivo::yel2
