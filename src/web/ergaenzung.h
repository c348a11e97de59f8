// SPDX-License-Identifier: MIT
// What the C++ library of Debian's emscripten (LLVM 14's libc++) lacks of
// C++20 and the core uses: std::bit_cast (the exact arithmetic reads a
// double's fields with it) and std::from_chars for double (the one reader
// of amounts, calc/betragstext.h). The web build forces this header into
// every source file; each part stands only where the library does not have
// it.
#pragma once

#include <version>

#if !defined(__cpp_lib_bit_cast)
#include <bit>
#include <type_traits>

namespace std {

template <class Nach, class Von>
constexpr Nach bit_cast(const Von& von) noexcept {
    static_assert(sizeof(Nach) == sizeof(Von) && is_trivially_copyable_v<Nach> &&
                  is_trivially_copyable_v<Von>);
    return __builtin_bit_cast(Nach, von);
}

}  // namespace std
#endif

#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 170000
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <string>

namespace std {

// The reader hands over its plain form only ("-", digits, "." and digits).
// The C library's strtod rounds it to nearest, as from_chars does; a value
// beyond a double's range is reported as from_chars reports it, with the
// target left alone.
inline from_chars_result from_chars(const char* anfang, const char* ende, double& wert) {
    const string text(anfang, ende);
    char* rest = nullptr;
    errno = 0;
    const double gelesen = strtod(text.c_str(), &rest);
    if (rest == text.c_str()) return {anfang, errc::invalid_argument};
    const char* stelle = anfang + (rest - text.c_str());
    if (errno == ERANGE) return {stelle, errc::result_out_of_range};
    wert = gelesen;
    return {stelle, errc{}};
}

}  // namespace std
#endif
