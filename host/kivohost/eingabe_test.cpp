// The bound on what kivohost reads and what it does when memory runs out,
// through the real program.

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "kivohost/testing/programmlauf.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// GCC announces its sanitizers by macros, Clang through __has_feature. The second test is nested
// because a preprocessor without __has_feature could not parse the call, even behind a defined()
// in the same condition.
#define KIVO_MIT_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define KIVO_MIT_SANITIZER 1
#endif
#endif

namespace kivo::kivohost {
namespace {

using testing::Laufart;
using testing::lies;
using testing::Programmlauf;
using testing::TempOrdner;

TEST(KivohostEingabe, ReadsAtMostTheBoundAndOnlyStreamsOfBytes) {
    const TempOrdner ordner;
    const std::string probe = KIVOHOST_PROBE;
    // The exact size and one byte less test both sides of the bound: a file of just that many
    // bytes is still read.
    const std::string groesse = std::to_string(lies(probe).size());
    const std::string eineWeniger = std::to_string(lies(probe).size() - 1);
    const std::string zuGross = "Datei zu gro\xDF: ";
    // A socket in the folder, which open refuses before its kind is asked.
    const std::string sockel = ordner.pfad("sockel");
    sockaddr_un adresse{};
    adresse.sun_family = AF_UNIX;
    // Strictly less leaves room for the terminating zero, which the copy below takes along with
    // size() + 1.
    ASSERT_LT(sockel.size(), sizeof adresse.sun_path);
    std::memcpy(adresse.sun_path, sockel.c_str(), sockel.size() + 1);
    const int sockelNummer = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(sockelNummer, 0);
    // bind creates the entry in the folder, and it stays there after the descriptor is closed, so
    // the program meets a socket under an ordinary path.
    ASSERT_EQ(::bind(sockelNummer, reinterpret_cast<const sockaddr*>(&adresse), sizeof adresse), 0);
    ::close(sockelNummer);
    struct Fall {
        std::vector<std::string> woerter;
        std::string eingabe;  // shell redirection of standard input
        int status;
        std::string meldung;
    };
    // /dev/zero has no size to judge beforehand, so its bound must take effect during the read.
    // The value -1 must be refused, where a plain unsigned conversion such as strtoull would wrap
    // it to the largest number. 18446744073709551616 is 2^64, one more than 64 bits hold.
    const Fall faelle[] = {
        {{"--max-bytes", "1000", "check", "/dev/zero"}, "", 3,
         "kivohost: " + zuGross + "/dev/zero (mehr als 1000 Bytes; --max-bytes setzt die Grenze)\n"},
        {{"--max-bytes", "100", "read", "-"}, "</dev/zero", 3, "kivohost: " + zuGross + "(Standardeingabe) (mehr als 100 Bytes"},
        {{"--max-bytes", eineWeniger, "check", probe}, "", 3, "kivohost: " + zuGross + probe},
        {{"--max-bytes", groesse, "check", probe}, "", 0, "Code: 0\n"},
        {{"--max-bytes", groesse, "check", "-"}, "<" + probe, 0, "Code: 0\n"},
        {{"check", ordner.pfad()}, "", 3, "kivohost: Datei kann nicht gelesen werden: " + ordner.pfad() + " (ein Ordner)\n"},
        {{"check", sockel}, "", 3, "kivohost: Datei kann nicht gelesen werden: " + sockel + " (keine Datei)\n"},
        {{"--max-bytes", "viel", "check", probe}, "", 2, "kivohost: --max-bytes erwartet eine Zahl von Bytes: viel\n"},
        {{"--max-bytes", "-1", "check", probe}, "", 2, "--max-bytes erwartet eine Zahl von Bytes: -1\n"},
        {{"--max-bytes", "18446744073709551616", "check", probe}, "", 2, "--max-bytes erwartet eine Zahl von Bytes"},
    };
    for (const Fall& fall : faelle) {
        Laufart art;
        art.rest = fall.eingabe;
        const Programmlauf lauf(ordner, KIVOHOST_BINAERDATEI, fall.woerter, art);
        SCOPED_TRACE(::testing::PrintToString(fall.woerter) + " " + fall.eingabe);
        EXPECT_EQ(lauf.status, fall.status) << lauf.fehler;
        EXPECT_TRUE(lauf.fehlerEnthaelt(fall.meldung)) << lauf.fehler;
        // A failed run must leave standard output empty, so that its reader never takes part of a
        // result for a whole one.
        if (fall.status != 0) {
            EXPECT_EQ(lauf.aus, "");
        }
    }
}

TEST(KivohostEingabe, MemoryThatRunsOutEndsWithAMessageAndACodeLine) {
#ifdef KIVO_MIT_SANITIZER
    GTEST_SKIP() << "the sanitizers reserve more address space than the cap allows";
#else
    // Under a cap of 300 MB of address space, the default bound of 1 GiB
    // lets the read of an endless device run out of memory first.
    const TempOrdner ordner;
    // The limit is set in an inner shell, so the test process keeps its own. exec then replaces
    // that shell, which makes the exit status the program's. LC_ALL=C keeps the messages
    // independent of the caller's locale.
    const std::string befehl = "ulimit -v 300000 && exec env LC_ALL=C " + testing::shellWort(KIVOHOST_BINAERDATEI) +
                               " check /dev/zero >" + ordner.pfad("aus") + " 2>" + ordner.pfad("fehler");
    // The command is quoted once more because system passes it through a shell of its own, which
    // must hand it to sh -c as one word.
    const int roh = std::system(("sh -c " + testing::shellWort(befehl)).c_str());
    ASSERT_TRUE(WIFEXITED(roh));
    EXPECT_EQ(WEXITSTATUS(roh), 6);
    // The whole error output is compared: even without memory the code line must follow the
    // message.
    EXPECT_EQ(lies(ordner.pfad("fehler")), "kivohost: nicht genug Speicher\nCode: 610001032\n");
    EXPECT_EQ(lies(ordner.pfad("aus")), "");
#endif
}

}  // namespace
}  // namespace kivo::kivohost
