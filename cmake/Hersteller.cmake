# SPDX-License-Identifier: MIT
# The maker's identity (page "Info", about message): build settings, so that
# a distributor puts in their own. The defaults point at nobody: a host under
# the reserved .example domain, a placeholder address, and a Berlin number
# from the block 030 23125000..999 that the Bundesnetzagentur keeps free for
# films, books and other media.
set(RVEST_HERSTELLER_WEBSEITE "www.rvest.example" CACHE STRING
  "Host name of the maker's web site, without scheme or path")
set(RVEST_HERSTELLER_ANGABEN
  "Max Mustermann;Musterstraße 1;12345 Musterstadt;030 23125000;info@rvest.example"
  CACHE STRING
  "The maker: author and copyright holder;street;postcode and city;telephone number;e-mail address")
if(NOT RVEST_HERSTELLER_WEBSEITE MATCHES "^[^/: \t]+$")
  message(FATAL_ERROR "RVEST_HERSTELLER_WEBSEITE is a host name such as www.example.org, "
                      "without scheme or path: \"${RVEST_HERSTELLER_WEBSEITE}\"")
endif()
list(LENGTH RVEST_HERSTELLER_ANGABEN hersteller_zeilen)
if(NOT hersteller_zeilen EQUAL 5)
  message(FATAL_ERROR "RVEST_HERSTELLER_ANGABEN holds five entries separated by \";\", "
                      "not ${hersteller_zeilen}")
endif()
