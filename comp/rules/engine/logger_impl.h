#pragma once
// A logger that writes nothing: for checks that run outside a check run, such
// as the meta model's single-value checks, where no caller's log exists.

#include <string>

#include "rules/engine/iface/logger.h"

namespace palvexrules_21_0 {

class LoggerImpl : public ILogger {
public:
    void debug(const std::string&) override {}
    void info(const std::string&) override {}
    void trace(const std::string&) override {}
    void warn(const std::string&) override {}
    void error(const std::string&) override {}
    void fatal(const std::string&) override {}
    bool isDebugEnabled() override { return false; }
    bool isInfoEnabled() override { return false; }
    bool isTraceEnabled() override { return false; }
    bool isWarnEnabled() override { return false; }
    bool isErrorEnabled() override { return false; }
    bool isFatalEnabled() override { return false; }
};

}  // namespace palvexrules_21_0
