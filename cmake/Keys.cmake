# Keys that obscure data files. They protect nothing; they only keep casual edits out of
# files the scanner configuration depends on. Each is one cache variable, written into one
# generated header used by the readers, the writers, the build tools and the tests.
set(ZW_LINE_SCRAMBLER_KEY "Wrelb" CACHE STRING "Five-letter line scrambler key of project, measurement and window-replacement files")

set(ZW_GENERATED_DIR "${CMAKE_BINARY_DIR}/generated")
configure_file("${CMAKE_SOURCE_DIR}/cmake/zwkeys.h.in" "${ZW_GENERATED_DIR}/zwkeys.h" @ONLY)
