#pragma once
// The three kinds of pipeline step: over the whole request, over one payload
// block, and comparisons of the first block with each later one. process
// answers a result code (result_codes.h); countNamed counts the steps of a
// tree whose run-time class has the given type name.

#include <string>
#include <typeinfo>

namespace kivo::plugin2::iface {
class IDefinitionProvider;
class ILogger;
class IProcessingContext;
class IProgressCallback;
class ITransferHeader;
}  // namespace kivo::plugin2::iface

namespace kivo::yel2 {

class YELDaten;
class YelErgebnis;

class IProcessingStep {
public:
    virtual ~IProcessingStep() = default;
    // progress may be null; the host keeps every object but the collector,
    // which belongs to the processing call.
    virtual int process(plugin2::iface::IProcessingContext* context, plugin2::iface::IDefinitionProvider* definitionen,
                        plugin2::iface::IProgressCallback* progress, YelErgebnis& ergebnis) = 0;
    virtual int countNamed(const std::string& name) const { return name == typeid(*this).name() ? 1 : 0; }
};

class INutzdatenProcessingStep {
public:
    virtual ~INutzdatenProcessingStep() = default;
    virtual int process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                        plugin2::iface::IDefinitionProvider* definitionen, YelErgebnis& ergebnis) = 0;
    virtual int countNamed(const std::string& name) const { return name == typeid(*this).name() ? 1 : 0; }
};

class INutzdatenComparison {
public:
    virtual ~INutzdatenComparison() = default;
    virtual int process(plugin2::iface::IDefinitionProvider* definitionen, YELDaten& erster, YELDaten& anderer) = 0;
    virtual int countNamed(const std::string& name) const { return name == typeid(*this).name() ? 1 : 0; }
};

}  // namespace kivo::yel2
