#pragma once
// A format state as the engine prepares it for the print classes, for tests:
// global and local stores, the data service with fields added by name, and
// the print framework's logger recording every line.

#include <string>
#include <vector>

#include "kivoyel2/testing/aufzeichnender_host_logger.h"
#include "print2/data_field.h"
#include "print2/data_set_service.h"
#include "print2/format_state.h"
#include "print2/print_util.h"

namespace kivo::yel2::testing {

class DruckZustand {
public:
    DruckZustand() : druckLogger(&logger) {
        state->setService(kivo::print2::DATA_SET_SERVICE_KIVO_DATA, service);
    }

    kivo::print2::FormatStateVariables& global() { return store(kivo::print2::GUELTIGKEIT_GLOBAL); }
    kivo::print2::FormatStateVariables& lokal() { return store(kivo::print2::GUELTIGKEIT_LOKAL); }

    // A payload field as the data service hands it out.
    static kivo::print2::BaseIntrusivePtr<kivo::print2::DataItemDataField> feld(const std::string& kennung,
                                                                               const std::string& wert) {
        kivo::print2::BaseIntrusivePtr<kivo::print2::AbstractDataItem> item(
            new kivo::print2::AbstractDataItem(kennung));
        item->setProperty(kivo::print2::DataItemSetKivoData2::PROPERTY_WERT, wert);
        return kivo::print2::BaseIntrusivePtr<kivo::print2::DataItemDataField>(
            new kivo::print2::DataItemDataField(kennung, wert, item));
    }

    // The messages of one logger operation, without the level word, file and
    // line that PrintUtil_getLogString puts before them.
    std::vector<std::string> nachrichten(const std::string& operation) const {
        std::vector<std::string> ergebnis;
        for (const std::string& zeile : logger.texte(operation)) {
            const std::string::size_type ende = zeile.find("] ");
            ergebnis.push_back(ende == std::string::npos ? zeile : zeile.substr(ende + 2));
        }
        return ergebnis;
    }

    AufzeichnenderHostLogger logger;
    kivo::print2::BaseIntrusivePtr<kivo::print2::FormatState> state{new kivo::print2::FormatState()};
    kivo::print2::BaseIntrusivePtr<kivo::print2::DataSetServiceKivoDataImpl> service{
        new kivo::print2::DataSetServiceKivoDataImpl(nullptr)};

private:
    kivo::print2::FormatStateVariables& store(int scope) {
        kivo::print2::BaseIntrusivePtr<kivo::print2::FormatStateVariables> gefunden;
        state->findVariables(scope, gefunden);
        return *gefunden;
    }
    kivo::print2::ScopedPrintLogger druckLogger;
};

}  // namespace kivo::yel2::testing
