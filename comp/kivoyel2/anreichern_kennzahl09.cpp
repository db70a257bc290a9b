#include "kivoyel2/anreichern_kennzahl09.h"

#include <string>
#include <vector>

#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_ergebnis.h"
#include "plugin2/iface/transfer_header.h"
#include "util/string_utils.h"

namespace kivo::yel2 {

namespace {

const std::vector<int> vierEinsen{1, 1, 1, 1};

const YELIdentifier& beraterName() {
    static const YELIdentifier id("/Anmeldungssteuern/Steuerfall/Berater/Name", vierEinsen);
    return id;
}
const YELIdentifier& beraterBezeichnung() {
    static const YELIdentifier id("/Anmeldungssteuern/Steuerfall/Berater/Bezeichnung", vierEinsen);
    return id;
}
const YELIdentifier& beraterTelefon() {
    static const YELIdentifier id("/Anmeldungssteuern/Steuerfall/Berater/Telefon", vierEinsen);
    return id;
}
const YELIdentifier& mandantName() {
    static const YELIdentifier id("/Anmeldungssteuern/Steuerfall/Mandant/Name", vierEinsen);
    return id;
}

// An adviser field is written only where the block has none, not even an empty one.
void setzeWennAbwesend(YELDaten& block, const YELIdentifier& id, const std::string& wert) {
    if (!wert.empty() && !block.enthaelt(id)) {
        block.setWert(&id, wert);
    }
}

}  // namespace

AnreichernKennzahl09::AnreichernKennzahl09(plugin2::iface::ILogger* logger, const YELIdentifier& identifier)
    : logger_(logger), identifier_(identifier) {}

std::shared_ptr<AnreichernKennzahl09> AnreichernKennzahl09::create(plugin2::iface::ILogger* logger,
                                                                   const YELIdentifier& identifier) {
    return std::make_shared<AnreichernKennzahl09>(logger, identifier);
}

int AnreichernKennzahl09::process(plugin2::iface::ITransferHeader* header, YELDaten& block,
                                  plugin2::iface::IDefinitionProvider*, YelErgebnis& ergebnis) {
    if (!block.enthaelt(identifier_)) {
        if (debugAktiv(logger_)) {
            logger_->debug("Feld f\xFCr Kennzahl 09 existiert nicht, es wird davon ausgegangen, dass dies bereits in "
                           "PalvexRules gepr\xFC" "ft worden ist");
        }
        return code::OK;
    }
    const std::string hersteller = header->getHerstellerId();
    const std::string wert = block.getWert(&identifier_);
    std::string herstellerImFeld;
    if (wert.size() == 5) {
        herstellerImFeld = wert;
    } else {
        const std::vector<std::string> teile = util::split(wert, "*");
        if (teile.size() != 6) {
            if (fehlerAktiv(logger_)) {
                logger_->error("FEHLER: Feld fuer Kennzahl 09 ist nicht korrekt formatiert");
            }
            return code::OK;
        }
        herstellerImFeld = teile[0];
        setzeWennAbwesend(block, beraterName(), teile[1]);
        setzeWennAbwesend(block, beraterBezeichnung(), teile[2]);
        setzeWennAbwesend(block, beraterTelefon(), teile[3] + teile[4]);
        // A client name present but empty is filled as well.
        if (!teile[5].empty() && block.getWert(&mandantName()).empty()) {
            block.setWert(&mandantName(), teile[5]);
        }
    }
    if (herstellerImFeld == hersteller) {
        return code::OK;
    }
    ergebnis.addPluginFehler(89,
                             "Die angegebenen Identifikationsnummern des Softwareherstellers in Vorsatz und Kz 09 "
                             "(Satz2) unterscheiden sich.");
    return code::FEHLER_GEMELDET;
}

}  // namespace kivo::yel2
