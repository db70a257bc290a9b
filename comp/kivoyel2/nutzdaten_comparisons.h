#pragma once
// A named set of comparisons run in order on one pair of blocks.

#include <memory>
#include <string>

#include "kivoyel2/composite.h"

namespace kivo::yel2 {

class NutzdatenComparisons : public Composite<INutzdatenComparison> {
public:
    // logger: borrowed, may be null.
    NutzdatenComparisons(const std::string& name, plugin2::iface::ILogger* logger);
    static std::shared_ptr<NutzdatenComparisons> create(const std::string& name, plugin2::iface::ILogger* logger);

    int process(plugin2::iface::IDefinitionProvider* definitionen, YELDaten& erster, YELDaten& anderer) override;

private:
    std::string name_;
    plugin2::iface::ILogger* logger_;
};

}  // namespace kivo::yel2
