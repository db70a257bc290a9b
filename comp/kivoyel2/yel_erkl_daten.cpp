/*
 * Extends the plain payload block with twenty Vorsatz texts and two stores that hold texts per
 * field occurrence. Both stores are keyed by a YELIdentifier copied from the caller's identifier,
 * so two occurrences share a key only when name, indices, Untersachbereich and context all agree.
 * The store of private Kennnummern takes one entry per key and refuses a second, while the store
 * of further texts accumulates them. The Vorsatz texts are independent of both and start out
 * empty.
 */
#include "kivoyel2/yel_erkl_daten.h"

#include "plugin2/iface/logger.h"

namespace kivo::yel2 {

namespace {

// Compares addresses, not contents: when a getter's reference is handed back to the setter of the
// same field, the call does nothing.
void setze(std::string& feld, const std::string& text) {
    if (&feld != &text) {
        feld = text;
    }
}

}  // namespace

PrivateKennnummerFehler::PrivateKennnummerFehler(const std::string& text) : std::runtime_error(text) {}

// The base class gets an empty text, so a new block reports an empty getNutzdatenPfad().
YELErklDaten::YELErklDaten() : YELDaten(std::string()) {}

YELErklDaten::~YELErklDaten() = default;

// This getter and the ones below return a reference to the member itself. It shows the new text
// after the next setter call and must not outlive the block.
const std::string& YELErklDaten::getVorsatz1() const { return vorsatz1; }
void YELErklDaten::setVorsatz1(const std::string& text) { setze(vorsatz1, text); }
const std::string& YELErklDaten::getOrdnungsbegriffArt() const { return ordnungsbegriffArt; }
void YELErklDaten::setOrdnungsbegriffArt(const std::string& text) { setze(ordnungsbegriffArt, text); }
const std::string& YELErklDaten::getVorsatz3() const { return vorsatz3; }
void YELErklDaten::setVorsatz3(const std::string& text) { setze(vorsatz3, text); }
const std::string& YELErklDaten::getOrdnungsbegriff() const { return ordnungsbegriff; }
void YELErklDaten::setOrdnungsbegriff(const std::string& text) { setze(ordnungsbegriff, text); }
const std::string& YELErklDaten::getVorsatz5() const { return vorsatz5; }
void YELErklDaten::setVorsatz5(const std::string& text) { setze(vorsatz5, text); }
const std::string& YELErklDaten::getVorsatz6() const { return vorsatz6; }
void YELErklDaten::setVorsatz6(const std::string& text) { setze(vorsatz6, text); }
const std::string& YELErklDaten::getVorsatz7() const { return vorsatz7; }
void YELErklDaten::setVorsatz7(const std::string& text) { setze(vorsatz7, text); }
const std::string& YELErklDaten::getVorsatz8() const { return vorsatz8; }
void YELErklDaten::setVorsatz8(const std::string& text) { setze(vorsatz8, text); }
const std::string& YELErklDaten::getVorsatz9() const { return vorsatz9; }
void YELErklDaten::setVorsatz9(const std::string& text) { setze(vorsatz9, text); }
const std::string& YELErklDaten::getVorsatz10() const { return vorsatz10; }
void YELErklDaten::setVorsatz10(const std::string& text) { setze(vorsatz10, text); }
const std::string& YELErklDaten::getVorsatz11() const { return vorsatz11; }
void YELErklDaten::setVorsatz11(const std::string& text) { setze(vorsatz11, text); }
const std::string& YELErklDaten::getVorsatz12() const { return vorsatz12; }
void YELErklDaten::setVorsatz12(const std::string& text) { setze(vorsatz12, text); }
const std::string& YELErklDaten::getVorsatz13() const { return vorsatz13; }
void YELErklDaten::setVorsatz13(const std::string& text) { setze(vorsatz13, text); }
const std::string& YELErklDaten::getVorsatz14() const { return vorsatz14; }
void YELErklDaten::setVorsatz14(const std::string& text) { setze(vorsatz14, text); }
const std::string& YELErklDaten::getVorsatz15() const { return vorsatz15; }
void YELErklDaten::setVorsatz15(const std::string& text) { setze(vorsatz15, text); }
const std::string& YELErklDaten::getVorsatz16() const { return vorsatz16; }
void YELErklDaten::setVorsatz16(const std::string& text) { setze(vorsatz16, text); }
const std::string& YELErklDaten::getVorsatz17() const { return vorsatz17; }
void YELErklDaten::setVorsatz17(const std::string& text) { setze(vorsatz17, text); }
const std::string& YELErklDaten::getVorsatz18() const { return vorsatz18; }
void YELErklDaten::setVorsatz18(const std::string& text) { setze(vorsatz18, text); }
const std::string& YELErklDaten::getTelenummer() const { return telenummer; }
void YELErklDaten::setTelenummer(const std::string& text) { setze(telenummer, text); }
const std::string& YELErklDaten::getVorsatz20() const { return vorsatz20; }
void YELErklDaten::setVorsatz20(const std::string& text) { setze(vorsatz20, text); }

// The result is a copy, so it stays valid after the block changes. A Kennnummer stored as an empty
// text looks the same to the caller as a missing one.
std::string YELErklDaten::getPrivateKennnummer(const palvexrules_21_0::IIdentifier& id) const {
    // The map compares whole YELIdentifier keys, hence the conversion; it throws
    // std::invalid_argument if the id has fewer than two indices.
    const auto eintrag = privateKennnummern.find(YELIdentifier(id));
    return eintrag == privateKennnummern.end() ? std::string() : eintrag->second;
}

void YELErklDaten::setPrivateKennnummer(const palvexrules_21_0::IIdentifier& id, const std::string& kennnummer) {
    // emplace leaves an existing entry untouched and reports false in second. After "K1", a call
    // with "K3" for the same occurrence throws and "K1" remains. Storing the identical text again
    // is refused too, and an empty text also occupies the key.
    if (!privateKennnummern.emplace(YELIdentifier(id), kennnummer).second) {
        // Only the name goes into the message, so occurrences 1.1 and 1.2 of one field give the
        // same text.
        throw PrivateKennnummerFehler("Unter " + id.getName() +
                                      " ist bereits eine private Kennnummer hinterlegt worden");
    }
}

// The multimap keeps texts with equal keys in the order they were added, including identical ones.
void YELErklDaten::addZusatzwert(const palvexrules_21_0::IIdentifier& id, const std::string& wert) {
    zusatzwerte.emplace(YELIdentifier(id), wert);
}

// Hands out the container itself, so changes made through the reference change the block.
YELErklDaten::Zusatzwerte& YELErklDaten::getZusatzwerte() { return zusatzwerte; }

// Derives the text from the identifier alone; neither store nor any Vorsatz text is consulted.
std::string YELErklDaten::getZusatzdatenWert(const palvexrules_21_0::IIdentifier* id) {
    return id == nullptr ? std::string() : kurzerFeldschluessel(*id);
}

void YELErklDaten::toString(kivo::plugin2::iface::ILogger* logger) {
    if (logger != nullptr) {
        logger->reportText("YELErklDaten", 99, "Nutzdaten eines Erklaerungssteuerfalls inklusive Vorsatzdaten", 99);
    }
    // The qualified name is needed: an unqualified call would dispatch back to this override and
    // recurse without end. The base receives the pointer unchanged, null included.
    YELDaten::toString(logger);
}

}  // namespace kivo::yel2
