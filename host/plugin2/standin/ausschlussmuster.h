#pragma once
// A pattern of excluded tax numbers, checked when the settings are read.
//
// The tax-number check matches every pattern of a state against each 13-digit
// number with a backtracking regular-expression engine. A pattern that does
// not compile would fail every check of that state, and one with nested
// repetition (as "((\d*)*)*x") makes the engine try more ways than it can
// finish, so both are refused here, with the line they came from, instead
// of at check time.
//
// The language taken: characters, ".", classes "[...]", the escapes \d \D
// \w \W \s \S \b \B \A \z \Z \t \n \r \f \v \e \xHH \cX and an escaped sign,
// "^", "$", groups "( )" and "(?: )", alternatives "|", and the repetition
// marks ? * + {n} {n,} {n,m} (each optionally lazy, "?"). A repetition mark
// follows a character, a class, or a group without "|" and without other
// repetition than an exact count {n}. Nothing else: no back references, no
// look-ahead or look-behind, no other "(?" group. The ways such a pattern can
// try to cover up to 13 characters must stay at most HOECHSTE_WEGE.

#include <cstdint>
#include <string>

namespace kivo::plugin2::standin {

// The most ways a pattern may have to cover up to 13 characters (a pattern
// like "[0-9]{5}99[89][0-9]{5}" has one; five ".*" in a row have 8,568).
inline constexpr std::uint64_t HOECHSTE_WEGE = 10000;

// Empty when the pattern may be used, else the reason it is refused.
std::string fehlerImAusschlussmuster(const std::string& muster);

}  // namespace kivo::plugin2::standin
