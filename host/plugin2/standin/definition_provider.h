#pragma once
// The stand-in's definition data, answered from a host configuration: known
// offices, office records, state texts, each state's tax-number format,
// excluded patterns and check-digit method, and the country codes.

#include "plugin2/iface/definition_provider.h"
#include "plugin2/standin/host_konfiguration.h"

namespace kivo::plugin2::standin {

class DefinitionProvider : public kivo::plugin2::iface::IDefinitionProvider {
public:
    // The configuration must outlive the provider.
    explicit DefinitionProvider(const HostKonfiguration& konfiguration);
    ~DefinitionProvider() override;

    // The 13-digit form in its state's display form; 1 for a number that is
    // not 13 digits or whose state has no format.
    int konvertiereSteuernummer(const std::string& steuernummer, std::string& ergebnis) override;
    // 0 and the record filled for an office with a record; 1 otherwise.
    int getFinanzamtsdaten(const std::string& finanzamtsnummer, kivo::plugin2::iface::IFinanzamtsdaten* daten,
                           int option) override;
    bool istFinanzamtBekannt(int finanzamtsnummer) override;
    std::string getLand(int nummer) override;
    kivo::plugin2::iface::IFormatierungsdaten* getFormatierung(int land) override;
    // The state's one method, whatever the office and district.
    kivo::plugin2::iface::IPruefziffernverfahrensdaten* getPruefziffernverfahren(int land, int finanzamtsnummer,
                                                                                 int bezirk) override;
    std::vector<std::pair<std::string, std::string>> getFinanzamtListe(int land) override;
    bool istLaenderkuerzelBekannt(const std::string& laenderkuerzel) override;

private:
    const HostKonfiguration& konfiguration;
};

}  // namespace kivo::plugin2::standin
