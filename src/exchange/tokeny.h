// Tokens and numbers of the exchange text files (Windows-1250 bytes).
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>

namespace planora {

// The n-th token (1-based) of a line; tokens are runs of characters other than
// space and tab, leading separators skipped; empty when there is none.
std::string_view Token(std::string_view linia, int n);

// A plain integer: optional minus sign and decimal digits.
std::optional<std::int64_t> CzytajCalkowita(std::string_view s);

// A fixed-point decimal with "." as separator, kept exactly as units of 1/10000
// ("12.5" -> 125000); further decimals are rounded half to even.
std::optional<std::int64_t> CzytajStaloprzecinkowa(std::string_view s);

}  // namespace planora
