#pragma once
// The check-digit methods of German tax numbers. Each takes the first twelve
// digits, the thirteenth (the check digit) and the state's factors (and, for
// the "2er-Verfahren", summands), twelve each.

#include <vector>

namespace palvexrules_21_0 {

// "11er-Verfahren": S = sum of f_i d_i; the check digit is 11 - S % 11, or 0
// when the remainder is 0 (a remainder of 1 asks for 10: always invalid).
bool pruefe11er(const std::vector<int>& ziffern, int pruefziffer,
                const std::vector<int>& faktoren);

// "11er-Verfahren-NRW": the check digit is S % 11.
bool pruefe11erNRW(const std::vector<int>& ziffern, int pruefziffer,
                   const std::vector<int>& faktoren);

// "modifiziertes 11er-Verfahren": products of 10 or more count as
// (p % 10) + 1; the check digit completes their sum to a multiple of 10.
bool pruefeModifiziert11er(const std::vector<int>& ziffern, int pruefziffer,
                           const std::vector<int>& faktoren);

// "2er-Verfahren": t_i = (d_i + s_i) % 10, p_i = f_i t_i reduced to one digit
// by repeated digit sums; the check digit completes their sum to a multiple
// of 10.
bool pruefe2er(const std::vector<int>& ziffern, int pruefziffer, const std::vector<int>& faktoren,
               const std::vector<int>& summanden);

}  // namespace palvexrules_21_0
