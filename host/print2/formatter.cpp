#include "print2/formatter.h"

#include <cctype>
#include <cstdlib>

#include "plugin2/iface/print_daten.h"

namespace kivo::print2 {
namespace {

const std::string& wertVon(const FieldContext& kontext) {
    static const std::string leer;
    return kontext.getFeld() != nullptr ? kontext.getFeld()->getWert() : leer;
}

// A property of the field's data item as text; empty when the field has no
// data item or the item lacks the property.
std::string eigenschaft(const FieldContext& kontext, const char* name) {
    const auto* feld = dynamic_cast<const DataItemDataField*>(kontext.getFeld());
    std::string wert;
    if (feld != nullptr && feld->getDataItem()) {
        feld->getDataItem()->getPropertyWert(name, wert);
    }
    return wert;
}

bool nurZiffern(const std::string& text) {
    if (text.empty()) return false;
    for (const char c : text) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

// The digits with a point before every group of three from the right.
std::string mitTausenderpunkten(const std::string& ziffern) {
    std::string ergebnis;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        if (i > 0 && (ziffern.size() - i) % 3 == 0) ergebnis += '.';
        ergebnis += ziffern[i];
    }
    return ergebnis;
}

// Formats with the value itself also shown beside the Kennzahl.
class AnzeigeFormatter : public Formatter {
public:
    std::string formatiere(const FieldContext& kontext, std::string& kzWert) const override {
        kzWert = anzeige(kontext);
        return kzWert;
    }

protected:
    virtual std::string anzeige(const FieldContext& kontext) const = 0;
};

// An amount as written in Germany: "-1.231.848,19", "25.000". The stored form
// is an optional minus, digits without leading zeros and an optional point
// with decimals; the decimals are filled up to the field's number of decimals.
// A value of another form, or with more decimals than the field has, is shown
// as stored.
class BetragFormatter : public AnzeigeFormatter {
    std::string anzeige(const FieldContext& kontext) const override {
        const std::string& wert = wertVon(kontext);
        const bool negativ = !wert.empty() && wert[0] == '-';
        const std::string betrag = negativ ? wert.substr(1) : wert;
        const std::string::size_type punkt = betrag.find('.');
        const std::string ganz = betrag.substr(0, punkt);
        std::string nachkomma = punkt == std::string::npos ? std::string() : betrag.substr(punkt + 1);
        const bool fuehrendeNull = ganz.size() > 1 && ganz[0] == '0';
        if (!nurZiffern(ganz) || fuehrendeNull || (punkt != std::string::npos && !nurZiffern(nachkomma))) {
            return wert;
        }
        const std::string stellenText = eigenschaft(kontext, DataItemSetKivoData2::PROPERTY_ANZAHLNACHKOMMASTELLEN);
        const int stellen = nurZiffern(stellenText) && stellenText.size() < 3 ? std::atoi(stellenText.c_str()) : -1;
        if (stellen >= 0) {
            if (nachkomma.size() > static_cast<std::size_t>(stellen)) return wert;
            nachkomma.append(static_cast<std::size_t>(stellen) - nachkomma.size(), '0');
        }
        return (negativ ? "-" : "") + mitTausenderpunkten(ganz) + (nachkomma.empty() ? "" : "," + nachkomma);
    }
};

// A yes field: its value "1" is ticked as "X".
class JaFormatter : public AnzeigeFormatter {
    std::string anzeige(const FieldContext& kontext) const override {
        const std::string& wert = wertVon(kontext);
        return wert == "1" ? "X" : wert;
    }
};

// A date in the order day, month, year with points ("10.02.2014"), read by the
// field's format pattern of y, M and d ("yyyyMMdd"). A value that does not
// match its pattern, or names no month 1 to 12 or day 1 to 31, is shown as
// stored.
class DatumFormatter : public AnzeigeFormatter {
    std::string anzeige(const FieldContext& kontext) const override {
        const std::string& wert = wertVon(kontext);
        const std::string muster = eigenschaft(kontext, DataItemSetKivoData2::PROPERTY_FORMAT);
        if (muster.empty() || muster.size() != wert.size() || !nurZiffern(wert)) return wert;
        std::string tag;
        std::string monat;
        std::string jahr;
        for (std::size_t i = 0; i < muster.size(); ++i) {
            switch (muster[i]) {
                case 'd': tag += wert[i]; break;
                case 'M': monat += wert[i]; break;
                case 'y': jahr += wert[i]; break;
                default: return wert;
            }
        }
        const auto imBereich = [](const std::string& teil, int hoechstens) {
            const int zahl = std::atoi(teil.c_str());
            return teil.size() == 2 && zahl >= 1 && zahl <= hoechstens;
        };
        if ((!tag.empty() && !imBereich(tag, 31)) || (!monat.empty() && !imBereich(monat, 12))) return wert;
        std::string ergebnis;
        for (const std::string* teil : {&tag, &monat, &jahr}) {
            if (teil->empty()) continue;
            if (!ergebnis.empty()) ergebnis += '.';
            ergebnis += *teil;
        }
        return ergebnis;
    }
};

class EnumerationFormatter : public AnzeigeFormatter {
    std::string anzeige(const FieldContext& kontext) const override {
        const DataField* feld = kontext.getFeld();
        std::string text = wertVon(kontext);
        if (feld != nullptr && kontext.getPrintDaten() != nullptr) {
            const std::string angezeigt =
                kontext.getPrintDaten()->getOberflaechenwert(feld->getKennung(), feld->getWert());
            if (!angezeigt.empty()) {
                text = angezeigt;
            }
        }
        return text;
    }
};

}  // namespace

FieldContext::FieldContext(const BaseIntrusivePtr<DataField>& feld) : feld(feld) {}

FieldContext::~FieldContext() = default;

Formatter::~Formatter() = default;

std::string Formatter::formatiere(const FieldContext& kontext, std::string& kzWert) const {
    kzWert = wertVon(kontext);
    return kzWert;
}

const Formatter* FormatterFactory::getInstance(const std::string& feldformatTyp) {
    static const Formatter wieEr;
    static const BetragFormatter betrag;
    static const JaFormatter ja;
    static const DatumFormatter datum;
    static const EnumerationFormatter enumeration;
    struct Zuordnung {
        const char* typ;
        const Formatter* formatter;
    };
    static const Zuordnung tabelle[] = {
        {"GeldBetragMitCent", &betrag},
        {"GeldBetragOhneCent", &betrag},
        {"Ja", &ja},
        {"Datum", &datum},
        {"Enumeration", &enumeration},
        {"NichtAbgeschlosseneEnumeration", &enumeration},
    };
    for (const Zuordnung& z : tabelle) {
        if (feldformatTyp == z.typ) return z.formatter;
    }
    return &wieEr;
}

}  // namespace kivo::print2
