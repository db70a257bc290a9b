#include "plugin2/standin/processing_context.h"

namespace kivo::plugin2::standin {

TransferHeader::TransferHeader(Transferdaten daten) : daten(std::move(daten)) {}
TransferHeader::~TransferHeader() = default;

const std::string& TransferHeader::getDateinamenteil() const { return daten.dateinamenteil; }
const std::string& TransferHeader::getUebermittlungszeitpunkt() const { return daten.uebermittlungszeitpunkt; }
const std::string& TransferHeader::getHerstellerId() const { return daten.herstellerId; }
const std::string& TransferHeader::getTestmerker() const { return daten.testmerker; }
const std::string& TransferHeader::getHashcode() const { return daten.hashcode; }
const std::string& TransferHeader::getVersandart() const { return daten.versandart; }
bool TransferHeader::isSigniert() const { return daten.signiert; }
void TransferHeader::setEmpfaengerId(const std::string& empfaengerId) {
    gesetzteEmpfaenger.emplace_back("EmpfaengerId", empfaengerId);
}
void TransferHeader::setEmpfaenger(const std::string& empfaenger) {
    gesetzteEmpfaenger.emplace_back("Empfaenger", empfaenger);
}
bool TransferHeader::isDetailErfolg1() const { return daten.detailErfolg1; }
bool TransferHeader::isDetailErfolg2() const { return daten.detailErfolg2; }
bool TransferHeader::isVorschau() const { return daten.vorschau; }
bool TransferHeader::isTeilpruefung() const { return daten.teilpruefung; }
const std::string& TransferHeader::getFusstext() const { return daten.fusstext; }
bool TransferHeader::isTestfall() const { return daten.testfall; }

VerarbeitungsOptionen::VerarbeitungsOptionen(bool ignoriereTestIDNummer) : ignoriere(ignoriereTestIDNummer) {}
VerarbeitungsOptionen::~VerarbeitungsOptionen() = default;
bool VerarbeitungsOptionen::ignoriereTestIDNummer() const { return ignoriere; }

ProcessingContext::ProcessingContext(std::string eingangsXml, const HostKonfiguration& konfiguration)
    : eingangsXml(std::move(eingangsXml)),
      transferHeader(konfiguration.transfer),
      optionen(konfiguration.ignoriereTestIDNummer) {}

ProcessingContext::~ProcessingContext() = default;

const std::string& ProcessingContext::getEingangsXml() const { return eingangsXml; }
kivo::plugin2::iface::ITransferHeader* ProcessingContext::getTransferHeader() { return &transferHeader; }
kivo::plugin2::iface::IVerarbeitungsOptionen* ProcessingContext::getOptionen() { return &optionen; }
kivo::plugin2::iface::INutzdaten* ProcessingContext::getNutzdaten() { return nutzdaten.get(); }

void ProcessingContext::setNutzdaten(kivo::plugin2::iface::INutzdaten* neu) {
    ++anzahlSetNutzdaten;
    if (neu != nutzdaten.get()) {
        nutzdaten.reset(neu);
    }
}

int ProcessingContext::setDokument(const char* anfang, std::size_t laenge) {
    dokumente.emplace_back(anfang, laenge);
    return 0;
}

TransferHeader& ProcessingContext::getStandinTransferHeader() { return transferHeader; }
int ProcessingContext::getAnzahlSetNutzdaten() const { return anzahlSetNutzdaten; }
const std::vector<std::pair<const char*, std::size_t>>& ProcessingContext::getDokumente() const { return dokumente; }

}  // namespace kivo::plugin2::standin
