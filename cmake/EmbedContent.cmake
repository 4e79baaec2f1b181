# Compiles every file below content/ into a target, as the table that app/package.h declares.
# The assembler includes the bytes, so editing a text costs no more than a link.
function(settee_embed_content target)
    set(root ${PROJECT_SOURCE_DIR}/content)
    file(GLOB_RECURSE paths CONFIGURE_DEPENDS RELATIVE ${root} ${root}/*)
    list(SORT paths)

    foreach(path IN LISTS paths)
        string(MAKE_C_IDENTIFIER "settee_${path}" symbol)
        string(APPEND blobs
            "asm(R\"(.pushsection .rodata\n${symbol}: .incbin \"${root}/${path}\"\n${symbol}_end:\n.popsection)\");\n"
            "extern \"C\" [[gnu::visibility(\"hidden\")]] const char ${symbol}[], ${symbol}_end[];\n")
        string(APPEND rows "        {\"${path}\", {${symbol}, ${symbol}_end}},\n")
    endforeach()

    set(source ${CMAKE_CURRENT_BINARY_DIR}/packaged_files.cpp)
    file(CONFIGURE OUTPUT ${source} @ONLY CONTENT [[
#include "app/package.h"

@blobs@
std::span<const app::Packaged_File> app::Packaged_Files() {
    static const Packaged_File files[] = {
@rows@    };
    return files;
}
]])
    list(TRANSFORM paths PREPEND ${root}/)
    target_sources(${target} PRIVATE ${source})
    set_source_files_properties(${source} PROPERTIES OBJECT_DEPENDS "${paths}")
endfunction()
