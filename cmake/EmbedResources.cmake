# Embeds the files of resources/ into a target as byte arrays, with a table that finds them by
# kind and name (see src/platform/resources/EmbeddedResources.h).
#
#   mero_embed_resources(TARGET RESOURCE_DIR)
#
# Included from a CMakeLists.txt it defines that function; run with `cmake -P` it writes one
# file's array (INPUT, OUTPUT, SYMBOL). Each file gets its own generated source, rebuilt when the
# file changes; the glob is re-checked at every build, so a new file is picked up at once.

if(CMAKE_SCRIPT_MODE_FILE)
    file(READ "${INPUT}" content HEX)
    string(LENGTH "${content}" hex_length)
    math(EXPR size "${hex_length} / 2")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${content}")
    # Break the bytes into lines of 32 so the generated file stays readable for a compiler.
    string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
    file(WRITE "${OUTPUT}.tmp"
        "// Generated from ${INPUT}; do not edit.\n"
        "#include <cstddef>\n#include <cstdint>\n"
        "extern const std::uint8_t ${SYMBOL}[];\n"
        "extern const std::size_t ${SYMBOL}_size;\n"
        "const std::uint8_t ${SYMBOL}[] = {\n${bytes}0x00};\n"
        "const std::size_t ${SYMBOL}_size = ${size};\n")
    file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
    return()
endif()

set(MERO_EMBED_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")

# The resource kind of a file, by its folder and extension; empty for files that are not
# resources (README.md and the like).
function(mero_resource_kind relative_path out_var)
    string(TOLOWER "${relative_path}" lower)
    set(kind "")
    if(lower MATCHES "^bitmaps/[^/]+\\.bmp$")
        set(kind Bitmap)
    elseif(lower MATCHES "^icons/[^/]+\\.ico$")
        set(kind Icon)
    elseif(lower MATCHES "^cursors/[^/]+\\.cur$")
        set(kind Cursor)
    elseif(lower MATCHES "^fonts/[^/]+\\.glyphs$")
        set(kind Font)
    elseif(lower MATCHES "^[^/]+\\.rc$")
        set(kind Script)
    elseif(lower MATCHES "^help/[^/]+\\.hlp$")
        set(kind Help)
    endif()
    set(${out_var} "${kind}" PARENT_SCOPE)
endfunction()

function(mero_embed_resources target resource_dir)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${resource_dir}" "${resource_dir}/*")
    list(SORT files)
    set(out_dir "${CMAKE_CURRENT_BINARY_DIR}/embedded")
    file(MAKE_DIRECTORY "${out_dir}")
    set(declarations "")
    set(entries "")
    set(sources "")
    foreach(relative IN LISTS files)
        mero_resource_kind("${relative}" kind)
        if(kind STREQUAL "")
            continue()
        endif()
        string(MAKE_C_IDENTIFIER "mero_resource_${relative}" symbol)
        get_filename_component(name "${relative}" NAME_WLE)
        set(output "${out_dir}/${symbol}.cpp")
        add_custom_command(
            OUTPUT "${output}"
            COMMAND "${CMAKE_COMMAND}" -DINPUT=${resource_dir}/${relative} -DOUTPUT=${output}
                    -DSYMBOL=${symbol} -P "${MERO_EMBED_SCRIPT}"
            DEPENDS "${resource_dir}/${relative}" "${MERO_EMBED_SCRIPT}"
            COMMENT "Embedding resource ${relative}"
            VERBATIM)
        list(APPEND sources "${output}")
        string(APPEND declarations "extern const std::uint8_t ${symbol}[];\n"
                                   "extern const std::size_t ${symbol}_size;\n")
        string(APPEND entries "    {ResourceKind::${kind}, \"${name}\", ${symbol}, ${symbol}_size},\n")
    endforeach()
    if(entries STREQUAL "")
        set(body "    return {};\n")
    else()
        set(body "    static const EmbeddedResource table[] = {\n${entries}    };\n    return table;\n")
    endif()
    set(table_source "${out_dir}/EmbeddedResourceTable.cpp")
    string(CONCAT table_text
        "// Generated from the files of ${resource_dir}; do not edit.\n"
        "#include \"platform/resources/EmbeddedResources.h\"\n\n"
        "${declarations}\n"
        "namespace platform::detail {\n\n"
        "std::span<const EmbeddedResource> embeddedResources() {\n${body}}\n\n"
        "} // namespace platform::detail\n")
    file(CONFIGURE OUTPUT "${table_source}" CONTENT "${table_text}" @ONLY)
    target_sources(${target} PRIVATE ${sources} "${table_source}")
endfunction()
