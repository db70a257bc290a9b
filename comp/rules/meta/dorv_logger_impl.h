#pragma once
// The logger of a transfer check: passes every message on to the caller's
// logger, or, when the caller gave none, writes warnings, errors and fatal
// messages to standard error, one prefixed line each.

#include <iosfwd>
#include <string>

#include "rules/engine/iface/logger.h"

class DorvLoggerImpl : public palvexrules_21_0::ILogger {
public:
    // logger: not owned, may be null; its enabled answers are read once, here.
    explicit DorvLoggerImpl(palvexrules_21_0::ILogger* logger);

    void debug(const std::string& text) override;
    void info(const std::string& text) override;
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    bool isDebugEnabled() override { return debugAktiv; }
    bool isInfoEnabled() override { return infoAktiv; }
    bool isTraceEnabled() override { return traceAktiv; }
    bool isWarnEnabled() override { return warnAktiv; }
    bool isErrorEnabled() override { return errorAktiv; }
    bool isFatalEnabled() override { return fatalAktiv; }

private:
    void schreibe(const char* praefix, const std::string& text);

    std::ostream* ausgabe;
    bool debugAktiv;
    bool infoAktiv;
    bool traceAktiv;
    bool warnAktiv;
    bool errorAktiv;
    bool fatalAktiv;
    palvexrules_21_0::ILogger* logger;
};
