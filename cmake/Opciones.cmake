# Compiler options for the project's own targets only, so that a project that pulls this one in
# with add_subdirectory keeps its own flags.
#
# -ffp-contract=off keeps GCC from fusing a product and a sum into one FMA: every formula rounds
# after each operation, as written, on every machine.  Warnings become errors in CI only.
function(velmaras_opciones objetivo)
  target_compile_options(${objetivo} PRIVATE
    -Wall -Wextra -Wpedantic -Wshadow -Wconversion
    -ffp-contract=off
    $<$<BOOL:$ENV{CI}>:-Werror>)
endfunction()
