# Value objects and message structs are cleared on creation by a zero fill of
# one to two hundred bytes. g++'s generic tuning does that with `rep stos`,
# whose start-up cost is most of a short fill; the libraries that create such
# objects by the hundred per reply fill them with vector stores instead.
function(client_small_clears target)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64")
    target_compile_options(${target} PRIVATE -mmemset-strategy=vector_loop:512:noalign,libcall:-1:noalign)
  endif()
endfunction()
