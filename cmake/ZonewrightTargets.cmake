# One static library per source folder. Sources are picked up from the folder and its
# sub-folders (classes grouped by concern), so adding a class never means editing a list. A folder without sources yet becomes an
# interface library that passes its links on, so the layer chain stays intact.
#
# With ZW_UNITY_BUILD the sources of a library are compiled in batches of a few files each, which
# spares every file the start-up cost of the compiler and the precompiled header. Helpers in an
# anonymous namespace must then have names of their own within their library; a library that
# still repeats such names says NO_UNITY.
#
# LINK names the libraries whose headers the folder includes, and nothing else: a library links
# only what it uses, so an include against the layer order fails to link.
#
#   zw_add_library(<name> [NO_UNITY] [LINK <targets...>] [EXCLUDE <file names...>])
macro(zw_remove_own_folders list_var)
  set(_kept "")
  foreach(_file IN LISTS ${list_var})
    set(_own FALSE)
    foreach(_own_dir IN LISTS _own_dirs)
      string(FIND "${_file}" "${_own_dir}" _at)
      if(_at EQUAL 0)
        set(_own TRUE)
      endif()
    endforeach()
    if(NOT _own)
      list(APPEND _kept "${_file}")
    endif()
  endforeach()
  set(${list_var} ${_kept})
endmacro()

function(zw_add_library name)
  cmake_parse_arguments(ARG "NO_UNITY" "" "LINK;EXCLUDE" ${ARGN})
  # A sub-folder with a CMakeLists.txt of its own is a library of its own.
  file(GLOB_RECURSE _own_lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
  set(_own_dirs "")
  foreach(_list IN LISTS _own_lists)
    get_filename_component(_own_dir "${_list}" DIRECTORY)
    list(APPEND _own_dirs "${_own_dir}/")
  endforeach()
  file(GLOB_RECURSE _cpp CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp")
  zw_remove_own_folders(_cpp)
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM _cpp "${CMAKE_CURRENT_SOURCE_DIR}/${_ex}")
  endforeach()
  if(NOT _cpp)
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
    return()
  endif()
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
    "${CMAKE_CURRENT_SOURCE_DIR}/*.cpp"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.h"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.ui"
    "${CMAKE_CURRENT_SOURCE_DIR}/*.qrc")
  zw_remove_own_folders(_src)
  foreach(_ex IN LISTS ARG_EXCLUDE)
    list(REMOVE_ITEM _src "${CMAKE_CURRENT_SOURCE_DIR}/${_ex}")
  endforeach()
  add_library(${name} STATIC ${_src})
  zw_track_sources(${name} "${_src}")
  target_include_directories(${name} PUBLIC "${CMAKE_SOURCE_DIR}" "${ZW_GENERATED_DIR}")
  target_link_libraries(${name} PUBLIC ${ARG_LINK})
  if(ZW_PCH)
    zw_use_library_pch(${name})
  else()
    zw_optimise_library(${name})
  endif()
  if(ZW_UNITY_BUILD AND NOT ARG_NO_UNITY)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  endif()
endfunction()

# The sanitizer build compiles the libraries, the code under test, at -O1: the tests spend most of
# their time in it, and at -O0 every container access and small accessor is a call of its own
# with its own sanitizer checks. Line tables and every sanitizer check stay; the tests' own
# sources keep -O0, which compiles faster. -DZW_OPTIMISE_LIBRARIES=OFF gives -O0 everywhere.
option(ZW_OPTIMISE_LIBRARIES "Compile the libraries at -O1 in the sanitizer build" ON)
function(zw_optimise_library target)
  if(ZW_SANITIZE AND ZW_OPTIMISE_LIBRARIES AND CMAKE_BUILD_TYPE STREQUAL "Debug")
    target_compile_options(${target} PRIVATE -O1)
  endif()
endfunction()

# Every library reuses one precompiled header, built once, of the Qt classes that most of their
# files include. Whole-module headers would make it several times larger, and every file pays
# for loading it, the small ones more than they gain.
set(ZW_LIB_PCH_HEADERS
  <QByteArray> <QColor> <QCoreApplication> <QDebug> <QFile> <QHash> <QJsonArray> <QJsonDocument>
  <QJsonObject> <QJsonValue> <QLineF> <QList> <QLoggingCategory> <QMap> <QMetaType> <QObject>
  <QPainterPath> <QPointF> <QPointer> <QPolygonF> <QRectF> <QSet> <QSharedPointer> <QSize>
  <QString> <QStringList> <QVariant> <QVector> <QtGlobal> <QtMath>)
function(zw_use_library_pch target)
  if(NOT TARGET zw_lib_pch)
    set(_anchor "${CMAKE_BINARY_DIR}/zw_lib_pch_anchor.cpp")
    if(NOT EXISTS "${_anchor}")
      file(WRITE "${_anchor}" "// anchor for the shared library pch\n")
    endif()
    add_library(zw_lib_pch STATIC "${_anchor}")
    set_target_properties(zw_lib_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(zw_lib_pch PUBLIC Qt5::Core Qt5::Gui)
    zw_optimise_library(zw_lib_pch)
    target_precompile_headers(zw_lib_pch PRIVATE ${ZW_LIB_PCH_HEADERS})
  endif()
  # clang refuses a precompiled header built at another optimisation level.
  zw_optimise_library(${target})
  target_precompile_headers(${target} REUSE_FROM zw_lib_pch)
endfunction()

# Compiled-in resources (icons, pictures, translations) go straight into each executable,
# so their static registration is never dropped by the linker.
function(zw_link_resources target)
  if(TARGET zw_resources)
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:zw_resources>)
  endif()
endfunction()

# Ninja's automoc re-runs only when a header it already knows changes; a header newly picked
# up by the glob is not one of them. When a target's source list changes, drop its autogen
# stamp so that moc runs again over the new list.
function(zw_track_sources target sources)
  string(REPLACE ";" "\n" _list "${sources}")
  set(_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_sources.txt")
  set(_old "")
  if(EXISTS "${_file}")
    file(READ "${_file}" _old)
  endif()
  if(NOT _old STREQUAL "${_list}\n")
    file(WRITE "${_file}" "${_list}\n")
    file(REMOVE "${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp")
  endif()
endfunction()

# moc of every target but the test programs (which bring their own) goes through a wrapper that
# hides the compiler's include folders from it (see moc-without-system-headers.sh.in). In the
# sanitizer build the code moc writes (signal bodies, meta-object tables) is compiled at -O0:
# at -O1 it cost twice the CPU time, and nothing runs long in it. clang takes no precompiled
# header built at another optimisation level, so with clang the libraries' moc code loads an
# unoptimised copy of their shared header, built once: each library's moc code then compiles in
# about two thirds of the CPU time it took without one. Elsewhere it goes without.
function(zw_moc_pch_file out_var)
  if(NOT TARGET zw_moc_pch)
    set(_anchor "${CMAKE_BINARY_DIR}/zw_moc_pch_anchor.cpp")
    if(NOT EXISTS "${_anchor}")
      file(WRITE "${_anchor}" "// anchor for the libraries' unoptimised moc pch\n")
    endif()
    add_library(zw_moc_pch STATIC "${_anchor}")
    set_target_properties(zw_moc_pch PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    target_link_libraries(zw_moc_pch PUBLIC Qt5::Core Qt5::Gui)
    target_compile_options(zw_moc_pch PRIVATE -O0)
    target_precompile_headers(zw_moc_pch PRIVATE ${ZW_LIB_PCH_HEADERS})
  endif()
  # Where CMake writes the compiled header for clang; a source that names it depends on the
  # file, so a changed layout fails the build instead of going unnoticed, and clang refuses a
  # header built at another optimisation level or with other language settings.
  get_target_property(_binary zw_moc_pch BINARY_DIR)
  set(${out_var} "${_binary}/CMakeFiles/zw_moc_pch.dir/cmake_pch.hxx.pch" PARENT_SCOPE)
endfunction()

function(zw_tune_code_generators dir)
  get_target_property(_moc Qt5::moc IMPORTED_LOCATION)
  set(ZW_REAL_MOC "${_moc}")
  set(_wrapper "${CMAKE_BINARY_DIR}/moc-without-system-headers.sh")
  configure_file("${CMAKE_SOURCE_DIR}/cmake/moc-without-system-headers.sh.in" "${_wrapper}" @ONLY
    FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  set(_dirs "${dir}")
  while(_dirs)
    list(POP_FRONT _dirs _dir)
    get_property(_subdirs DIRECTORY "${_dir}" PROPERTY SUBDIRECTORIES)
    list(APPEND _dirs ${_subdirs})
    get_property(_targets DIRECTORY "${_dir}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(_target IN LISTS _targets)
      get_target_property(_automoc ${_target} AUTOMOC)
      if(NOT _automoc)
        continue()
      endif()
      get_target_property(_exe ${_target} AUTOMOC_EXECUTABLE)
      if(NOT _exe)
        set_target_properties(${_target} PROPERTIES AUTOMOC_EXECUTABLE "${_wrapper}")
      endif()
      if(ZW_SANITIZE AND CMAKE_BUILD_TYPE STREQUAL "Debug")
        get_target_property(_binary ${_target} BINARY_DIR)
        set(_moc_source "${_binary}/${_target}_autogen/mocs_compilation.cpp")
        set_source_files_properties("${_moc_source}" TARGET_DIRECTORY ${_target}
          PROPERTIES COMPILE_OPTIONS "-O0" SKIP_PRECOMPILE_HEADERS ON)
        get_target_property(_reuse ${_target} PRECOMPILE_HEADERS_REUSE_FROM)
        if(_reuse STREQUAL "zw_lib_pch" AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
          zw_moc_pch_file(_moc_pch)
          set_source_files_properties("${_moc_source}" TARGET_DIRECTORY ${_target}
            PROPERTIES COMPILE_OPTIONS "-O0;-Winvalid-pch;-include-pch;${_moc_pch}" OBJECT_DEPENDS "${_moc_pch}")
        endif()
      endif()
    endforeach()
  endwhile()
endfunction()
