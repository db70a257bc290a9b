#include "print2/formatter.h"

#include "plugin2/iface/print_daten.h"

namespace kivo::print2 {
namespace {

class EnumerationFormatter : public Formatter {
public:
    std::string formatiere(const FieldContext& kontext, std::string& kzWert) const override {
        const DataField* feld = kontext.getFeld();
        std::string text = feld != nullptr ? feld->getWert() : std::string();
        if (feld != nullptr && kontext.getPrintDaten() != nullptr) {
            const std::string anzeige = kontext.getPrintDaten()->getOberflaechenwert(feld->getKennung(), feld->getWert());
            if (!anzeige.empty()) {
                text = anzeige;
            }
        }
        kzWert = text;
        return text;
    }
};

}  // namespace

FieldContext::FieldContext(const BaseIntrusivePtr<DataField>& feld) : feld(feld) {}

FieldContext::~FieldContext() = default;

Formatter::~Formatter() = default;

std::string Formatter::formatiere(const FieldContext& kontext, std::string& kzWert) const {
    kzWert = kontext.getFeld() != nullptr ? kontext.getFeld()->getWert() : std::string();
    return kzWert;
}

const Formatter* FormatterFactory::getInstance(const std::string& feldformatTyp) {
    static const Formatter wieEr;
    static const EnumerationFormatter enumeration;
    if (feldformatTyp == "Enumeration" || feldformatTyp == "NichtAbgeschlosseneEnumeration") {
        return &enumeration;
    }
    return &wieEr;
}

}  // namespace kivo::print2
