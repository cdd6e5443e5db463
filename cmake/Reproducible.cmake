# The same programs from the same sources, wherever they and the build folder lie: the paths
# that the compiler writes into the debugging information and into __FILE__ are made relative,
# as dpkg-buildflags does (GCC tries the last map first, so the build folder, which may lie
# inside the sources, comes last). The build id, which the
# packaged programs keep after stripping, is a checksum of the whole file, those paths included.
include(CheckCXXCompilerFlag)
check_cxx_compiler_flag(-ffile-prefix-map=a=b MARQEL_HAS_FILE_PREFIX_MAP)
if(MARQEL_HAS_FILE_PREFIX_MAP)
  add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
endif()
