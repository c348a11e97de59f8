// The maker's identity as the window shows it.
#pragma once

// Host name of the maker's web site, shown on the page "Info".
inline constexpr const char* HerstellerWebseite = "www.rvest.example";
