#include "kivoyel2/print/iterators/basic_iterator_attendant.h"

#include <new>

#include <boost/lexical_cast.hpp>

#include "kivoyel2/print/druck_log.h"
#include "kivoyel2/print/iterators/schluessel_texte.h"
#include "print2/format_template.h"
#include "print2/formatter.h"
#include "util/string_utils.h"
#include "util/text_conversions.h"

namespace kivo::print2 {
namespace {

using druck_log::Stufe;

const char* const SCHLUESSEL_UNBEKANNT = "Schl\xFCssel unbekannt";
const char* const KEIN_LOKALER_SPEICHER = "Kein lokaler Gueltigkeitsbereich fuer Variablen verfuegbar - Abbruch";
const char* const ABSTAND_FLAG = "setzeAbstandVorErstemFeld";

void log(Stufe stufe, int nummer, const std::string& text) { druck_log::zeile(stufe, __FILE__, nummer, text); }

druck_log::Spur spur(const char* operation) {
    return druck_log::Spur(std::string("BasicIteratorAttendant::") + operation);
}

// Sets a field variable with its debug line.
void setzeFeldvariable(FormatStateVariables& lokal, const char* name, const std::string& wert) {
    lokal.setStringVariable(name, wert);
    log(Stufe::DEBUG, __LINE__, util::formatString(4096, "\t%s\t:\t%s", name, wert.c_str()));
}

std::string elementName(const std::string& kennung) {
    const std::string::size_type strich = kennung.rfind('/');
    return strich == std::string::npos ? kennung : kennung.substr(strich + 1);
}

// The field naming "another denomination" (key 10) for a denomination field
// of either person: the field's number plus 20; empty for other fields.
std::string partnerFeld(const std::string& element) {
    if (element.size() != 7 || !util::isAllDigits(element)) {
        return std::string();
    }
    const int nummer = std::stoi(element);
    const bool hatPartner = nummer == 100402 || (nummer >= 100410 && nummer <= 100421) || nummer == 101002 ||
                            (nummer >= 101010 && nummer <= 101021);
    return hatPartner ? util::zeroPad(std::to_string(nummer + 20), 7) : std::string();
}

}  // namespace

BasicIteratorAttendant::~BasicIteratorAttendant() = default;

void BasicIteratorAttendant::beginBlock(FormatState* fs, FormatTemplateInstanceAbstract*) {
    const auto trace = spur("beginBlock");
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (!fs->getVariables(lokal, GUELTIGKEIT_LOKAL) || !lokal) {
        log(Stufe::FATAL, __LINE__, KEIN_LOKALER_SPEICHER);
        return;
    }
    setzeAbstandVorErstemFeld(*lokal);
    trace.ende();
}

void BasicIteratorAttendant::beginMultiBlock(FormatState* fs, FormatTemplateInstanceAbstract*, int index) {
    const auto trace = spur("beginMultiBlock");
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (!getVariables(fs, GUELTIGKEIT_LOKAL, lokal)) {
        return;
    }
    lokal->setStringVariable("mzibereich.aktuellerMZI", util::toString(index));
    setzeAbstandVorErstemFeld(*lokal);
    trace.ende();
}

void BasicIteratorAttendant::beginSubArea(FormatState* fs, FormatTemplateInstanceAbstract*, int untersachbereich) {
    const auto trace = spur("beginSubArea");
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (!getVariables(fs, GUELTIGKEIT_LOKAL, lokal)) {
        return;
    }
    lokal->setStringVariable("untersachbereich.aktuellerUSB", util::toString(untersachbereich));
    trace.ende();
}

void BasicIteratorAttendant::beginPrintout(FormatState* fs, FormatTemplateInstanceAbstract* gruppe,
                                           unsigned int vordrucknummer) {
    const auto trace = spur("beginPrintout");
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (!getVariables(fs, GUELTIGKEIT_LOKAL, lokal)) {
        return;
    }
    lokal->setStringVariable("vordrucknr", util::toString(vordrucknummer));
    const FormatTemplateAbstract* vorlage = gruppe != nullptr ? gruppe->getTemplate() : nullptr;
    const XDBase* knoten = vorlage != nullptr ? vorlage->getXDNode() : nullptr;
    lokal->setStringVariable("vordruck.name", knoten != nullptr ? knoten->getName() : std::string());
    trace.ende();
}

void BasicIteratorAttendant::beginField(FormatState* fs, FormatTemplateInstanceAbstract*, DataField* daten) {
    static const std::string flag = ABSTAND_FLAG;
    static const std::string abstandsVariable = "layout.pdf.zeilenabstand.erstesFeldImBlock";
    const auto trace = spur("beginField");
    BaseIntrusivePtr<FormatStateVariables> lokal;
    if (!fs->getVariables(lokal, GUELTIGKEIT_LOKAL) || !lokal) {
        log(Stufe::FATAL, __LINE__, KEIN_LOKALER_SPEICHER);
        return;
    }
    const BaseIntrusivePtr<DataField> feld(daten);
    log(Stufe::DEBUG, __LINE__,
        util::formatString(512, "Befuellung des Contexts mit Context-ID=%u mit Werten aus Feld mit Kennung=%s",
                           lokal->getContextId(), feld->getKennung().c_str()));

    int abstandSetzen = 0;
    if (lokal->getIntVariable(flag, abstandSetzen) && abstandSetzen == 1) {
        std::string abstand = "5";
        // The template defines the value among its global variables, which
        // the local scope sees through.
        BaseIntrusivePtr<FormatStateVariables> global;
        fs->findVariables(GUELTIGKEIT_GLOBAL, global);
        if (!lokal->getStringVariable(abstandsVariable, abstand) &&
            !(global && global->getStringVariable(abstandsVariable, abstand))) {
            log(Stufe::WARN, __LINE__,
                util::formatString(1024,
                                   "Abstandswert nicht als Variable '%s' in der Seitenbeschreibung definiert - "
                                   "ignoriere und benutze Default: %s",
                                   abstandsVariable.c_str(), "5"));
        }
        lokal->setStringVariable("haru.platzDavor", abstand);
        // The flag goes back to 0 in the store the block start set it in.
        BaseIntrusivePtr<FormatStateVariables> blockSpeicher;
        fs->findVariables(GUELTIGKEIT_LOKAL, blockSpeicher);
        if (blockSpeicher) {
            blockSpeicher->setIntVariable(flag, 0);
        }
    }

    lokal->setStringVariable(PRINT_OUTPUT_VAR_FIELD_SBKEY, "99");
    if (feld->hatSachbereich()) {
        setzeFeldvariable(*lokal, PRINT_OUTPUT_VAR_FIELD_SB, feld->getSachbereich());
    } else {
        log(Stufe::DEBUG, __LINE__,
            util::formatString(512, "Kein Sachbereich fuer Feld mit ID=%s gesetzt", feld->getKennung().c_str()));
    }
    std::string wert;
    std::string kzWert;
    formatiereWerte(fs, feld, wert, kzWert);
    setzeFeldvariable(*lokal, PRINT_OUTPUT_VAR_FIELD_VALUE, wert);
    if (feld->hatKennzahl()) {
        setzeFeldvariable(*lokal, PRINT_OUTPUT_VAR_FIELD_KZ, feld->getKennzahl());
        setzeFeldvariable(*lokal, PRINT_OUTPUT_VAR_FIELD_KZVALUE, kzWert);
    } else {
        log(Stufe::DEBUG, __LINE__,
            util::formatString(512, "Keine Kennzahl fuer Feld mit ID=%s gesetzt", feld->getKennung().c_str()));
    }
    trace.ende();
}

void BasicIteratorAttendant::formatiereWerte(FormatState* fs, BaseIntrusivePtr<DataField> feld, std::string& wert,
                                             std::string& kzWert) {
    const auto trace = spur("formatiereWerte");
    const std::string& typ = feld->getFeldformatTyp();
    log(Stufe::DEBUG, __LINE__, util::formatString(256, "FeldFormat Typ ID: %s", typ.c_str()));
    const Formatter* formatter = FormatterFactory::getInstance(typ);
    FieldContext kontext(feld);
    kontext.setVZ(getVeranlagungszeitraum(fs));
    kontext.setFormatState(fs);
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> service;
    if (getDataSetService(fs, service)) {
        kontext.setPrintDaten(service->getPrintDaten());
    } else {
        log(Stufe::ERROR, __LINE__, "DataSetService nicht gefunden - wird ignoriert");
    }
    wert = formatter->formatiere(kontext, kzWert);
    trace.ende();
}

std::string BasicIteratorAttendant::mapRechtsform(BaseIntrusivePtr<DataField> feld) {
    const auto trace = spur("mapRechtsform");
    const std::string& schluessel = feld->getWert();
    if (!util::isUnsignedNumber(schluessel)) {
        return SCHLUESSEL_UNBEKANNT;
    }
    int nummer = 0;
    try {
        nummer = boost::lexical_cast<int>(schluessel);
    } catch (const boost::bad_lexical_cast&) {
        nummer = 0;
    }
    const char* text = rechtsformText(nummer);
    trace.ende();
    return text != nullptr ? text : SCHLUESSEL_UNBEKANNT;
}

std::string BasicIteratorAttendant::mapReligion(FormatState* fs, BaseIntrusivePtr<DataField> feld, int jahr) {
    const auto trace = spur("mapReligion");
    BaseIntrusivePtr<DataSetServiceKivoDataImpl> service;
    if (!getDataSetService(fs, service)) {
        return std::string();
    }
    std::string ergebnis;
    if (!getDataSetService(fs, service)) {
        return ergebnis;
    }
    const std::string& schluessel = feld->getWert();
    const std::string element = elementName(feld->getKennung());
    log(Stufe::DEBUG, __LINE__, util::formatString(512, "Veranlagerungszeitraum fuer Religion: %d", jahr));
    const std::string partner = partnerFeld(element);
    log(Stufe::DEBUG, __LINE__, "Religionskey wird ersetzt");
    if (schluessel == "10") {
        log(Stufe::DEBUG, __LINE__, "freieReligionField gelesen.");
        BaseIntrusivePtr<DataField> partnerWert;
        if (service->getFeld(partner, partnerWert) && partnerWert) {
            ergebnis = partnerWert->getWert();
        } else {
            ergebnis = jahr >= 2012 ? "Sonstige" : "sonstige";
        }
    } else {
        const char* text = religionText(schluessel, jahr);
        ergebnis = text != nullptr ? text : SCHLUESSEL_UNBEKANNT;
    }
    trace.ende();
    return ergebnis;
}

bool BasicIteratorAttendant::getDataSetService(FormatState* fs,
                                               BaseIntrusivePtr<DataSetServiceKivoDataImpl>& service) {
    BaseIntrusivePtr<BaseObject> gefunden;
    if (fs != nullptr) {
        fs->getService(DATA_SET_SERVICE_KIVO_DATA, gefunden);
    }
    service = dynamicPointerCast<DataSetServiceKivoDataImpl>(gefunden);
    if (!service) {
        log(Stufe::FATAL, __LINE__,
            util::formatString(256, "Kann Service %s zum Zugriff auf KivoData nicht auffinden - wird ignoriert",
                               DATA_SET_SERVICE_KIVO_DATA));
        return false;
    }
    return true;
}

bool BasicIteratorAttendant::getVariables(FormatState* fs, int scope,
                                          BaseIntrusivePtr<FormatStateVariables>& variablen) {
    if (!fs->getVariables(variablen, scope) || !variablen) {
        log(Stufe::FATAL, __LINE__,
            util::formatString(256,
                               "Kann auf den Variablenspeciher mit Gueltigkeitsbereich %u nicht zugreifen - wird "
                               "ignoriert!",
                               static_cast<unsigned>(scope)));
        return false;
    }
    return true;
}

std::string BasicIteratorAttendant::getVeranlagungszeitraum(FormatState* fs) {
    BaseIntrusivePtr<FormatStateVariables> lokal;
    std::string zeitraum;
    if (fs->getVariables(lokal, GUELTIGKEIT_LOKAL) && lokal) {
        lokal->getStringVariable("export.meta.veranlagungszeitraum", zeitraum);
    }
    return zeitraum;
}

void BasicIteratorAttendant::setzeAbstandVorErstemFeld(FormatStateVariables& variablen) {
    variablen.setIntVariable(ABSTAND_FLAG, 1);
}

BaseObject* AllocatorBasicIteratorAttendant::createInstance() { return new (std::nothrow) BasicIteratorAttendant(); }

}  // namespace kivo::print2
