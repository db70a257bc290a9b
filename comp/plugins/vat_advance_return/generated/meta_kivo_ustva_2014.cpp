/*
 * Builds the one meta object of the 2014 return and answers questions about its version. On the
 * first call getMetaInstanz constructs the object, whose constructor passes the generated tables
 * to its datenart member and then adds the mandatory-field lists and the allowed characters.
 * Lookups made afterwards are forwarded to that member. getVersionsInfo takes a separate path: it
 * reads the descriptor directly and does not need the instance. Pointers handed out by the free
 * functions refer to function-local statics, so callers must not delete them.
 */
#include "plugins/vat_advance_return/generated/meta_kivo_ustva_2014.h"

#include "plugins/vat_advance_return/generated/tabellen_kivo_ustva_2014.h"
#include "rules/formats/iface/validator_feld_data.h"
#include "rules/meta/meta_data_validierung_intern.h"
#include "rules/meta/meta_schluessel.h"

namespace kivo_ustva_2014 {

using namespace palvexrules_21_0;

namespace {

// Ranges of allowed bytes, both ends included.
struct ZeichenBereich {
    unsigned von;
    unsigned bis;
};

// Anything outside these ranges stays forbidden, among it the tab (0x09), the other control codes
// and the no-break space (0xA0). The ranges allow 1 + 1 + 95 + 95 = 192 of the 256 byte values.
const ZeichenBereich erlaubteBereiche[] = {
    {0x0A, 0x0A},  // line feed
    {0x0D, 0x0D},  // carriage return
    {0x20, 0x7E},  // printable ASCII
    {0xA1, 0xFF},  // ISO-8859-15 letters and signs, euro sign included
};

// The four local mandatory-field lists; this form defines none.
const LokalePflichtInfos& additivPflichtfeld() {
    // Each of the four functions owns its list, so one can be filled later without touching the
    // others. Being static, a list stays valid for as long as a reference to it may be held.
    static const LokalePflichtInfos liste;
    return liste;
}
const LokalePflichtInfos& additivPflichtmenge() {
    static const LokalePflichtInfos liste;
    return liste;
}
const LokalePflichtInfos& vordruckPflichtfeld() {
    static const LokalePflichtInfos liste;
    return liste;
}
const LokalePflichtInfos& vordruckPflichtmenge() {
    static const LokalePflichtInfos liste;
    return liste;
}

}  // namespace

// The first day of the year stands for the whole assessment period. The date is built once and the
// same pointer is returned on each call.
const boost::gregorian::date* getDatumVeranlagungszeitraum() {
    static const boost::gregorian::date datum(2014, 1, 1);
    return &datum;
}

// The object is built on the first call only, while the labels are set again on each call with the
// same texts. The number tells the two persons apart, 1 for A and 2 for B.
ValidatorFeldData* getFeldData() {
    static ValidatorFeldData feldData(formatTabelle(), feldTabellen());
    feldData.setLabel("AnlageNBez", 2, "Ehefrau/Lebenspartner(in) B");
    feldData.setLabel("AnlageNBez", 1, "steuerpflichtige Person/Ehemann/Lebenspartner(in) A");
    return &feldData;
}

// One position per byte value, all unset at first. The highest bound, 0xFF, is position 255 and so
// just fits the size of 256.
Zeichensatz erlaubteZeichen() {
    Zeichensatz zeichen(256);
    for (const ZeichenBereich& bereich : erlaubteBereiche) {
        // The counter must be wider than a byte: an 8-bit one would wrap from 0xFF to 0 and the
        // loop would not end.
        for (unsigned c = bereich.von; c <= bereich.bis; ++c) zeichen.set(c);
    }
    return zeichen;
}

// The tables go in while the member is constructed; the calls in the body need the finished member
// and so come after.
Meta_kivo_ustva_2014::Meta_kivo_ustva_2014()
    : datenart(deskriptor(), formatTabelle(), feldTabellen(), regelTabellen(), containerTabelle(),
               applikationsBedingungen(), getFeldData(), usbIndexFelderNamen(), false,
               getDatumVeranlagungszeitraum(), false, false) {
    datenart.setLokalePflichtInfos(additivPflichtfeld(), additivPflichtmenge(), vordruckPflichtfeld(),
                                   vordruckPflichtmenge());
    // The set of characters belongs to the validation object that datenart holds, so it is set
    // there and not on this class.
    datenart.getMetaDataValidierung()->setZeichensatz(erlaubteZeichen());
}

// The instance is created on first use, and the language guarantees that this happens once even
// with several threads. Every caller shares it.
Meta_kivo_ustva_2014* getMetaInstanz() {
    static Meta_kivo_ustva_2014 instanz;
    return &instanz;
}

const std::set<std::string>& Meta_kivo_ustva_2014::getErlaubteSchluessel() const {
    return datenart.getErlaubteSchluessel();
}

const std::string& Meta_kivo_ustva_2014::getName() const { return datenart.getName(); }

const boost::any& Meta_kivo_ustva_2014::getWert(const std::string& schluessel) const {
    return datenart.getWert(schluessel);
}

boost::any Meta_kivo_ustva_2014::getWertParams(const std::string& schluessel,
                                               const std::vector<boost::any>& parameter) const {
    return datenart.getWertParams(schluessel, parameter);
}

const std::vector<MetaVordruck*>& Meta_kivo_ustva_2014::getVordrucke() const {
    return datenart.getVordrucke();
}

// Goes through the general key lookup, unlike getMetaRegel, which has a method of its own to call.
// The cast throws boost::bad_any_cast if the answer is not a const IMetaFeld*. Callers should test
// the result for null.
const IMetaFeld* Meta_kivo_ustva_2014::getMetaFeld(const std::string& name) const {
    return boost::any_cast<const IMetaFeld*>(
        datenart.getWertParams(datenart_schluessel::KEY_MetaFeld, {name}));
}

const IMetaRegel* Meta_kivo_ustva_2014::getMetaRegel(const std::string& regelName) const {
    return datenart.getMetaRegel(regelName);
}

MetaDataValidierungIntern* Meta_kivo_ustva_2014::getMetaDataValidierung() const {
    return datenart.getMetaDataValidierung();
}

// The type inside the result depends on the key, and a caller must cast to exactly that type. Keys
// are compared exactly, including upper and lower case.
boost::any getVersionsInfo(const std::string& schluessel) {
    const DatenartDeskriptor& d = deskriptor();
    // Wraps a text as std::string, so that callers do not receive a bare char pointer; a null
    // pointer becomes an empty string.
    auto text = [](const char* wert) { return std::string(wert != nullptr ? wert : ""); };
    if (schluessel == "Datenart") return text(d.datenart);
    if (schluessel == "LangName") return text(d.langName);
    if (schluessel == "AppVersion") {
        // A missing version gives an empty result, whereas the other text keys give an empty
        // string.
        if (d.appVersion == nullptr || *d.appVersion == '\0') return boost::any();
        return text(d.appVersion);
    }
    if (schluessel == "VZZahl") return d.vz;
    if (schluessel == "Version") return text(d.version);
    if (schluessel == "Anwendung") return text(d.anwendung);
    if (schluessel == "BranchUrsprung") return text(d.branchUrsprung);
    if (schluessel == "ZRVersion") return text(d.zrVersion);
    if (schluessel == "Dezimaltrenner") return d.dezimaltrenner;
    if (schluessel == "VZbasiert") return d.vzBasiert;
    if (schluessel == "HostBasiert") return d.hostBasiert;
    if (schluessel == "MaxAnzahlUSB") {
        // -1 marks that no maximum is set and gives an empty result. Any other number is widened
        // to long, the type to cast to.
        if (d.maxAnzahlUsb == -1) return boost::any();
        return static_cast<long>(d.maxAnzahlUsb);
    }
    if (schluessel == "ZRServletname") return text(d.zrServletname);
    if (schluessel == "ZRHostname") return text(d.zrHostname);
    if (schluessel == "Feldnamen_Eindeutig") return d.feldnamenEindeutig;
    if (schluessel == "MitOberflaeche") return d.mitOberflaeche;
    if (schluessel == "Teilgenerierung") return d.teilgenerierung;
    if (schluessel == "Jahressteuer") return d.jahressteuer;
    // The same value as "VZZahl", but as decimal text instead of a number.
    if (schluessel == "VZ") return std::to_string(d.vz);
    // An unknown key throws, so an empty result can only mean a known key without a value.
    throw std::runtime_error("Der Schl\xFCssel wird nicht unterst\xFCtzt!");
}

}  // namespace kivo_ustva_2014
