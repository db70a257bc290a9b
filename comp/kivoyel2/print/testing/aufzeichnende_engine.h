#pragma once
// A print engine for tests of the print driver: records each PDF creation
// and answers scripted codes instead of printing.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "print2/print_engine.h"

namespace kivo::yel2::testing {

class AufzeichnendeEngine : public kivo::print2::PrintEngine {
public:
    // A code of WIRFT_STD throws a std::runtime_error, WIRFT_INT an int.
    static constexpr int WIRFT_STD = -1;
    static constexpr int WIRFT_INT = -2;

    struct Aufruf {
        bool mitPrintDaten;
        std::string vorlage;
        bool mehrereBloecke;
        std::int32_t weitergabe;
    };

    explicit AufzeichnendeEngine(std::vector<int> codes = {})
        : PrintEngine(nullptr, 1, "", Ausgabe::Speicher), codes(std::move(codes)) {}

    // Records the names in the order they are registered, then registers as
    // the engine's own registry does.
    class AufzeichnendeRegistry : public kivo::print2::AllocatorRegistry {
    public:
        void registerAllocator(const char* name, kivo::print2::ObjectAllocator* allocator) override {
            namen.push_back(name == nullptr ? std::string("(null)") : std::string(name));
            AllocatorRegistry::registerAllocator(name, allocator);
        }
        std::vector<std::string> namen;
    };

    kivo::print2::AllocatorRegistry* getAllocatorRegistry() override { return &registry; }

    int createPdf(kivo::plugin2::iface::IProcessingContext*, kivo::plugin2::iface::IPrintDaten* printDaten,
                  const std::string& vorlage, bool mehrereBloecke, std::int32_t weitergabe) override {
        aufrufe.push_back({printDaten != nullptr, vorlage, mehrereBloecke, weitergabe});
        const int code = aufrufe.size() <= codes.size() ? codes[aufrufe.size() - 1] : 0;
        if (code == WIRFT_STD) {
            throw std::runtime_error("Vorlage kaputt");
        }
        if (code == WIRFT_INT) {
            throw 42;
        }
        return code;
    }

    std::vector<Aufruf> aufrufe;
    std::vector<int> codes;
    AufzeichnendeRegistry registry;
};

}  // namespace kivo::yel2::testing
