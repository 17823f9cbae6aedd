# Keys that obscure data files. They protect nothing; they only keep casual edits out of
# files the scanner configuration depends on. Each is one cache variable, written into one
# generated header used by the readers, the writers, the build tools and the tests.
set(ZW_LINE_SCRAMBLER_KEY "Wrelb" CACHE STRING "Five-letter line scrambler key of project, measurement and window-replacement files")
set(ZW_DEFINITION_FILE_KEY "0x5A3C96E1D2B4780F" CACHE STRING "64-bit key of the definition files (plugins folder and config.set), as a hexadecimal literal")
set(ZW_SD_CARD_KEY "0xA7" CACHE STRING "One-byte key of SD-card settings files, as a hexadecimal literal")

if(NOT ZW_DEFINITION_FILE_KEY MATCHES "^0[xX][0-9a-fA-F]+$")
  message(FATAL_ERROR "ZW_DEFINITION_FILE_KEY must be a hexadecimal literal such as 0x0123456789ABCDEF")
endif()
string(LENGTH "${ZW_DEFINITION_FILE_KEY}" _zw_key_length)
if(_zw_key_length GREATER 18)
  message(FATAL_ERROR "ZW_DEFINITION_FILE_KEY must fit in 64 bits")
endif()
if(NOT ZW_SD_CARD_KEY MATCHES "^0[xX][0-9a-fA-F][0-9a-fA-F]?$")
  message(FATAL_ERROR "ZW_SD_CARD_KEY must be a one-byte hexadecimal literal such as 0xA7")
endif()

set(ZW_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/zwkeys.h.in" "${ZW_GENERATED_DIR}/zwkeys.h" @ONLY)
