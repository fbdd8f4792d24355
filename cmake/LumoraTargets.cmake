# Shared settings for the project's libraries and executables.

function(lumora_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-unused-parameter)
  # In a batch every source is an included file, and there GCC warns about each class that
  # derives from one in the anonymous namespace (each test of a fixture kept file-local); the
  # warning is meant for headers.
  if(LUMORA_UNITY)
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# The common headers of a target as a precompiled header: kind is Core, Widgets or Tests
# (cmake/pch/<kind>.h). The first target of a kind compiles it and every later one of that kind
# reuses it, rather than compiling the same headers once a layer or a test program; the targets
# of one kind are compiled with the same options, which a reused header needs.
function(lumora_precompile target kind)
  if(NOT LUMORA_PCH)
    return()
  endif()
  get_property(owner GLOBAL PROPERTY LUMORA_PCH_OWNER_${kind})
  if(owner)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  else()
    target_precompile_headers(${target} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${kind}.h)
    set_property(GLOBAL PROPERTY LUMORA_PCH_OWNER_${kind} ${target})
  endif()
endfunction()

# A layer: one shared library built from every source file below the given folders, but for
# the paths that match the regular expression EXCLUDE. Shared, so that every model's
# self-registration is linked into each program. A module loaded on demand is built the same
# way, so that tests may link it.
#
# A FOLDED layer is compiled once into an object library, <target>_code, which its shared
# library and the `lumora` program both link: the program carries the code of its folded layers
# itself, so that its start neither maps their libraries nor looks their symbols up by name.
# A folded layer's code links the code of the folded layers before it (never their shared
# libraries: the program would hold two copies of them); the platform layer, which the modules
# loaded on demand link, is never folded.
function(lumora_layer target)
  cmake_parse_arguments(ARG "FOLDED" "EXCLUDE" "FOLDERS;LINKS" ${ARGN})
  set(sources)
  foreach(folder IN LISTS ARG_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    list(APPEND sources ${found})
  endforeach()
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT ARG_FOLDED)
    add_library(${target} SHARED ${sources})
    lumora_compile_layer(${target} ${ARG_LINKS})
    lumora_link_layer(${target})
    return()
  endif()
  set(code_links)
  foreach(link IN LISTS ARG_LINKS)
    if(TARGET ${link}_code)
      list(APPEND code_links ${link}_code)
    else()
      list(APPEND code_links ${link})
    endif()
  endforeach()
  add_library(${target}_code OBJECT ${sources})
  set_target_properties(${target}_code PROPERTIES POSITION_INDEPENDENT_CODE ON)
  lumora_compile_layer(${target}_code ${code_links})
  add_library(${target} SHARED)
  target_link_libraries(${target} PUBLIC ${target}_code ${ARG_LINKS})
  lumora_link_layer(${target})
endfunction()

function(lumora_compile_layer target)
  lumora_autogen_follows_sources(${target})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARGN})
  # Inline functions and template instances stay out of the libraries' exported symbols, which
  # the dynamic loader reads at each start (no code here compares their addresses across
  # libraries; their static locals stay shared).
  target_compile_options(${target} PRIVATE -fvisibility-inlines-hidden)
  # No <target>_EXPORTS macro (no code asks for one): a header precompiled with it would be
  # refused by every other layer.
  set_target_properties(${target} PROPERTIES DEFINE_SYMBOL "")
  lumora_warnings(${target})
  lumora_precompile(${target} Widgets)
endfunction()

# A library's calls of its own functions (its vtables above all) are bound when it is linked, not
# looked up by name across every loaded library at each start (functions are never interposed
# here).
function(lumora_link_layer target)
  target_link_options(${target} PRIVATE LINKER:-Bsymbolic-functions)
  # A call into a layer the library does not link (a later one) fails here, at its link, not
  # in the program that happens to link both. clang's sanitizer runtimes are linked into the
  # program only, and supply the instrumented libraries' hooks when it runs: there the check
  # would refuse every library.
  if(NOT (CMAKE_CXX_COMPILER_ID MATCHES "Clang" AND (LUMORA_FUZZ OR LUMORA_SANITIZE)))
    target_link_options(${target} PRIVATE LINKER:--no-undefined)
  endif()
endfunction()


# The functions a start runs up to the login screen (listed in src/app/startup-functions.txt,
# written by scripts/startup-order) are laid out side by side at the front of the target's code
# in the optimised builds. Scattered, their 430 KB lay on some 360 pages of the program and its
# platform library, and each page is read in with the fifteen around it: 6 MB of code resident
# from every start, and a page fault for each run of pages. Side by side they take 1.5 MB.
# A name no longer in the program is passed over.
# LINKER is the linker of the optimised build: bfd takes a script that adds an output section
# of their sections before the rest of the code, lld takes the list itself.
function(lumora_startup_layout target linker)
  if(LUMORA_SANITIZE OR LUMORA_FUZZ)
    return()
  endif()
  set(list ${CMAKE_SOURCE_DIR}/src/app/startup-functions.txt)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${list})
  if(linker STREQUAL "lld")
    target_link_options(${target} PRIVATE
      "$<$<NOT:$<CONFIG:Debug>>:LINKER:--symbol-ordering-file=${list};LINKER:--no-warn-symbol-ordering>")
    return()
  endif()
  file(STRINGS ${list} names)
  set(script "SECTIONS\n{\n  .text.startup_layout :\n  {\n")
  foreach(name IN LISTS names)
    string(APPEND script "    *(.text.${name})\n")
  endforeach()
  string(APPEND script "  }\n}\nINSERT BEFORE .text;\n")
  set(script_file ${CMAKE_CURRENT_BINARY_DIR}/${target}-startup-layout.ld)
  file(CONFIGURE OUTPUT ${script_file} CONTENT "${script}" @ONLY)
  target_link_options(${target} PRIVATE "$<$<NOT:$<CONFIG:Debug>>:LINKER:-T,${script_file}>")
endfunction()

# Without this, a header added to a globbed folder is not run through moc: with Ninja the
# autogen step follows only its depfile, which never names a header it has not seen. When the
# target's list of sources changes (a re-configure after the globs changed), its stamp is
# removed, so that the next build runs moc over the new list.
function(lumora_autogen_follows_sources target)
  get_target_property(sources ${target} SOURCES)
  string(SHA1 digest "${sources}")
  if(NOT "${digest}" STREQUAL "${LUMORA_SOURCES_DIGEST_${target}}")
    file(REMOVE ${CMAKE_CURRENT_BINARY_DIR}/${target}_autogen/timestamp)
    set(LUMORA_SOURCES_DIGEST_${target} "${digest}" CACHE INTERNAL "")
  endif()
endfunction()

# Every target's AUTOMOC runs moc through cmake/moc.in, which leaves out the include folders
# outside the project (see there why); call it once every target exists.
function(lumora_moc_reads_own_headers)
  get_target_property(LUMORA_MOC Qt6::moc LOCATION)
  set(wrapper ${CMAKE_BINARY_DIR}/lumora-moc)
  configure_file(${CMAKE_SOURCE_DIR}/cmake/moc.in ${wrapper} @ONLY
                 FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                  WORLD_READ WORLD_EXECUTE)
  set(folders ${CMAKE_SOURCE_DIR})
  while(folders)
    list(POP_FRONT folders folder)
    get_property(targets DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
      get_target_property(automoc ${target} AUTOMOC)
      if(automoc)
        set_property(TARGET ${target} PROPERTY AUTOMOC_EXECUTABLE ${wrapper})
      endif()
    endforeach()
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    list(APPEND folders ${subfolders})
  endwhile()
endfunction()
