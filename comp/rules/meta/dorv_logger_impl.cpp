/*
 * Sends each message either to the wrapped logger or, without one, through schreibe to standard
 * error. The enabled flags are fixed in the constructor and decide about output only in the second
 * case.
 */
#include "rules/meta/dorv_logger_impl.h"

#include <iostream>

DorvLoggerImpl::DorvLoggerImpl(palvexrules_21_0::ILogger* logger_)
    : ausgabe(&std::cerr),
      debugAktiv(false),
      infoAktiv(false),
      traceAktiv(false),
      warnAktiv(true),
      errorAktiv(true),
      fatalAktiv(true),
      logger(logger_) {
    // Without a logger the defaults above stay in force: warn, error and fatal on, the rest off.
    if (logger == nullptr) return;
    debugAktiv = logger->isDebugEnabled();
    infoAktiv = logger->isInfoEnabled();
    traceAktiv = logger->isTraceEnabled();
    warnAktiv = logger->isWarnEnabled();
    errorAktiv = logger->isErrorEnabled();
    fatalAktiv = logger->isFatalEnabled();
}

void DorvLoggerImpl::schreibe(const char* praefix, const std::string& text) {
    *ausgabe << praefix << text << '\n';
    ausgabe->flush();
}

void DorvLoggerImpl::debug(const std::string& text) {
    // Forwards without looking at the flag, leaving the filtering to the wrapped logger; the other
    // levels work the same way. The return keeps the message from also being written to standard
    // error.
    if (logger != nullptr) return logger->debug(text);
    if (isDebugEnabled()) schreibe("DEBUG::", text);
}

void DorvLoggerImpl::info(const std::string& text) {
    if (logger != nullptr) return logger->info(text);
    if (isInfoEnabled()) schreibe("INFO::", text);
}

void DorvLoggerImpl::trace(const std::string& text) {
    if (logger != nullptr) return logger->trace(text);
    if (isTraceEnabled()) schreibe("TRACE::", text);
}

void DorvLoggerImpl::warn(const std::string& text) {
    if (logger != nullptr) return logger->warn(text);
    if (isWarnEnabled()) schreibe("WARN::", text);
}

void DorvLoggerImpl::error(const std::string& text) {
    if (logger != nullptr) return logger->error(text);
    if (isErrorEnabled()) schreibe("ERROR::", text);
}

void DorvLoggerImpl::fatal(const std::string& text) {
    if (logger != nullptr) return logger->fatal(text);
    if (isFatalEnabled()) schreibe("FATAL::", text);
}
