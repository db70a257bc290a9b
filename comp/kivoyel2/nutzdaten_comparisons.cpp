/*
 * Runs the child comparisons in order on the same pair of blocks and combines their codes through
 * uebernehmeCode. An empty set gives code::OK. The blocks are passed on by non-const reference, so
 * a change made by one comparison is visible to the next.
 */
#include "kivoyel2/nutzdaten_comparisons.h"

#include "kivoyel2/result_codes.h"
#include "kivoyel2/step_logging.h"

namespace kivo::yel2 {

NutzdatenComparisons::NutzdatenComparisons(const std::string& name, plugin2::iface::ILogger* logger)
    : name_(name), logger_(logger) {}

std::shared_ptr<NutzdatenComparisons> NutzdatenComparisons::create(const std::string& name,
                                                                   plugin2::iface::ILogger* logger) {
    return std::make_shared<NutzdatenComparisons>(name, logger);
}

int NutzdatenComparisons::process(plugin2::iface::IDefinitionProvider* definitionen, YELDaten& erster,
                                  YELDaten& anderer) {
    if (debugAktiv(logger_)) {
        logger_->debug("Beginne " + name_);
    }
    int ergebnisCode = code::OK;
    for (const std::shared_ptr<INutzdatenComparison>& vergleich : kinder()) {
        if (!uebernehmeCode(ergebnisCode, vergleich->process(definitionen, erster, anderer))) {
            // Leaves only the loop, so that the closing debug line with the code is written after
            // an early stop too.
            break;
        }
    }
    if (debugAktiv(logger_)) {
        logger_->debug("Beende " + name_ + ", Ergebnis: " + std::to_string(ergebnisCode));
    }
    return ergebnisCode;
}

}  // namespace kivo::yel2
