#pragma once
// The stand-in's request: the request bytes, a transfer header with settable
// fields, the options, and the payload list the plug-in stores. It records
// what the plug-in hands back (the DatenTeil span, the recipient).

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "plugin2/iface/nutzdaten.h"
#include "plugin2/iface/processing_context.h"
#include "plugin2/iface/transfer_header.h"
#include "plugin2/iface/verarbeitungs_optionen.h"
#include "plugin2/standin/host_konfiguration.h"

namespace kivo::plugin2::standin {

class TransferHeader : public kivo::plugin2::iface::ITransferHeader {
public:
    explicit TransferHeader(Transferdaten daten);
    ~TransferHeader() override;

    const std::string& getDateinamenteil() const override;
    const std::string& getUebermittlungszeitpunkt() const override;
    const std::string& getHerstellerId() const override;
    const std::string& getTestmerker() const override;
    const std::string& getHashcode() const override;
    const std::string& getVersandart() const override;
    bool isSigniert() const override;
    void setEmpfaengerId(const std::string& empfaengerId) override;
    void setEmpfaenger(const std::string& empfaenger) override;
    bool isDetailErfolg1() const override;
    bool isDetailErfolg2() const override;
    bool isVorschau() const override;
    bool isTeilpruefung() const override;
    const std::string& getFusstext() const override;
    bool isTestfall() const override;

    // The fields, to be changed by the host between requests.
    Transferdaten daten;
    // Every recipient the plug-in set, in order ("Empfaenger" or "EmpfaengerId", value).
    std::vector<std::pair<std::string, std::string>> gesetzteEmpfaenger;
};

class VerarbeitungsOptionen : public kivo::plugin2::iface::IVerarbeitungsOptionen {
public:
    explicit VerarbeitungsOptionen(bool ignoriereTestIDNummer);
    ~VerarbeitungsOptionen() override;
    bool ignoriereTestIDNummer() const override;

private:
    bool ignoriere;
};

class ProcessingContext : public kivo::plugin2::iface::IProcessingContext {
public:
    ProcessingContext(std::string eingangsXml, const HostKonfiguration& konfiguration);
    ~ProcessingContext() override;
    ProcessingContext(const ProcessingContext&) = delete;
    ProcessingContext& operator=(const ProcessingContext&) = delete;

    const std::string& getEingangsXml() const override;
    kivo::plugin2::iface::ITransferHeader* getTransferHeader() override;
    kivo::plugin2::iface::IVerarbeitungsOptionen* getOptionen() override;
    kivo::plugin2::iface::INutzdaten* getNutzdaten() override;
    void setNutzdaten(kivo::plugin2::iface::INutzdaten* nutzdaten) override;
    int setDokument(const char* anfang, std::size_t laenge) override;

    TransferHeader& getStandinTransferHeader();
    // How often setNutzdaten was called.
    int getAnzahlSetNutzdaten() const;
    // Every span the plug-in gave setDokument, in order.
    const std::vector<std::pair<const char*, std::size_t>>& getDokumente() const;

private:
    std::string eingangsXml;
    TransferHeader transferHeader;
    VerarbeitungsOptionen optionen;
    std::unique_ptr<kivo::plugin2::iface::INutzdaten> nutzdaten;
    int anzahlSetNutzdaten = 0;
    std::vector<std::pair<const char*, std::size_t>> dokumente;
};

}  // namespace kivo::plugin2::standin
