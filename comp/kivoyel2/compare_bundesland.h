#pragma once
// The recipients of the first block and the other block must lie in one
// federal state. A tax-office recipient (id "F") stands for the state the
// host's definition data give its first two digits.

#include <memory>

#include "kivoyel2/processing_step.h"

namespace kivo::yel2 {

class CompareBundesland : public INutzdatenComparison {
public:
    // logger: borrowed, may be null; code is answered on a difference.
    CompareBundesland(plugin2::iface::ILogger* logger, int code);
    static std::shared_ptr<CompareBundesland> create(plugin2::iface::ILogger* logger, int code);

    int process(plugin2::iface::IDefinitionProvider* definitionen, YELDaten& erster, YELDaten& anderer) override;

private:
    plugin2::iface::ILogger* logger_;
    int code_;
};

}  // namespace kivo::yel2
