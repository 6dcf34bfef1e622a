/*
 * Splits lines into space- or tab-separated tokens and parses integers and fixed-point decimals
 * scaled by 10000, returning nullopt for empty, sign-only or non-digit text rather than a partial
 * value.
 */
#include "exchange/tokeny.h"

namespace planora {
namespace {

bool Sep(char c) { return c == ' ' || c == '\t'; }
bool Cyfra(char c) { return c >= '0' && c <= '9'; }

}  // namespace

std::string_view Token(std::string_view l, int n) {
  std::size_t i = 0;
  const std::size_t len = l.size();
  for (int nr = 1; i < len; ++nr) {
    while (i < len && Sep(l[i])) ++i;
    if (i >= len) break;
    const std::size_t start = i;
    while (i < len && !Sep(l[i])) ++i;
    // Only non-empty runs are counted, so in "a  b" token 2 is "b".
    if (nr == n) return l.substr(start, i - start);
  }
  return {};
}

std::optional<std::int64_t> CzytajCalkowita(std::string_view s) {
  bool ujemna = false;
  if (!s.empty() && s.front() == '-') {
    ujemna = true;
    s.remove_prefix(1);
  }
  // At most 18 digits keeps v below 10^18, so the accumulation cannot overflow int64.
  if (s.empty() || s.size() > 18) return std::nullopt;
  std::int64_t v = 0;
  for (char c : s) {
    if (!Cyfra(c)) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  return ujemna ? -v : v;
}

std::optional<std::int64_t> CzytajStaloprzecinkowa(std::string_view s) {
  bool ujemna = false;
  if (!s.empty() && (s.front() == '-' || s.front() == '+')) {
    ujemna = s.front() == '-';
    s.remove_prefix(1);
  }
  const std::size_t kropka = s.find('.');
  const std::string_view calk = s.substr(0, kropka);
  const std::string_view ulam = kropka == std::string_view::npos ? std::string_view() : s.substr(kropka + 1);
  if (calk.empty() && ulam.empty()) return std::nullopt;
  // At most 14 integer digits, times 10^4 for the four kept decimals, stays below 10^18.
  if (calk.size() > 14) return std::nullopt;
  std::int64_t v = 0;
  for (char c : calk) {
    if (!Cyfra(c)) return std::nullopt;
    v = v * 10 + (c - '0');
  }
  for (char c : ulam)
    if (!Cyfra(c)) return std::nullopt;
  for (std::size_t i = 0; i < 4; ++i) v = v * 10 + (i < ulam.size() ? ulam[i] - '0' : 0);
  if (ulam.size() > 4) {
    // Half to even on what follows the fourth decimal.
    const int nast = ulam[4] - '0';
    const bool reszta = ulam.substr(5).find_first_not_of('0') != std::string_view::npos;
    // Example: "1.00005" gives v 10000, which is even, so it stays; "1.00015" gives 10001, which
    // is odd, so it becomes 10002; "1.000051" has a nonzero rest and becomes 10001.
    if (nast > 5 || (nast == 5 && (reszta || (v % 2) == 1))) ++v;
  }
  return ujemna ? -v : v;
}

}  // namespace planora
