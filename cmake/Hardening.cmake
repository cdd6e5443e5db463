# The hardening Debian's dpkg-buildflags gives its packages (with DEB_BUILD_MAINT_OPTIONS
# hardening=+all, as conky, gkrellm and tint2 are built): a strong stack protector, glibc's
# checked string and memory functions, stack clash protection, control-flow protection on x86,
# a read-only relocation table bound at start (RELRO with BIND_NOW), and a position-independent
# program. The Windows program gets the stack protector; mingw's linker marks it for ASLR and
# DEP by default (tests/win32/check-executable.sh holds it to both).
#
# Left out of the sanitizer and fuzzer builds, whose instrumentation does the checking, and
# _FORTIFY_SOURCE left out where nothing is optimised (it needs -O1 or more).
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

function(marqel_add_compile_flag_if_supported flag)
  string(MAKE_C_IDENTIFIER "MARQEL_HAS${flag}" known)
  check_cxx_compiler_flag(${flag} ${known})
  if(${known})
    add_compile_options(${flag})
  endif()
endfunction()

marqel_add_compile_flag_if_supported(-fstack-protector-strong)
if(WIN32 AND MARQEL_HAS_fstack_protector_strong)
  add_link_options(-fstack-protector-strong)  # mingw's driver then links libssp in
endif()
if(NOT WIN32)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  marqel_add_compile_flag_if_supported(-fstack-clash-protection)
  if(CMAKE_SYSTEM_PROCESSOR MATCHES "^(x86_64|AMD64|i.86)$")
    marqel_add_compile_flag_if_supported(-fcf-protection)
  endif()
  add_link_options(LINKER:-z,relro LINKER:-z,now)
  check_pie_supported(LANGUAGES CXX)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()
