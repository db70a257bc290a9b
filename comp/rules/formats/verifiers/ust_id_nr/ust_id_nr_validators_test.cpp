#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_base.h"
#include "rules/formats/verifiers/ust_id_nr/ust_id_nr_validator_registry.h"
#include "util/clock.h"

namespace palvexrules_21_0 {
namespace {

struct Fall {
    const char* land;
    const char* rest;
    bool gueltig;
};

std::ostream& operator<<(std::ostream& out, const Fall& fall) {
    return out << fall.land << fall.rest;
}

// Validators are created afresh so that every case runs the country's rule
// directly, independent of the process-wide registry. Birth-date forms
// depend on the year, so the date is fixed.
class LaenderValidatorTest : public ::testing::TestWithParam<Fall> {
protected:
    kivo::util::ScopedClock datum{kivo::util::FixedClock(2014, 3, 5)};

    static bool pruefe(const std::string& land, const std::string& rest) {
        std::unique_ptr<IUstIdNrValidator> validator(UstIdNrValidatorRegistry::createValidator(land));
        EXPECT_NE(validator, nullptr) << land;
        return validator != nullptr && validator->pruefe(rest);
    }
};

TEST_P(LaenderValidatorTest, Pruefe) {
    const Fall& fall = GetParam();
    EXPECT_EQ(pruefe(fall.land, fall.rest), fall.gueltig);
}

const Fall einfacheFormen[] = {
    {"AT", "U12345675", true},
    {"AT", "UX0000007", true},  // a letter in a digit place counts -1
    {"AT", "u12345675", false},
    {"AT", "X12345675", false},
    {"DK", "12345674", true},
    {"DK", "02345674", false},
    {"DE", "123456788", true},
    {"DE", "023456788", false},
    {"EE", "101234500", true},
    {"EE", "111234500", false},
    {"FI", "12345671", true},
    {"FI", "10000020", true},   // 11 - s % 11 = 11 stands for 0
    {"FI", "10000080", false},  // 11 - s % 11 = 10 is never valid
    {"EL", "123456783", true},
    {"IE", "1234567T", true},
    {"IE", "1234567t", false},
    {"IE", "1234567w", false},
    {"IE", "1234567T1", false},
    {"IT", "12345670017", true},
    {"HR", "12345678903", true},
    {"HR", "02345678901", true},  // no rule on the first digit
    {"LT", "123456710", true},  // second sum
    {"LT", "123456715", true},  // first sum
    {"LT", "123456725", false},  // digit before the check digit must be 1
    {"LT", "123456317", true},   // first remainder 10: the second sum alone decides
    {"LT", "123456789011", true},  // twelve digits, first sum
    {"LT", "123456789016", true},  // twelve digits, second sum
    {"LT", "123456789021", false},
    {"LU", "12345613", true},
    {"LU", "1234A613", false},
    {"MT", "12345634", true},
    {"MT", "10000036", false},  // number part below 100001
    {"MT", "1234563A", false},
    {"NL", "123456782B01", true},
    {"NL", "123456782B00", false},
    {"NL", "123456782b01", false},
    {"NL", "123456782C01", false},
    {"PL", "1234567802", true},
    {"PL", "1234567890", false},  // remainder 10 is never valid
    {"PT", "123456789", true},
    {"PT", "100000010", true},  // 11 maps to 0
    {"PT", "100000070", true},  // 10 maps to 0
    {"RO", "1234567897", true},
    {"RO", "12340", true},  // padded to 0000012340
    {"RO", "12345", false},
    {"SE", "123456789701", true},
    {"SE", "123456789794", true},
    {"SE", "123456789700", false},
    {"SE", "123456789795", false},
    {"SE", "123456789799", false},
    {"SK", "1230000002", true},
    {"SK", "0230000002", false},  // leading zero
    {"SK", "1200000009", false},  // third digit 0, although a multiple of 11
    {"SK", "1250000006", false},  // third digit 5, although a multiple of 11
    {"SI", "12345679", true},
    {"SI", "10000020", true},   // c = 10 wants 0
    {"SI", "10000021", false},
    {"SI", "10000070", false},  // c = 11 is never valid
    {"SI", "02345679", false},
    {"HU", "12345676", true},
    {"CY", "01234567U", true},
    {"CY", "12345678A", false},  // a rest beginning with 12 is refused
    {"CY", "01234567u", false},
};
INSTANTIATE_TEST_SUITE_P(EinfacheFormen, LaenderValidatorTest, ::testing::ValuesIn(einfacheFormen));

const Fall italienischeAemter[] = {
    {"IT", "12345670009", false},  // office 000
    {"IT", "12345670017", true},   // 001
    {"IT", "12345671007", true},   // 100
    {"IT", "12345671015", false},  // 101
    {"IT", "12345671197", false},  // 119
    {"IT", "12345671205", true},   // 120
    {"IT", "12345671213", true},   // 121
    {"IT", "12345671221", false},  // 122
    {"IT", "12345678879", false},  // 887
    {"IT", "12345678887", true},   // 888
    {"IT", "12345678895", false},  // 889
    {"IT", "12345679984", false},  // 998
    {"IT", "12345679992", true},   // 999
};
INSTANTIATE_TEST_SUITE_P(ItalienischeAemter, LaenderValidatorTest,
                         ::testing::ValuesIn(italienischeAemter));

const Fall mehrereFormen[] = {
    {"BE", "234567873", true},
    {"BE", "0234567873", true},
    {"BE", "134567873", false},   // nine characters beginning with 1
    {"BE", "034567873", false},
    {"BE", "1234567873", false},  // ten characters not beginning with 0
    {"BE", "0034567873", false},
    {"BE", "2345678A3", false},
    {"GB", "123456782", true},  // weighted sum a multiple of 97
    {"GB", "123456727", true},  // multiple of 97 after adding 55
    {"GB", "GD123", true},
    {"GB", "HA567", true},
    {"GB", "GD567", false},
    {"GB", "HA499", false},
    {"GB", "XY123", false},
    {"GB", "123456782000", false},
    {"GB", "123456782001", true},
    {"GB", "000000000", false},
    {"GB", "010000090", false},  // multiple of 97, block 100000 to 999999 excluded
    {"GB", "100000034", false},  // +55 form, block up to 1000000 excluded
    {"BG", "123456786", true},
    {"BG", "100000086", true},  // first remainder 10, second sum decides
    {"BG", "123456787", false},
    {"BG", "7523160008", true},  // birth date 16 March 1875
    {"BG", "1299123456", true},  // second ten-digit test
    {"BG", "1299123460", true},  // third ten-digit test
    {"FR", "11123456782", true},  // digit key
    {"FR", "6A123456782", true},  // letter key
    {"FR", "6a123456782", false},
    {"FR", "12123456782", false},  // two digits fail the first form and the second
    {"FR", "6I123456782", false},  // I has no key value
    {"LV", "40000000000", true},
    {"LV", "40000000001", false},
    {"LV", "01017099999", true},  // birth date, no check digit
    {"LV", "32017099999", false},
    {"LV", "0101709999A", false},
    {"ES", "A12345674", true},  // digit test
    {"ES", "A1234567D", true},  // letter test
    {"ES", "P1234567D", true},
    {"ES", "12345678Z", true},  // personal numbers
    {"ES", "X1234567L", true},
    {"ES", "Y1234567X", true},
    {"ES", "a12345674", false},
    {"ES", "P12345674", false},  // P needs a check letter
    {"ES", "K1234567D", false},
    {"ES", "A12B45674", false},
    {"CZ", "12345679", true},
    {"CZ", "92345679", false},   // eight characters beginning with 9
    {"CZ", "612345670", true},   // special number beginning with 6
    {"CZ", "530101123", true},   // birth number before 1954
    {"CZ", "535101123", true},   // women's months carry 50 more
    {"CZ", "540101123", false},  // year above 53
    {"CZ", "530230123", false},
    {"CZ", "7103190006", true},
    {"CZ", "7153190000", true},
    {"CZ", "7103190007", false},  // not a multiple of 11
    {"CZ", "1403190008", true},   // this year's two digits
    {"CZ", "1503190007", false},  // after this year and before 54
};
INSTANTIATE_TEST_SUITE_P(MehrereFormen, LaenderValidatorTest, ::testing::ValuesIn(mehrereFormen));

struct Laengen {
    const char* land;
    std::set<std::size_t> eigene;
};

// Each country refuses every length but its own, even for rests whose digits
// would pass the arithmetic.
TEST(LaenderValidatorLaengeTest, RefusesEveryOtherLength) {
    kivo::util::ScopedClock datum(kivo::util::FixedClock(2014, 3, 5));
    const Laengen laengen[] = {
        {"AT", {9}},
        {"BE", {9, 10}},
        {"GB", {5, 9, 12}},
        {"BG", {9, 10}},
        {"DK", {8}},
        {"DE", {9}},
        {"EE", {9}},
        {"FI", {8}},
        {"FR", {11}},
        {"EL", {9}},
        {"IE", {8}},
        {"IT", {11}},
        {"LV", {11}},
        {"LT", {9, 12}},
        {"LU", {8}},
        {"MT", {8}},
        {"NL", {12}},
        {"PL", {10}},
        {"PT", {9}},
        {"RO", {5, 6, 7, 8, 9, 10}},
        {"SE", {12}},
        {"SK", {10}},
        {"SI", {8}},
        {"ES", {9}},
        {"CZ", {8, 9, 10}},
        {"HU", {8}},
        {"CY", {9}},
        {"HR", {11}},
    };
    // Zeros make many checksums come out right, so a missing length test shows.
    for (const Laengen& land : laengen) {
        std::unique_ptr<IUstIdNrValidator> validator(UstIdNrValidatorRegistry::createValidator(land.land));
        ASSERT_NE(validator, nullptr) << land.land;
        for (std::size_t laenge = 0; laenge <= 16; ++laenge) {
            if (land.eigene.count(laenge) != 0) {
                continue;
            }
            for (const char fuellung : {'0', '1', 'U'}) {
                const std::string rest(laenge, fuellung);
                EXPECT_FALSE(validator->pruefe(rest)) << land.land << " " << rest;
            }
        }
    }
}

struct Pruefzeichen {
    const char* land;
    const char* rest;
    std::size_t stelle;
    bool nurZiffern;
};

// Replacing the check character of a valid rest by any other digit or letter
// makes it invalid. Where a letter in that place selects another form of
// number (France's letter keys, Spain's check letters), only digits are tried.
TEST(LaenderValidatorPruefzeichenTest, ChangedCheckCharacterIsInvalid) {
    kivo::util::ScopedClock datum(kivo::util::FixedClock(2014, 3, 5));
    const Pruefzeichen faelle[] = {
        {"AT", "U12345675", 8, false},
        {"DK", "12345674", 7, false},
        {"DE", "123456788", 8, false},
        {"EE", "101234500", 8, false},
        {"FI", "12345671", 7, false},
        {"EL", "123456783", 8, false},
        {"IE", "1234567T", 7, false},
        {"IT", "12345670017", 10, false},
        {"HR", "12345678903", 10, false},
        {"LU", "12345613", 7, false},
        {"MT", "12345634", 7, false},
        {"NL", "123456782B01", 8, false},
        {"PL", "1234567802", 9, false},
        {"PT", "123456789", 8, false},
        {"RO", "1234567897", 9, false},
        {"SE", "123456789701", 9, false},
        {"SK", "1230000002", 9, false},
        {"SI", "12345679", 7, false},
        {"HU", "12345676", 7, false},
        {"CY", "01234567U", 8, false},
        {"BE", "234567873", 8, false},
        {"GB", "123456782", 8, false},
        {"BG", "123456786", 8, false},
        {"FR", "11123456782", 1, true},
        {"ES", "A12345674", 8, true},
        {"ES", "P1234567D", 8, false},
        {"ES", "12345678Z", 8, false},
        {"CZ", "12345679", 7, false},
        {"CZ", "612345670", 8, false},
        {"LV", "40000000000", 10, false},
        {"LT", "123456317", 8, false},
    };
    const std::string ziffern = "0123456789";
    const std::string zeichen = ziffern + "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (const Pruefzeichen& fall : faelle) {
        std::unique_ptr<IUstIdNrValidator> validator(UstIdNrValidatorRegistry::createValidator(fall.land));
        ASSERT_NE(validator, nullptr);
        ASSERT_TRUE(validator->pruefe(fall.rest)) << fall.land << fall.rest;
        for (char ersatz : fall.nurZiffern ? ziffern : zeichen) {
            std::string geaendert = fall.rest;
            if (geaendert[fall.stelle] == ersatz) {
                continue;
            }
            geaendert[fall.stelle] = ersatz;
            EXPECT_FALSE(validator->pruefe(geaendert)) << fall.land << geaendert;
        }
    }
}

TEST(LaenderValidatorTest, CountryCodes) {
    for (const char* land : {"AT", "BE", "GB", "BG", "DK", "DE", "EE", "FI", "FR", "EL",
                             "IE", "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO",
                             "SE", "SK", "SI", "ES", "CZ", "HU", "CY", "HR"}) {
        std::unique_ptr<IUstIdNrValidator> validator(UstIdNrValidatorRegistry::createValidator(land));
        ASSERT_NE(validator, nullptr) << land;
        EXPECT_EQ(validator->getLaenderkuerzel(), land);
    }
}

TEST(UstIdNrValidatorBaseTest, DigitsAndDoubledDigitSums) {
    EXPECT_EQ(UstIdNrValidatorBase::ziffern("09aZ "), (std::vector<int>{0, 9, -1, -1, -1}));
    EXPECT_EQ(UstIdNrValidatorBase::zifferWert('x', 7), 7);
    const int doppelt[] = {0, 2, 4, 6, 8, 1, 3, 5, 7, 9};
    for (int ziffer = 0; ziffer <= 9; ++ziffer) {
        EXPECT_EQ(UstIdNrValidatorBase::doppelteQuersumme(ziffer), doppelt[ziffer]) << ziffer;
    }
    EXPECT_EQ(UstIdNrValidatorBase::doppelteQuersumme(-1), -2);
}

}  // namespace
}  // namespace palvexrules_21_0
