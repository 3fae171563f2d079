#include "report/Laufdatum.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace laufdatum {

namespace {

// Room for any day, month and year an int holds.
constexpr std::size_t kDatumStellen = 40;
constexpr int kJahr0 = 1900;

std::string Text(const std::tm& t) {
    std::array<char, kDatumStellen> text{};
    std::snprintf(text.data(), text.size(), "%02d.%02d.%04d", t.tm_mday, t.tm_mon + 1,
                  t.tm_year + kJahr0);
    return text.data();
}

} // namespace

std::optional<std::string> Datum(const char* sourceDateEpoch, std::time_t jetzt) {
    std::tm t{};
    if (sourceDateEpoch == nullptr) {
        if (localtime_r(&jetzt, &t) == nullptr) {
            return std::nullopt;
        }
        return Text(t);
    }
    // Digits only: a sign, blanks or a fraction are no such number.
    const std::string s(sourceDateEpoch);
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    errno = 0;
    char* ende = nullptr;
    const long long sekunden = std::strtoll(s.c_str(), &ende, 10);
    if (errno != 0) {
        return std::nullopt;
    }
    const auto zeit = static_cast<std::time_t>(sekunden);
    if (gmtime_r(&zeit, &t) == nullptr) {
        return std::nullopt;
    }
    return Text(t);
}

} // namespace laufdatum
