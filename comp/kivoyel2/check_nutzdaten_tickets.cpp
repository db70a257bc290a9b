/*
 * Walks the block list of a request once and stops at the first ticket that an earlier block
 * already carried. Before that it makes sure the context holds a list of the expected class with
 * at least one block, and answers a separate code for each of these two failures. Findings are
 * told through the return code and the log; the result object is left alone.
 */
#include "kivoyel2/check_nutzdaten_tickets.h"

#include <set>
#include <string>

#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"
#include "kivoyel2/yel_daten.h"
#include "kivoyel2/yel_nutzdaten_liste.h"
#include "plugin2/iface/processing_context.h"

namespace kivo::yel2 {

CheckNutzdatenTickets::CheckNutzdatenTickets(plugin2::iface::ILogger* logger) : logger_(logger) {}

std::shared_ptr<CheckNutzdatenTickets> CheckNutzdatenTickets::create(plugin2::iface::ILogger* logger) {
    return std::make_shared<CheckNutzdatenTickets>(logger);
}

int CheckNutzdatenTickets::process(plugin2::iface::IProcessingContext* context,
                                   plugin2::iface::IDefinitionProvider*, plugin2::iface::IProgressCallback*,
                                   YelErgebnis&) {
    // A missing list and one of another class both come out of the cast as null and share one
    // code.
    auto* liste = dynamic_cast<YELNutzdatenListe*>(context->getNutzdaten());
    if (liste == nullptr) {
        if (fehlerAktiv(logger_)) {
            logger_->error("FEHLER: Inkonsistenter Zustand: Nutzdaten liegen nicht im erwarteten Format vor");
        }
        return code::NUTZDATEN_FALSCHES_FORMAT;
    }
    if (liste->size() == 0) {
        if (fehlerAktiv(logger_)) {
            logger_->error("FEHLER: Interner Fehler: Es liegen keine Nutzdaten vor");
        }
        return code::INTERNER_FEHLER;
    }
    if (debugAktiv(logger_)) {
        logger_->debug("NutzdatenTickets-Checks");
    }
    std::set<std::string> gesehen;
    for (int i = 0; i < liste->size(); ++i) {
        const std::string& ticket = liste->at(static_cast<unsigned>(i))->getNutzdatenticket();
        // insert() reports false for a text already in the set, so one call both tests and
        // records. Tickets A, B, A end at i = 2.
        if (!gesehen.insert(ticket).second) {
            if (fehlerAktiv(logger_)) {
                logger_->error("FEHLER: Nutzdatenticket " + ticket + " kommt mehrfach vor");
            }
            return code::TICKET_MEHRFACH;
        }
    }
    return code::OK;
}

}  // namespace kivo::yel2
