#include "plugin2/standin/logger.h"

namespace kivo::plugin2::standin {

namespace {

const char* stufenwort(LogStufe stufe) {
    switch (stufe) {
        case LogStufe::DEBUG: return "DEBUG";
        case LogStufe::INFO: return "INFO";
        case LogStufe::WARN: return "WARN";
        case LogStufe::ERROR: return "ERROR";
        case LogStufe::FATAL: return "FATAL";
        case LogStufe::AUS: break;
    }
    return "";
}

}  // namespace

StreamLogger::StreamLogger(std::ostream& ausgabe, LogStufe stufe) : ausgabe(ausgabe), stufe(stufe) {}

StreamLogger::~StreamLogger() = default;

void StreamLogger::schreibe(LogStufe an, std::string_view text, std::string_view mehr, std::string_view rest) {
    if (!aktiv(an)) return;
    zeile.assign(stufenwort(an)).append(": ").append(text).append(mehr).append(rest).push_back('\n');
    ausgabe.write(zeile.data(), static_cast<std::streamsize>(zeile.size()));
}

void StreamLogger::schreibeBericht(std::string_view text, std::string_view detail) {
    if (detail.empty()) {
        schreibe(LogStufe::INFO, text);
    } else {
        schreibe(LogStufe::INFO, text, ": ", detail);
    }
}

void StreamLogger::info(const std::string& text) { schreibe(LogStufe::INFO, text); }
void StreamLogger::debug(const std::string& text) { schreibe(LogStufe::DEBUG, text); }
void StreamLogger::error(const std::string& text) { schreibe(LogStufe::ERROR, text); }
void StreamLogger::fatal(const std::string& text) { schreibe(LogStufe::FATAL, text); }
void StreamLogger::warn(const std::string& text) { schreibe(LogStufe::WARN, text); }

bool StreamLogger::isDebugEnabled() { return stufe <= LogStufe::DEBUG; }
bool StreamLogger::isInfoEnabled() { return stufe <= LogStufe::INFO; }
bool StreamLogger::isErrorEnabled() { return stufe <= LogStufe::ERROR; }
bool StreamLogger::isFatalEnabled() { return stufe <= LogStufe::FATAL; }

void StreamLogger::traceMethodEnter(const std::string& name) {
    schreibe(LogStufe::DEBUG, "Methode >> ", name);
}
void StreamLogger::traceMethodLeave(const std::string& name) {
    schreibe(LogStufe::DEBUG, "Methode << ", name);
}
void StreamLogger::traceConstructorEnter(const std::string& name) {
    schreibe(LogStufe::DEBUG, "Konstruktor >> ", name);
}
void StreamLogger::traceConstructorLeave(const std::string& name) {
    schreibe(LogStufe::DEBUG, "Konstruktor << ", name);
}
void StreamLogger::traceDestructorEnter(const std::string& name) {
    schreibe(LogStufe::DEBUG, "Destruktor >> ", name);
}
void StreamLogger::traceDestructorLeave(const std::string& name) {
    schreibe(LogStufe::DEBUG, "Destruktor << ", name);
}

void StreamLogger::report(const std::string& text, int, const std::string& detail, int) {
    schreibeBericht(text, detail);
}

void StreamLogger::reportText(const char* text, int, const char* detail, int) {
    schreibeBericht(text != nullptr ? text : "", detail != nullptr ? detail : "");
}

}  // namespace kivo::plugin2::standin
