# Embeds the fallback glyphs: the characters of GNU Unifont (Debian's package unifont) in the
# blocks that names are written in beyond Windows-1252, read from its hex source at build time.
#
#   mero_fallback_glyphs(TARGET)
#
# Included from a CMakeLists.txt it defines that function; run with `cmake -P` it writes the
# records (INPUT, the hex file; OUTPUT, the source). Each record is a glyph: its code point
# (two bytes, high first), its width in pixels (8 or 16) and its 16 rows, one bit a pixel, the
# leftmost pixel in the high bit, 8 pixels a byte.

# The blocks embedded, first and last code point of each: Latin Extended-A and -B, the spacing
# modifier letters, Greek, Cyrillic and its supplement, Armenian, Hebrew, Latin Extended
# Additional, General Punctuation and the currency signs.
set(MERO_FALLBACK_BLOCKS
    0x0100 0x024F  0x02B0 0x02FF  0x0370 0x03FF  0x0400 0x052F  0x0530 0x058F  0x0590 0x05FF
    0x1E00 0x1EFF  0x2000 0x206F  0x20A0 0x20CF)

if(CMAKE_SCRIPT_MODE_FILE)
    # Only lines of four-digit code points in the planes' first blocks can match.
    file(STRINGS "${INPUT}" lines REGEX "^(0[0-5]|1E|20)[0-9A-Fa-f][0-9A-Fa-f]:")
    set(records "")
    set(count 0)
    foreach(line IN LISTS lines)
        string(SUBSTRING "${line}" 0 4 code)
        string(SUBSTRING "${line}" 5 -1 bits)
        math(EXPR value "0x${code}")
        set(wanted FALSE)
        set(blocks ${MERO_FALLBACK_BLOCKS})
        while(blocks)
            list(POP_FRONT blocks first last)
            if(value GREATER_EQUAL first AND value LESS_EQUAL last)
                set(wanted TRUE)
                break()
            endif()
        endwhile()
        if(NOT wanted)
            continue()
        endif()
        string(LENGTH "${bits}" digits)
        if(digits EQUAL 32)
            set(width 08)
        elseif(digits EQUAL 64)
            set(width 10)
        else()
            message(FATAL_ERROR "${INPUT}: glyph ${code} is neither 8 nor 16 pixels wide")
        endif()
        string(APPEND records "${code}${width}${bits}")
        math(EXPR count "${count} + 1")
    endforeach()
    if(count EQUAL 0)
        message(FATAL_ERROR "${INPUT} holds none of the fallback glyphs: is it GNU Unifont's hex source?")
    endif()
    string(TOLOWER "${records}" records)
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${records}")
    string(REGEX REPLACE "((0x..,){32})" "\\1\n" bytes "${bytes}")
    file(WRITE "${OUTPUT}.tmp"
        "// Generated from ${INPUT} (${count} glyphs); do not edit.\n"
        "#include \"platform/drawing/FallbackGlyphRecords.h\"\n\n"
        "namespace platform::detail {\n\n"
        "std::span<const std::uint8_t> fallbackGlyphRecords() {\n"
        "    static const std::uint8_t records[] = {\n${bytes}};\n"
        "    return records;\n}\n\n"
        "} // namespace platform::detail\n")
    file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
    return()
endif()

set(MERO_FALLBACK_SCRIPT "${CMAKE_CURRENT_LIST_FILE}")
set(MERO_UNIFONT_HEX "/usr/share/unifont/unifont.hex"
    CACHE FILEPATH "GNU Unifont's hex source, from which the fallback glyphs are taken")

function(mero_fallback_glyphs target)
    if(NOT EXISTS "${MERO_UNIFONT_HEX}")
        message(FATAL_ERROR
            "GNU Unifont's hex source is not at ${MERO_UNIFONT_HEX}: install Debian's package "
            "unifont (./play, ./test and ./web do), or name the file with -DMERO_UNIFONT_HEX=...")
    endif()
    set(output "${CMAKE_CURRENT_BINARY_DIR}/FallbackGlyphRecords.cpp")
    add_custom_command(
        OUTPUT "${output}"
        COMMAND "${CMAKE_COMMAND}" -DINPUT=${MERO_UNIFONT_HEX} -DOUTPUT=${output}
                -P "${MERO_FALLBACK_SCRIPT}"
        DEPENDS "${MERO_UNIFONT_HEX}" "${MERO_FALLBACK_SCRIPT}"
        COMMENT "Taking the fallback glyphs from ${MERO_UNIFONT_HEX}"
        VERBATIM)
    target_sources(${target} PRIVATE "${output}")
endfunction()
