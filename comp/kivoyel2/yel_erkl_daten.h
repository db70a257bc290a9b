#pragma once
// A payload block of a declaration case with its Vorsatz (the header record of
// such a case): twenty Vorsatz texts, a private Kennnummer per field
// occurrence and any number of further texts per occurrence. This plug-in's
// payload reading creates plain blocks only; the result document asks whether
// a block is of this kind.

#include <map>
#include <stdexcept>
#include <string>

#include "kivoyel2/yel_daten.h"

namespace kivo::yel2 {

class PrivateKennnummerFehler : public std::runtime_error {
public:
    explicit PrivateKennnummerFehler(const std::string& text);
};

class YELErklDaten : public YELDaten {
public:
    using Zusatzwerte = std::multimap<YELIdentifier, std::string>;

    YELErklDaten();
    ~YELErklDaten() override;

    // The Vorsatz texts by position: 2 the kind of the Ordnungsbegriff, 4 the
    // Ordnungsbegriff, 19 the Telenummer; the others have no role here.
    const std::string& getVorsatz1() const;
    void setVorsatz1(const std::string& text);
    const std::string& getOrdnungsbegriffArt() const;
    void setOrdnungsbegriffArt(const std::string& text);
    const std::string& getVorsatz3() const;
    void setVorsatz3(const std::string& text);
    const std::string& getOrdnungsbegriff() const;
    void setOrdnungsbegriff(const std::string& text);
    const std::string& getVorsatz5() const;
    void setVorsatz5(const std::string& text);
    const std::string& getVorsatz6() const;
    void setVorsatz6(const std::string& text);
    const std::string& getVorsatz7() const;
    void setVorsatz7(const std::string& text);
    const std::string& getVorsatz8() const;
    void setVorsatz8(const std::string& text);
    const std::string& getVorsatz9() const;
    void setVorsatz9(const std::string& text);
    const std::string& getVorsatz10() const;
    void setVorsatz10(const std::string& text);
    const std::string& getVorsatz11() const;
    void setVorsatz11(const std::string& text);
    const std::string& getVorsatz12() const;
    void setVorsatz12(const std::string& text);
    const std::string& getVorsatz13() const;
    void setVorsatz13(const std::string& text);
    const std::string& getVorsatz14() const;
    void setVorsatz14(const std::string& text);
    const std::string& getVorsatz15() const;
    void setVorsatz15(const std::string& text);
    const std::string& getVorsatz16() const;
    void setVorsatz16(const std::string& text);
    const std::string& getVorsatz17() const;
    void setVorsatz17(const std::string& text);
    const std::string& getVorsatz18() const;
    void setVorsatz18(const std::string& text);
    const std::string& getTelenummer() const;
    void setTelenummer(const std::string& text);
    const std::string& getVorsatz20() const;
    void setVorsatz20(const std::string& text);

    // The empty text when the occurrence has none.
    std::string getPrivateKennnummer(const palvexrules_21_0::IIdentifier& id) const;
    // Throws PrivateKennnummerFehler when the occurrence already has one (which stays).
    void setPrivateKennnummer(const palvexrules_21_0::IIdentifier& id, const std::string& kennnummer);
    void addZusatzwert(const palvexrules_21_0::IIdentifier& id, const std::string& wert);
    Zusatzwerte& getZusatzwerte();

    // The occurrence's short key (as Kz81/1.3), not the block path.
    std::string getZusatzdatenWert(const palvexrules_21_0::IIdentifier* id) override;
    // A line of its own kind, then the lines of a plain block.
    void toString(kivo::plugin2::iface::ILogger* logger) override;

private:
    std::string vorsatz1;
    std::string ordnungsbegriffArt;
    std::string vorsatz3;
    std::string ordnungsbegriff;
    std::string vorsatz5;
    std::string vorsatz6;
    std::string vorsatz7;
    std::string vorsatz8;
    std::string vorsatz9;
    std::string vorsatz10;
    std::string vorsatz11;
    std::string vorsatz12;
    std::string vorsatz13;
    std::string vorsatz14;
    std::string vorsatz15;
    std::string vorsatz16;
    std::string vorsatz17;
    std::string vorsatz18;
    std::string telenummer;
    std::string vorsatz20;
    std::map<YELIdentifier, std::string> privateKennnummern;
    Zusatzwerte zusatzwerte;
};

}  // namespace kivo::yel2
