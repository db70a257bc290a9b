#pragma once
// The value transformations of the field families: how a value of a source
// field of one type becomes a value for a target field under a conversion
// kind. One instance per class, kept until the library is unloaded.

#include <string>

#include "rules/meta/wert_transformation.h"

namespace palvexrules_21_0 {

class WertTransformationString : public WertTransformation {
public:
    WertTransformationString();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

class WertTransformationZahl : public WertTransformation {
public:
    WertTransformationZahl();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

class WertTransformationDatum : public WertTransformation {
public:
    WertTransformationDatum();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;

protected:
    WertTransformationDatum(std::initializer_list<Konvertierungsart> arten)
        : WertTransformation(arten) {}
};

// A range has no following year: its own set leaves FOLGE_JAHR out.
class WertTransformationDatumBereich : public WertTransformationDatum {
public:
    WertTransformationDatumBereich();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
    const std::set<Konvertierungsart>& getUnterstuetzteKonvertierungsarten() const override {
        return bereichsArten;
    }

private:
    std::set<Konvertierungsart> bereichsArten;
};

class WertTransformationJa : public WertTransformation {
public:
    WertTransformationJa();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

class WertTransformationJaNein : public WertTransformation {
public:
    WertTransformationJaNein();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

class WertTransformationEnumeration : public WertTransformation {
public:
    WertTransformationEnumeration();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

class WertTransformationVordefiniert : public WertTransformation {
public:
    WertTransformationVordefiniert();
    std::string transform(const std::string& wert, const Konvertierung& konvertierung,
                          const IMetaFeld& quelle, const IMetaFeld& ziel) const override;
};

const WertTransformation* getWertTransformationString();
const WertTransformation* getWertTransformationZahl();
const WertTransformation* getWertTransformationDatum();
const WertTransformation* getWertTransformationDatumBereich();
const WertTransformation* getWertTransformationJa();
const WertTransformation* getWertTransformationJaNein();
const WertTransformation* getWertTransformationEnumeration();
const WertTransformation* getWertTransformationVordefiniert();

// Appends "0" decimals up to n after the first "." (else the first ","),
// adding "." when there is neither; n below 1 leaves the text as it is.
std::string ergaenzeNachkommastellen(const std::string& text, int n);

// Copies the day ("TT"), month ("MM") and year ("JJJJ") of a value written in
// format F into the layout of format G; FOLGE_JAHR takes the next year, with
// 29 February becoming the 28th. A part G asks for and F lacks throws a bare
// std::exception.
std::string konvertiereDatum(const std::string& wert, const Konvertierung& konvertierung,
                             const std::string& quellFormat, const std::string& zielFormat);

}  // namespace palvexrules_21_0
