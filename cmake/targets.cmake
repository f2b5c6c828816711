# The functions that turn a folder into a target. Sources are found, never listed.

# Whatever must be generated before the sources can be parsed.
add_custom_target(generated_sources)

function(parlotte_find_sources result directory)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${directory}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# Adds a library of the sources below a directory; one without sources only passes on its links.
function(parlotte_add_library name directory)
  parlotte_find_sources(sources ${directory})
  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# Parses the standard library once for a target, in place of once for each of its files.
function(parlotte_precompile name)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <span> <string>
    <string_view> <unordered_map> <utility> <variant> <vector> ${ARGN})
endfunction()

# parlotte_library(NAME LOWER...): the library of the calling folder, above the folders LOWER.
function(parlotte_library name)
  foreach(lower IN LISTS ARGN)
    if(NOT TARGET ${lower})
      message(FATAL_ERROR "${name} may not link ${lower}, which lies above it")
    endif()
  endforeach()
  parlotte_add_library(${name} ${CMAKE_CURRENT_SOURCE_DIR} ${ARGN})
  get_target_property(type ${name} TYPE)
  if(NOT type STREQUAL "INTERFACE_LIBRARY")
    parlotte_precompile(${name})
  endif()
  set_target_properties(${name} PROPERTIES PARLOTTE_LOWER "${ARGN}")
endfunction()

# Links system packages, by their pkg-config names, to the library that wraps them.
function(parlotte_use_packages name)
  pkg_check_modules(${name}_packages REQUIRED IMPORTED_TARGET GLOBAL ${ARGN})
  target_link_libraries(${name} PRIVATE PkgConfig::${name}_packages)
endfunction()
