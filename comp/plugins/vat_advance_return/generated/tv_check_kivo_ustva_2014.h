#pragma once
// The partial checkers of the 2014 return: given a field's number, they run
// the rules attached to that field.

#include <vector>

#include "rules/engine/run/teil_validierung_checker.h"

namespace palvexrules_21_0 {
class RegelKontext;
}

namespace kivo_ustva_2014 {

class R_kivo_ustva_2014;

// Runs the error rules of one field.
class TVCheckFehler_kivo_ustva_2014 : public palvexrules_21_0::ITeilValidierungChecker {
public:
    TVCheckFehler_kivo_ustva_2014() = default;
    ~TVCheckFehler_kivo_ustva_2014() override = default;
    void pruefeFeld(palvexrules_21_0::RegelKontext& kontext, int feldIndex, const std::vector<int>& indices) override;
    // regeln: the dispatcher whose rule operations run; not owned.
    void setRegeln(R_kivo_ustva_2014* regeln) { this->regeln = regeln; }

private:
    R_kivo_ustva_2014* regeln = nullptr;
};

// Runs the hint rules of one field; the form has none.
class TVCheckHinweis_kivo_ustva_2014 : public palvexrules_21_0::ITeilValidierungChecker {
public:
    TVCheckHinweis_kivo_ustva_2014() = default;
    ~TVCheckHinweis_kivo_ustva_2014() override = default;
    void pruefeFeld(palvexrules_21_0::RegelKontext& kontext, int feldIndex, const std::vector<int>& indices) override;
    void setRegeln(R_kivo_ustva_2014* regeln) { this->regeln = regeln; }

private:
    R_kivo_ustva_2014* regeln = nullptr;
};

// Runs the error rules of one field, then its hint rules.
class TVCheckAlle_kivo_ustva_2014 : public palvexrules_21_0::ITeilValidierungChecker {
public:
    TVCheckAlle_kivo_ustva_2014() = default;
    ~TVCheckAlle_kivo_ustva_2014() override = default;
    void pruefeFeld(palvexrules_21_0::RegelKontext& kontext, int feldIndex, const std::vector<int>& indices) override;
    void setRegeln(R_kivo_ustva_2014* regeln);

private:
    TVCheckFehler_kivo_ustva_2014 fehlerChecker;
    TVCheckHinweis_kivo_ustva_2014 hinweisChecker;
};

}  // namespace kivo_ustva_2014
