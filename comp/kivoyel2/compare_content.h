#pragma once
// One header value must be the same in the first block and the other block.

#include <memory>
#include <string>

#include "kivoyel2/processing_step.h"

namespace kivo::yel2 {

class CompareContent : public INutzdatenComparison {
public:
    using Getter = const std::string& (YELDaten::*)() const;

    // logger: borrowed, may be null; name names the value in the log line;
    // code is answered on a difference.
    CompareContent(plugin2::iface::ILogger* logger, const std::string& name, Getter getter, int code);
    static std::shared_ptr<CompareContent> create(plugin2::iface::ILogger* logger, const std::string& name,
                                                  Getter getter, int code);

    int process(plugin2::iface::IDefinitionProvider* definitionen, YELDaten& erster, YELDaten& anderer) override;

private:
    plugin2::iface::ILogger* logger_;
    std::string name_;
    Getter getter_;
    int code_;
};

}  // namespace kivo::yel2
