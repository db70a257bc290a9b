#pragma once
// The rule engine's logger over the host's logger, level by level. With no
// host logger every operation does nothing and every level answers false.

#include <string>

#include "rules/engine/iface/logger.h"

namespace kivo::plugin2::iface {
class ILogger;
}

namespace kivo::yel2 {

class YelLoggerAdapter : public palvexrules_21_0::ILogger {
public:
    // The host logger is borrowed and may be null.
    explicit YelLoggerAdapter(kivo::plugin2::iface::ILogger* logger);
    ~YelLoggerAdapter() override;

    void debug(const std::string& text) override;
    // Info and warnings become report lines, written without a level test.
    void info(const std::string& text) override;
    // Trace lines go to the host's debug level.
    void trace(const std::string& text) override;
    void warn(const std::string& text) override;
    void error(const std::string& text) override;
    void fatal(const std::string& text) override;
    bool isDebugEnabled() override;
    bool isInfoEnabled() override;
    bool isTraceEnabled() override;
    bool isWarnEnabled() override;
    bool isErrorEnabled() override;
    bool isFatalEnabled() override;

private:
    kivo::plugin2::iface::ILogger* logger;
};

}  // namespace kivo::yel2
