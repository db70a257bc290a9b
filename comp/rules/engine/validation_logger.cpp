/*
 * Wraps a borrowed logger and adds rule messages and duration lines that appear only while trace
 * is enabled. To measure, a caller takes a start with getZeitstempel and later passes it to
 * logDauer or logDauerMitName, which read the clock again and write the difference. The plain
 * level methods and queries are passed on unchanged.
 */
#include "rules/engine/validation_logger.h"

#include <boost/date_time/gregorian/gregorian_types.hpp>
#include <boost/date_time/posix_time/posix_time_types.hpp>

#include "rules/engine/iface/daten.h"
#include "rules/engine/iface/logger.h"
#include "util/clock.h"

namespace palvexrules_21_0 {

namespace pt = boost::posix_time;

namespace {

// Built on first use, so it does not depend on the initialisation order of other static objects.
const pt::ptime& keinZeitpunkt() {
    static const pt::ptime wert(boost::date_time::not_a_date_time);
    return wert;
}

// Takes the time from the util clock instead of the system directly, which lets tests fix it. It
// is local time, so setting the clock during a measurement changes the duration.
pt::ptime jetzt() {
    const kivo::util::LocalDateTime zeit = kivo::util::now();
    return pt::ptime(boost::gregorian::date(static_cast<unsigned short>(zeit.year),
                                            static_cast<unsigned short>(zeit.month),
                                            static_cast<unsigned short>(zeit.day)),
                     pt::hours(zeit.hour) + pt::minutes(zeit.minute) + pt::seconds(zeit.second) +
                         pt::microseconds(zeit.microsecond));
}

// A start taken while trace was off has no time; the duration then reads 0.
std::string mikrosekundenSeit(const pt::ptime& start) {
    if (start.is_special()) {
        return "0";
    }
    return std::to_string((jetzt() - start).total_microseconds());
}

}  // namespace

ValidationLogger::ValidationLogger(ILogger* logger_) : logger(logger_) {}

ValidationLogger::~ValidationLogger() { logger = nullptr; }

void ValidationLogger::logRegelNichtAusgewertet(const std::string& regel, const std::string& grund) {
    // Trace decides whether the message is wanted, yet it is written at info level; changing only
    // one of the two calls would change which runs show it.
    if (logger->isTraceEnabled()) {
        logger->info("Regel <" + regel + "> wird nicht ausgewertet. " + grund);
    }
}

void ValidationLogger::logRegelFeuert(const std::string& regel, const IIdentifier* feld, IDaten* daten) {
    // The check comes before the text is built, because getZusatzdatenWert is a virtual call that
    // may be costly.
    if (logger->isTraceEnabled()) {
        logger->info("Regel '" + regel + "' feuert f\xFCr '" + daten->getZusatzdatenWert(feld) + "'");
    }
}

// This and the following level methods do not ask whether the level is enabled; that is left to
// the wrapped logger.
void ValidationLogger::info(const std::string& text) { logger->info(text); }
void ValidationLogger::trace(const std::string& text) { logger->trace(text); }
void ValidationLogger::debug(const std::string& text) { logger->debug(text); }
void ValidationLogger::error(const std::string& text) { logger->error(text); }
void ValidationLogger::fatal(const std::string& text) { logger->fatal(text); }
void ValidationLogger::warn(const std::string& text) { logger->warn(text); }
bool ValidationLogger::isDebugEnabled() { return logger->isDebugEnabled(); }
bool ValidationLogger::isTraceEnabled() { return logger->isTraceEnabled(); }
bool ValidationLogger::isInfoEnabled() { return logger->isInfoEnabled(); }
bool ValidationLogger::isWarnEnabled() { return logger->isWarnEnabled(); }
bool ValidationLogger::isErrorEnabled() { return logger->isErrorEnabled(); }
bool ValidationLogger::isFatalEnabled() { return logger->isFatalEnabled(); }

pt::ptime ValidationLogger::getZeitstempel() {
    // An unset start is harmless later: if trace is turned on before the end of the measurement,
    // the duration line shows 0.
    if (!logger->isTraceEnabled()) {
        return keinZeitpunkt();
    }
    return jetzt();
}

void ValidationLogger::logDauer(const std::string& text, const pt::ptime& start) {
    if (logger->isTraceEnabled()) {
        logger->trace(text + ": " + mikrosekundenSeit(start) + " microsec");
    }
}

void ValidationLogger::logDauerMitName(std::string_view text, int nummer, const pt::ptime& start) {
    if (logger->isTraceEnabled()) {
        // The number 1 is left out and others bring their own trailing blank: "Regel" gives
        // "Regel: ..." for 1 and "Regel(3) : ..." for 3.
        const std::string nummerText = nummer == 1 ? std::string() : "(" + std::to_string(nummer) + ") ";
        logger->trace(std::string(text) + nummerText + ": " + mikrosekundenSeit(start) + " microsec");
    }
}

}  // namespace palvexrules_21_0
