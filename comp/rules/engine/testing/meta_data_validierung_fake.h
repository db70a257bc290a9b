#pragma once
// In-memory meta data for tests: the identity of the 2014 return by default,
// fields added by the test, every answer a public member the test may change.

#include <map>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian_types.hpp>

#include "rules/meta/iface/meta_data_validierung.h"

namespace palvexrules_21_0 {

class MetaDataValidierungFake : public IMetaDataValidierung {
public:
    // The defaults describe a field without a maximum for usb and with one line; a test overrides
    // them through the reference that fuegeFeldHinzu returns.
    struct Feld {
        std::string pfadName;
        PfadeUndMaxIndices pfadeUndMaxIndices;
        int validierung = 0;
        // hatMaxUsb compares with exactly this value, so any other number, 0 included, counts as a
        // maximum.
        long maxUsb = -2;
        std::string vordruckName = "Anmeldungssteuern";
        long maxZeile = 1;
    };

    MetaDataValidierungFake();

    // Adds a field known by its unique name and by its path; each of its
    // levels allows one instance until the test changes the answer.
    Feld& fuegeFeldHinzu(const std::string& uniqueName, const std::string& pfadName, int anzahlEbenen = 2);

    void setZeichensatz(const Zeichensatz& zeichensatz) override;
    // Like the other getters that return a reference, this refers to the member itself: the result
    // lives as long as the fake and shows later changes.
    const Zeichensatz& getZeichensatz() const override { return zeichensatz; }
    bool isUnbekannteFelderErlaubt() const override { return unbekannteFelderErlaubt; }
    const std::vector<std::string>& getUsbIndexFelderNamen() const override { return usbIndexFelderNamen; }
    // Points to a member, so it is never null and must not be deleted.
    const boost::gregorian::date* getDatumVeranlagungszeitraum() const override { return &datumVeranlagungszeitraum; }
    const std::string& getAnwendung() const override { return anwendung; }
    const std::string& getDatenart() const override { return datenart; }
    bool isVZbasiert() const override { return vzBasiert; }
    const std::string& getVZ() const override { return vz; }
    const std::string& getAppVersion() const override { return appVersion; }
    const std::string& getVersion() const override { return version; }
    char getDezimaltrenner() const override { return dezimaltrenner; }
    // Without a year basis the answer is the fixed 2000, whatever vzZahl holds.
    int getVZZahl() const override { return vzBasiert ? vzZahl : 2000; }
    bool isHostBasiert() const override { return hostBasiert; }
    const std::string& getPfadName(const std::string& uniqueName) const override;
    const std::string& getUniqueName(const std::string& feldNameOderPfad) const override;
    const PfadeUndMaxIndices& getPfadeUndMaxIndices(const std::string& uniqueName) const override;
    int getValidierung(const std::string& uniqueName) const override;
    bool isQuelldatenart() const override { return quelldatenart; }
    long getMaxUsb(const std::string& uniqueName) const override;
    const std::map<std::string, IFormatDefinition*>& getFormatDefinitionen() const override {
        return formatDefinitionen;
    }
    const std::string& getVordruckName(const std::string& uniqueName) const override;
    bool hatMaxUsb(const std::string& uniqueName) const override;
    long getMaxZeile(const std::string& uniqueName) const override;

    // Throws FeldInRegelMengeNichtDefiniertException with this meta data's context.
    [[noreturn]] void unbekanntesFeld(const std::string& name) const;

    Zeichensatz zeichensatz;
    bool unbekannteFelderErlaubt = false;
    std::vector<std::string> usbIndexFelderNamen;
    // Set by the constructor. The date, vz and vzZahl are independent members, so a test for
    // another year has to change all three to keep them consistent.
    boost::gregorian::date datumVeranlagungszeitraum;
    std::string anwendung = "kivo";
    std::string datenart = "UStVA";
    bool vzBasiert = true;
    std::string vz = "2014";
    // Empty by default; it takes the place of vz in the unknown-field exception once vzBasiert is
    // false.
    std::string appVersion;
    std::string version = "1.2.2.6.1";
    char dezimaltrenner = '.';
    int vzZahl = 2014;
    bool hostBasiert = false;
    bool quelldatenart = false;
    // The pointers are not deleted here, so the test keeps the definitions alive while the fake is
    // in use.
    std::map<std::string, IFormatDefinition*> formatDefinitionen;
    // By unique name.
    std::map<std::string, Feld> felder;

private:
    // Shared lookup of the field getters; it throws through unbekanntesFeld instead of returning a
    // default.
    const Feld& feld(const std::string& uniqueName) const;
};

}  // namespace palvexrules_21_0
