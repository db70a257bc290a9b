#pragma once
// The run state of one check run: the values that passed the formal pass, the
// occurrences that failed it, the index and container registers, and in a
// partial run the relevant fields and sub-areas. The formal pass fills it;
// the rule phase only asks.

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "rules/engine/feld_schluessel.h"
#include "rules/engine/iface/identifier.h"
#include "rules/engine/run/applikations_bed_alt.h"
#include "rules/engine/run/usb_index_register.h"
#include "rules/engine/run/zr_validator.h"

namespace palvexrules_21_0 {

class IDaten;
class IFeldSchluesselDaten;
class IMetaDataValidierung;

// Per field name: the largest row per container combination. (No query asks
// for a field's largest form-sheet number per USB, so none is kept.)
struct FeldIndexInfo {
    std::map<std::vector<int>, int> zeilenRegister;
    bool alleUsbRelevant = false;
};

// USB to the form-sheet numbers present.
using UsbBlaetter = std::map<int, std::set<int>>;

// A sieve over the names of the stored values. Rules ask mostly for fields
// the payload does not hold; a name whose mark was never set has no value,
// which is answered without hashing the whole occurrence. Marks are only
// ever set, so a set mark just means "look it up".
class NamensSieb {
public:
    void markiere(const std::string& name) {
        const std::size_t stelle = platz(name);
        bits[stelle / 64] |= std::uint64_t{1} << (stelle % 64);
    }
    bool vielleicht(const std::string& name) const {
        const std::size_t stelle = platz(name);
        return (bits[stelle / 64] >> (stelle % 64) & 1U) != 0;
    }

private:
    // From the length and the last two characters, where the form's names
    // differ most ("Kz81", "Kz86", "Name_2").
    static std::size_t platz(const std::string& name) {
        const std::size_t laenge = name.size();
        const std::size_t letztes = laenge > 0 ? static_cast<unsigned char>(name[laenge - 1]) : 0;
        const std::size_t vorletztes = laenge > 1 ? static_cast<unsigned char>(name[laenge - 2]) : 0;
        return (laenge * 131 + letztes * 31 + vorletztes) % 256;
    }

    std::uint64_t bits[4] = {};
};

// Occurrence to (value as entered, value in internal form). Rules look values
// up by occurrence for every field they read and nothing walks the values in
// order, so a hash map keeps each lookup independent of the payload's size.
using GespeicherteWerte = std::unordered_map<IdentifierImpl, std::pair<std::string, std::string>, IdentifierHash>;

class Laufzustand {
public:
    explicit Laufzustand(IMetaDataValidierung* meta);
    // It points into its own registers.
    Laufzustand(const Laufzustand&) = delete;
    Laufzustand& operator=(const Laufzustand&) = delete;

    // --- Set up at the start of a run ---
    void setNeueSchnittstelle(bool neu) { neueSchnittstelle = neu; }
    void setDaten(IDaten* datenObjekt) { daten = datenObjekt; }
    // The data object of a run through the field-key interface (not owned).
    void setAlteDaten(IFeldSchluesselDaten* datenObjekt) { alteDaten = datenObjekt; }
    void setApplikationsbedingungen(const Applikationsbedingungen& bedingungen);
    void setApplikationsbedingungenAlt(const ApplikationsbedingungenAlt& bedingungen);
    void setRelevanteFelder(const std::set<const IIdentifier*>& felder);
    void setRelevanteFelderAlt(const std::set<FeldSchluessel>& felder);
    void setOffeneUsbVerboten(bool verboten) { offeneUsbVerboten = verboten; }
    void setRelevanteIdentifier(const std::set<IdentifierImpl>& felder);
    void addRelevantesMuster(const IdentifierImpl& feld);

    // --- Filled by the formal pass ---
    void addFormalFehler(const IdentifierImpl& feld) { formalFehlerRoh.insert(feld); }
    void bildeFormalFehlerMenge();
    // The first pair of values stays when the occurrence is present already.
    void addWert(const IdentifierImpl& feld, const std::string& eingabe, const std::string& intern);
    void addWert(IdentifierImpl&& feld, std::string&& eingabe, std::string&& intern);
    // Room for this many values, made before the formal pass hands them over.
    void reserviereWerte(std::size_t anzahl) {
        werte.reserve(anzahl);
        offeneZeilen.reserve(offeneZeilen.size() + anzahl);
    }
    void registriereFeld(const IIdentifier& feld);
    // The same with the meta data's answers for the field at hand: whether it
    // has a USB, and its form-sheet (container) name.
    void registriereFeld(const IIdentifier& feld, bool mitUsb, const std::string& container);
    // Stores a value that passed the formal pass (the first pair stays, as
    // with addWert) and registers its occurrence as registriereFeld does.
    // The rows of its field are registered when the rows are first asked
    // for: most forms never ask.
    void addGeprueftenWert(IdentifierImpl&& feld, std::string&& eingabe, std::string&& intern, bool mitUsb,
                           const std::string& container);
    void setAlleUsbRelevant() { alleUsbRelevant = true; }
    void setAlleUsbRelevant(const std::string& feldname) { getFeldIndexInfo(feldname).alleUsbRelevant = true; }
    void addRelevanteUsb(int usb) { relevanteUsb.insert(usb); }

    // --- Queries of the rule phase ---
    bool hatWert(const IdentifierImpl& feld) const {
        return namenDerWerte.vielleicht(feld.getName()) && werte.count(feld) != 0;
    }
    // The pair of values of the occurrence, or null when it has none.
    const std::pair<std::string, std::string>* findeWert(const IdentifierImpl& feld) const;
    bool hatFormalFehler(const IdentifierImpl& feld) const { return formalFehler.count(feld) != 0; }
    const std::string& getWertEingabe(const IdentifierImpl& feld) const;
    const std::string& getWertIntern(const IdentifierImpl& feld) const;
    IDaten* getDaten() const { return daten; }
    IFeldSchluesselDaten* getAlteDaten() const { return alteDaten; }
    IApplikationsBed* getApplikationsbedingung(const std::string& name) const;
    IApplikationsBedAlt* getApplikationsbedingungAlt(const std::string& name) const;
    const std::set<const IIdentifier*>& getRelevanteFelder() const { return relevanteFelder; }
    const std::set<FeldSchluessel>& getRelevanteFelderAlt() const { return relevanteFelderAlt; }
    // Heap copies of the occurrences that failed the formal pass; the caller deletes them.
    void kopiereFormalFehler(std::set<const IIdentifier*>& kopien) const;
    // Position 0 the largest USB, position k the largest index at level k-1 (1 beyond the levels).
    int getMaxIndex(std::size_t position) const;
    int getMaxIndexAufEbene(std::size_t ebene) const;
    int getMaxLetzterIndex() const { return maxLetzterIndex; }
    int getZeilenAnzahl(const std::string& feldname, const std::vector<int>& kombination) const;
    const UsbBlaetter* getContainer(const std::string& containerPfad) const;
    bool hatContainer(const std::string& containerPfad) const;
    int getAnzahlBlaetter(const std::string& containerPfad, int usb) const;
    int getAnzahlUsb() const;
    bool isAlleUsbRelevant() const { return alleUsbRelevant; }
    bool isOffeneUsbVerboten() const { return offeneUsbVerboten; }
    FeldIndexInfo& getFeldIndexInfo(const std::string& feldname) {
        registriereOffeneZeilen();
        return feldIndexInfo[feldname];
    }
    bool isNeueSchnittstelle() const { return neueSchnittstelle; }
    // True when position 0 is not open, or the field was given as relevant with USB 0.
    bool usbOffenErlaubt(const std::string& feldname, bool ebeneNullOffen) const;

    const std::set<IdentifierImpl>& getRelevanteIdentifier() const { return relevanteIdentifier; }
    const std::set<std::string>& getRelevanteFeldnamen() const { return relevanteFeldnamen; }
    const IdentifierMusterMenge& getRelevanteMuster() const { return relevanteMuster; }
    const std::set<IdentifierImpl>& getFormalFehler() const { return formalFehler; }
    const GespeicherteWerte& getWerte() const { return werte; }
    const std::set<int>& getRelevanteUsb() const { return relevanteUsb; }
    UsbIndexRegister& getUsbIndexRegister() { return usbIndexRegister; }
    const UsbIndexRegister& getUsbIndexRegister() const { return usbIndexRegister; }
    IMetaDataValidierung* getMeta() const { return meta; }

private:
    // The steps of registriereFeld, each with a shortcut for occurrences that
    // come in key order: everything but the row, and the row (last index)
    // per container combination.
    void registriereStelle(const IIdentifier& feld, bool mitUsb, const std::string& container);
    FeldIndexInfo& feldIndexInfoZumRegistrieren(const std::string& feldname) const;
    static void registriereZeile(std::map<std::vector<int>, int>& zeilenRegister, const IIdentifier& feld);
    std::set<int>& blaetterZumRegistrieren(const std::string& container, int usb);
    // Registers the rows of the stored values not yet registered.
    void registriereOffeneZeilen() const;

    // Filled on demand from offeneZeilen, hence mutable; a run state belongs
    // to one run on one thread.
    mutable std::map<std::string, FeldIndexInfo> feldIndexInfo;
    // Keys in `werte` (whose nodes stay put) with rows not yet registered.
    mutable std::vector<const IdentifierImpl*> offeneZeilen;
    bool alleUsbRelevant = false;
    const std::string leererText;
    std::set<IdentifierImpl> formalFehler;
    GespeicherteWerte werte;
    NamensSieb namenDerWerte;
    std::set<IdentifierImpl> formalFehlerRoh;
    int maxLetzterIndex = 0;
    std::map<std::string, UsbBlaetter> containerRegister;
    // The form-sheet numbers registered last, with their container and USB
    // (the map's nodes stay where they are).
    const std::string* letzterContainer = nullptr;
    int letzteUsb = 0;
    std::set<int>* letzteBlaetter = nullptr;
    std::set<int> relevanteUsb;
    bool neueSchnittstelle = false;
    IFeldSchluesselDaten* alteDaten = nullptr;
    IDaten* daten = nullptr;
    Applikationsbedingungen applikationsbedingungen;
    ApplikationsbedingungenAlt applikationsbedingungenAlt;
    std::set<const IIdentifier*> relevanteFelder;
    std::set<FeldSchluessel> relevanteFelderAlt;
    IMetaDataValidierung* meta;
    UsbIndexRegister usbIndexRegister;
    int maxUsb = 0;
    bool usbFeldGesehen = false;
    bool offeneUsbVerboten = false;
    std::vector<int> ebenenMaxima;

    std::set<IdentifierImpl> relevanteIdentifier;
    std::set<std::string> relevanteFeldnamen;
    IdentifierMusterMenge relevanteMuster;
};

}  // namespace palvexrules_21_0
