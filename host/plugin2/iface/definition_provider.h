#pragma once
// The host's tax-number and tax-office definition data, handed to every
// processing call and to the print operation.

#include <string>
#include <utility>
#include <vector>

#include "plugin2/iface/api.h"

namespace kivo::plugin2::iface {

class IFinanzamtsdaten;

// How a federal state writes its tax numbers for display. The digit counts
// and texts mean what the rule engine's tax-number format reads from them.
class KIVO_PLUGIN2_API IFormatierungsdaten {
public:
    virtual ~IFormatierungsdaten();
    virtual int getStellenGruppe1() const = 0;
    virtual int getStellenFinanzamt() const = 0;
    virtual int getZahl3() const = 0;
    virtual int getStellenGruppe2() const = 0;
    virtual std::string getPraefix() const = 0;
    virtual std::string getTrennerNachFinanzamt() const = 0;
    virtual std::string getTrennerNachGruppe1() const = 0;
    virtual std::string getTrennerNachGruppe2() const = 0;
};

// A check-digit method: its name, 12 factors and 12 summands.
class KIVO_PLUGIN2_API IPruefziffernverfahrensdaten {
public:
    virtual ~IPruefziffernverfahrensdaten();
    virtual std::string getName() const = 0;
    virtual std::vector<int> getFaktoren() const = 0;
    virtual std::vector<int> getSummanden() const = 0;
};

class KIVO_PLUGIN2_API IDefinitionProvider {
public:
    virtual ~IDefinitionProvider();
    // Writes the tax number in its state's display form; 0 when done.
    virtual int konvertiereSteuernummer(const std::string& steuernummer, std::string& ergebnis) = 0;
    // Fills the record of the office with that number; 0 when found.
    virtual int getFinanzamtsdaten(const std::string& finanzamtsnummer, IFinanzamtsdaten* daten,
                                   int option) = 0;
    // Four-digit office number.
    virtual bool istFinanzamtBekannt(int finanzamtsnummer) = 0;
    // The federal state a two-digit number stands for.
    virtual std::string getLand(int nummer) = 0;
    // A new record owned by the caller; never null.
    virtual IFormatierungsdaten* getFormatierung(int land) = 0;
    // A new record owned by the caller; never null.
    virtual IPruefziffernverfahrensdaten* getPruefziffernverfahren(int land, int finanzamtsnummer,
                                                                   int bezirk) = 0;
    // The first text of each pair is a pattern of tax numbers the state excludes.
    virtual std::vector<std::pair<std::string, std::string>> getFinanzamtListe(int land) = 0;
    virtual bool istLaenderkuerzelBekannt(const std::string& laenderkuerzel) = 0;
};

}  // namespace kivo::plugin2::iface
