/*
 * Tests which id the verifier answers when a value breaks one or more rules, and that its
 * conversions hand values through untouched.
 */
#include "rules/formats/verifiers/ust_id_nr_verifier.h"

#include <gtest/gtest.h>

#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

struct Fall {
    const char* wert;
    int id;
};

TEST(UStIdNrVerifierTest, IdsInTheOrderOfTheChecks) {
    kivo::util::ScopedClock datum(kivo::util::FixedClock(2014, 3, 5));
    // Grouped by the check that decides. Several values would fail a later check too and so pin
    // the order: "D" is also too short but gives 901, and XX1234 has no validator but gives 903,
    // since its length is tested first.
    const Fall faelle[] = {
        {"ATU12345675", 0},
        {"DE123456788", 0},
        {"EL123456783", 0},
        {"GB123456782", 0},
        {"", 901},
        {"D", 901},
        {"de123456789", 901},
        {"DE 123456789", 901},
        {"DE-123456789", 901},
        {"DE12345678\xE4", 901},
        {"1E123456789", 901},
        {"DE", 902},
        {"DE12345678", 902},
        {"DE1234567890", 902},
        {"AT", 903},
        {"FR1234", 903},
        {"XX1234", 903},  // lengths are checked also without a validator
        {"NL1234567890123", 904},
        {"XX1234567890123", 904},
        {"DE123456789", 905},  // wrong check digit
        {"XX12345", 905},
        {"GR123456789", 905},  // Greece is EL
        {"ATu12345675", 905},  // the Austrian rule wants a capital U
        {"FR12345678901", 905},
    };
    for (const Fall& fall : faelle) {
        EXPECT_EQ(UStIdNrVerifier::getInstance()->pruefe(fall.wert, nullptr), fall.id) << fall.wert;
    }
}

TEST(UStIdNrVerifierTest, ConversionsLeaveTheValueUnchanged) {
    const UStIdNrVerifier* verifier = UStIdNrVerifier::getInstance();
    // The second value breaks the outer form and the third is empty: conversion does not validate,
    // and the second string of the pair stays empty even then.
    for (const char* wert : {"ATU12345675", "de 123", ""}) {
        EXPECT_EQ(verifier->convertToIntern(wert, nullptr), std::make_pair(std::string(wert), std::string()));
        EXPECT_EQ(verifier->convertToOberflaeche(wert, nullptr), std::make_pair(std::string(wert), std::string()));
    }
}

}  // namespace
}  // namespace palvexrules_21_0
