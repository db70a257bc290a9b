/*
 * Supplies the material for print tests of a UStVA block: a sample declaration as N-XML, a reader
 * that turns such text into a block, a small page template and the fixation's parameters. A test
 * can read januar2014 with leseBlock and then either print through kopfVorlage or set the
 * parameters directly with setzeVorlagenParameter. Field paths and parameter names recur in
 * several of these texts as plain strings, so a change to one usually has to be made in the
 * others.
 */
#include "plugins/vat_advance_return/common/testing/ustva_druck_block.h"

#include <map>

#include "kivoyel2/yel_steuerungs_information.h"
#include "rules/engine/reader/nxml_reader.h"
#include "rules/engine/testing/aufzeichnender_logger.h"

namespace kivo::ustva::testing {

// The text is in ISO-8859-15 bytes, as its declaration says, so the umlaut is the single byte
// 0xE4; the literal is split behind it because the following c is a hex digit. The postcodes and
// the house number 007 begin with zeros, which a numeric treatment would lose. Box 81 is a whole
// amount and box 83 has decimals after a comma: 190,00 is 19 percent of 1000.
std::string januar2014() {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
           "<Anmeldungssteuern art=\"UStVA\" version=\"201401\">"
           "<DatenLieferant><Name>Lieferant GmbH</Name><Strasse>Musterstr. 1</Strasse><PLZ>00115</PLZ>"
           "<Ort>Musterdorf</Ort><Telefon>030 123</Telefon><Email>info@lieferant.invalid</Email></DatenLieferant>"
           "<Erstellungsdatum>20140205</Erstellungsdatum>"
           "<Steuerfall>"
           "<Unternehmer><Bezeichnung>B\xE4" "ckerei</Bezeichnung><Name>Muster</Name><Vorname>Anna</Vorname>"
           "<Str>Weg</Str><Hausnummer>007</Hausnummer><PLZ>00117</PLZ><Ort>Musterdorf</Ort></Unternehmer>"
           "<Mandant><Name>Muster</Name><Vorname>Anna</Vorname></Mandant>"
           "<Umsatzsteuervoranmeldung><Jahr>2014</Jahr><Zeitraum>01</Zeitraum>"
           "<Steuernummer>9198012345678</Steuernummer><Kz09>74931</Kz09><Kz81>1000</Kz81>"
           "<Kz83>190,00</Kz83></Umsatzsteuervoranmeldung>"
           "</Steuerfall></Anmeldungssteuern>";
}

// Reads the text into a new block that belongs to the caller. Refused fields do not stop it: the
// block comes back in any case, and a caller who passes no list does not learn of refusals.
std::unique_ptr<kivo::yel2::YELDaten> leseBlock(const std::string& nxml, std::vector<std::string>* fehler) {
    auto block = std::make_unique<kivo::yel2::YELDaten>("/Palvex[1]/DatenTeil[1]/Nutzdatenblock[1]/Nutzdaten[1]");
    block->setEmpfaengerId("F");
    // The same four digits open the sample's tax number 9198012345678.
    block->setEmpfaenger("9198");
    kivo::yel2::YelSteuerungsInformation information;
    std::map<std::string, std::string> zusatzdaten;
    // The context only points to the three objects. The block outlives the call, while the control
    // information and the additional data end with this function.
    palvexrules_21_0::NXMLReaderKontext kontext{&information, block.get(), &zusatzdaten};
    palvexrules_21_0::AufzeichnenderLogger logger;
    std::vector<palvexrules_21_0::Einlesefehler> lesefehler;
    palvexrules_21_0::NXMLReader reader;
    reader.read(nxml, kontext, {}, &logger, lesefehler);
    if (fehler != nullptr) {
        for (const auto& f : lesefehler) {
            // Texts are appended, so a list that already has entries keeps them.
            fehler->push_back(f.text);
        }
    }
    return block;
}

// The class name in fixierungsklasse has to match an allocator registered with the print engine,
// here AllocatorUStVAVorbereitung, and the vorlageRef kopf has to match the name of the vorlage
// below. The placeholders read variables that the fixation exports. The text is pure ASCII: the
// capital umlaut is written as the character reference 220, which is 0xDC.
std::string kopfVorlage() {
    return "<?xml version=\"1.0\" encoding=\"ISO-8859-15\"?>"
           "<kivoprint template=\"anmst\" zr-veranlagungszeitraum=\"2014\" zr-datenart=\"UStVA\">"
           "<registrierklasse klassenname=\"XMLHaruDruckText\" elementname=\"HaruDruckText\"/>"
           "<registrierklasse klassenname=\"XMLHaruDruckTrennlinie\" elementname=\"HaruDruckTrennlinie\"/>"
           "<fixierungen typ=\"PDF\">"
           "<fixierungsklasse klassenname=\"UStVAVorbereitung\" exportvariablen=\"export.meta.finanzamtname,"
           "export.anmeldungszeitraum,export.steuernummer,export.meta.unterfallart\">"
           "<variable varname=\"feldid.stpfl1.vorname\" varstringwert=\"/Anmeldungssteuern/Steuerfall/Mandant/Vorname\"/>"
           "<variable varname=\"feldid.stpfl1.nachname\" varstringwert=\"/Anmeldungssteuern/Steuerfall/Mandant/Name\"/>"
           "<variable varname=\"prefix.steuernummer\" varstringwert=\"Steuernummer \"/>"
           "<variable varname=\"prefix.programmversion\" varstringwert=\"Version \"/>"
           "<variable varname=\"stpfl.name.optional\" varstringwert=\"ja\"/>"
           "<variable varname=\"prefix.feldvariablen\" varstringwert=\"export.feld.\"/>"
           "<variable varname=\"absender.prefix.telefonnr\" varstringwert=\"Telefon: \"/>"
           "<variable varname=\"absender.prefix.email\" varstringwert=\"E-Mail: \"/>"
           "<variable varname=\"absender.datenlieferant.ueberschrift\" varstringwert=\"&#220;bermittelt von:\"/>"
           "<variable varname=\"absender.unternehmer.ueberschrift\" varstringwert=\"Im Auftrag von:\"/>"
           "</fixierungsklasse>"
           "<ausgabe vorlageRef=\"kopf\"/>"
           "</fixierungen>"
           "<formatvorlagen typ=\"PDF\"><vorlage name=\"kopf\">"
           "<HaruDruckText x=\"40\" y=\"800\" groesse=\"14\" schrift=\"Helvetica-Bold\""
           " text=\"Umsatzsteuer-Voranmeldung ${export.anmeldungszeitraum}\"/>"
           "<HaruDruckText x=\"40\" y=\"780\" text=\"${export.steuernummer}\"/>"
           "<HaruDruckText x=\"40\" y=\"765\" text=\"${export.meta.finanzamtname}\"/>"
           "<HaruDruckText x=\"40\" y=\"750\" text=\"${export.steuernamen}\"/>"
           "<HaruDruckTrennlinie y=\"740\"/>"
           "<HaruDruckText x=\"40\" y=\"725\" text=\"${export.absender.1.ueberschrift} ${export.absender.1.name}\"/>"
           "<HaruDruckText x=\"40\" y=\"710\" text=\"${export.absender.2.ueberschrift} ${export.absender.2.name}\"/>"
           "<HaruDruckText x=\"40\" y=\"695\" text=\"${export.absender.2.strasseMitHausNr}, ${export.absender.2.plzort}\"/>"
           "<HaruDruckText x=\"40\" y=\"40\" groesse=\"8\" text=\"${export.druckmodus.hinweis} ${export.meta.programmversion}\"/>"
           "</vorlage></formatvorlagen></kivoprint>";
}

// Sets the parameters without going through a template. Ten of them repeat the variables in
// kopfVorlage with the same values; the list of optional field ids and the heading for the adviser
// are found only here.
void setzeVorlagenParameter(kivo::print2::SimplyTypedMap& params) {
    params.setStringVariable("feldid.stpfl1.vorname", "/Anmeldungssteuern/Steuerfall/Mandant/Vorname");
    params.setStringVariable("feldid.stpfl1.nachname", "/Anmeldungssteuern/Steuerfall/Mandant/Name");
    params.setStringVariable("prefix.steuernummer", "Steuernummer ");
    params.setStringVariable("prefix.programmversion", "Version ");
    params.setStringVariable("stpfl.name.optional", "ja");
    // The three literals form one string: a list of field paths separated by commas, without
    // spaces.
    params.setStringVariable("feldvariablen.feldids.optional",
                             "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz10,"
                             "/Anmeldungssteuern/Steuerfall/Umsatzsteuervoranmeldung/Kz22,"
                             "/Anmeldungssteuern/Steuerfall/Umsatzsteuersondervorauszahlung/Kz38");
    params.setStringVariable("prefix.feldvariablen", "export.feld.");
    params.setStringVariable("absender.prefix.telefonnr", "Telefon: ");
    params.setStringVariable("absender.prefix.email", "E-Mail: ");
    // Here the umlaut is the raw byte 0xDC. The literal is split because the b and e after it
    // would be read as hex digits.
    params.setStringVariable("absender.datenlieferant.ueberschrift", "\xDC" "bermittelt von:");
    params.setStringVariable("absender.unternehmer.ueberschrift", "Im Auftrag von:");
    params.setStringVariable("absender.berater.ueberschrift", "Bei R\xFC" "ckfragen wenden Sie sich bitte an:");
}

}  // namespace kivo::ustva::testing
