#pragma once
// A request context for tests of the payload reading: holds the request text
// and the stored list, and records what the reader hands back.

#include <memory>
#include <string>
#include <vector>

#include "plugin2/iface/nutzdaten.h"
#include "plugin2/iface/processing_context.h"

namespace kivo::yel2::testing {

class EinfacherKontext : public kivo::plugin2::iface::IProcessingContext {
public:
    explicit EinfacherKontext(std::string xml) : xml(std::move(xml)) {}
    const std::string& getEingangsXml() const override { return xml; }
    kivo::plugin2::iface::ITransferHeader* getTransferHeader() override { return nullptr; }
    kivo::plugin2::iface::IVerarbeitungsOptionen* getOptionen() override { return nullptr; }
    kivo::plugin2::iface::INutzdaten* getNutzdaten() override { return nutzdaten.get(); }
    void setNutzdaten(kivo::plugin2::iface::INutzdaten* neu) override {
        ++anzahlSetNutzdaten;
        nutzdaten.reset(neu);
    }
    int setDokument(const char* anfang, std::size_t laenge) override {
        dokumente.emplace_back(anfang, laenge);
        return 0;
    }

    std::string xml;
    std::unique_ptr<kivo::plugin2::iface::INutzdaten> nutzdaten;
    int anzahlSetNutzdaten = 0;
    std::vector<std::string> dokumente;
};

}  // namespace kivo::yel2::testing
