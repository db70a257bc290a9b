#pragma once
// What a code of the module means to a user of kivohost: its exit status and
// the summary line printed for each file. The meaning goes by code and by the
// step that answered it, as 610001001 is a refused payload when reading and a
// failed PDF creation when printing.

#include <cstddef>
#include <string>
#include <vector>

namespace kivo::kivohost {

// Exit statuses of every command.
constexpr int EXIT_ERFOLG = 0;
constexpr int EXIT_FUNDE = 1;
constexpr int EXIT_AUFRUF = 2;
constexpr int EXIT_EINGABE = 3;
constexpr int EXIT_MODUL = 4;
constexpr int EXIT_ABGEWIESEN = 5;
constexpr int EXIT_INTERN = 6;

// The service call that answered a code.
enum class Schritt { Lesen, Pruefen, Drucken, Auswahlliste };

struct CodeBedeutung {
    int code;
    // Null: the row holds for every step.
    const Schritt* nurBei;
    const char* text;
    int status;
};

// Every code the module (or the print stand-in) answers, one row each.
const std::vector<CodeBedeutung>& codetabelle();

// The row of a code in a step; a code the table does not list is an
// internal failure.
CodeBedeutung bedeutung(int code, Schritt schritt);

int exitStatus(int code, Schritt schritt);

// The number of findings in a result document.
std::size_t zaehleFunde(const std::string& ergebnisdokument);

// "<name>: geprueft, keine Fehler", "<name>: 4 Fehler",
// "<name>: abgewiesen (610001044: Jahr passt nicht zur Anmeldung)", ...
std::string zusammenfassung(const std::string& name, int code, Schritt schritt, std::size_t funde);

}  // namespace kivo::kivohost
